/*
 * Runs six level lists from one table of setups. Each concrete class passes its own constant setup
 * to the shared base, whose methods read the saved counter, scene names, back index and unlock
 * style through it. Start must run before Update, because it turns the saved counter into
 * `levelOpen`, which Update then applies to the buttons on each frame.
 */
#include "shell/SmallLevelList.h"

#include <string>

#include "engine/scene/SceneManager.h"
#include "shell/SaveKeys.h"

using L = SmallLevelList;

const eng::ClassInfo& SmallLevelList::StaticClass() {
  // Built on the first call and shared by later ones.
  static const eng::ClassInfo info("SmallLevelList",
                                   {
                                       eng::Op("OnBtnLevel1", &L::OnBtnLevel1),
                                       eng::Op("OnBtnLevel2", &L::OnBtnLevel2),
                                       eng::Op("OnBtnLevel3", &L::OnBtnLevel3),
                                       eng::Op("OnBtnLevel4", &L::OnBtnLevel4),
                                       eng::Op("OnBtnBack", &L::OnBtnBack),
                                   },
                                   &eng::Component::StaticClass());
  return info;
}

namespace {
using shell::Unlock;
// These constants last for the whole program, so the pointer kept in `setup_` stays valid for as
// long as a list exists.
constexpr SmallLevelListSetup kEnemies{SaveKeys::Enemy1, {"Enemies1", "Enemies2", "Enemies3", "Enemies4"}, 2,
                                       Unlock::MakeInteractable};
// Cars and horses enable the button component instead of making it interactable, and their fourth
// scene does not follow the numbering of the other three.
constexpr SmallLevelListSetup kCars{SaveKeys::Carpref, {"Car1", "Car2", "Car3", "level4"}, 1, Unlock::EnableButton};
constexpr SmallLevelListSetup kTrucks{SaveKeys::Truck1, {"Truck1", "Truck2", "Truck3", "Truck4"}, 2,
                                      Unlock::MakeInteractable};
constexpr SmallLevelListSetup kHelis{SaveKeys::Heli1, {"Heli1", "Heli2", "Heli3", "Heli4"}, 2,
                                     Unlock::MakeInteractable};
constexpr SmallLevelListSetup kJets{SaveKeys::Jet1, {"jet1", "jet2", "jet3", "jet4"}, 2, Unlock::MakeInteractable};
constexpr SmallLevelListSetup kHorses{SaveKeys::Horse1, {"Horse1", "Horse2", "Horse3", "level2"}, 1,
                                      Unlock::EnableButton};
}  // namespace

// Keep this order in step with the class declarations in the header, which promises it.
std::array<const SmallLevelListSetup*, 6> SmallLevelList::AllSetups() {
  return {&kEnemies, &kCars, &kTrucks, &kHelis, &kJets, &kHorses};
}

ENG_NO_OPERATIONS(MissionFifthSelection, SmallLevelList)
ENG_NO_OPERATIONS(CarSceneSelection, SmallLevelList)
ENG_NO_OPERATIONS(MissionTwoSelection, SmallLevelList)
ENG_NO_OPERATIONS(MissionThreeSelection, SmallLevelList)
ENG_NO_OPERATIONS(MissionFourSelection, SmallLevelList)
ENG_NO_OPERATIONS(HorselevelSelection, SmallLevelList)

MissionFifthSelection::MissionFifthSelection() : SmallLevelList(kEnemies) {}
CarSceneSelection::CarSceneSelection() : SmallLevelList(kCars) {}
MissionTwoSelection::MissionTwoSelection() : SmallLevelList(kTrucks) {}
MissionThreeSelection::MissionThreeSelection() : SmallLevelList(kHelis) {}
MissionFourSelection::MissionFourSelection() : SmallLevelList(kJets) {}
HorselevelSelection::HorselevelSelection() : SmallLevelList(kHorses) {}

// A saved 0 gives one open level and a saved 7 gives four, with the corrected number written back.
// The counter is read only here, so a change made while the screen is up shows after the next
// Start.
void L::Start() { levelOpen = SaveKeys::ClampAndWriteBack(setup_->key, SaveKeys::SmallLevelsRule); }

void L::Update() {
  shell::OpenButtons(levelsContent, levelOpen, setup_->unlock);
  shell::BackReleasedLoads(*this, buttonSound, 1);
}

// `button` counts from 0 and indexes `scenes` without a check, so callers must pass 0 to 3.
void L::loadLevel(int button) {
  shell::Click(*this, buttonSound);
  // The panel goes up before the load is requested.
  loading->SetActive(true);
  eng::SceneManager::LoadScene(setup_->scenes[static_cast<size_t>(button)]);
}

void L::OnBtnLevel1() { loadLevel(0); }
void L::OnBtnLevel2() { loadLevel(1); }
void L::OnBtnLevel3() { loadLevel(2); }
void L::OnBtnLevel4() { loadLevel(3); }

// Uses the list's own index, 2 for the enemy levels for example, while the Back key in Update
// loads index 1 for all six lists.
void L::OnBtnBack() {
  shell::Click(*this, buttonSound);
  eng::SceneManager::LoadScene(setup_->backIndex);
}
