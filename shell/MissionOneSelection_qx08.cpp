/*
 * Lets the player pick a mission group and passes the choice to the level list. Start brings the
 * saved number of open groups into range, and Update applies it to the buttons every frame. Group
 * 0 goes through a one-second coroutine with its own loading objects, while groups 1 to 3 load at
 * once through a shared routine. Both routes write the choice to the preferences and to the static
 * before loading the scene.
 */
#include "shell/MissionOneSelection_qx08.h"

#include "engine/core/GameObject.h"
#include "engine/core/MissingReference.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "filler/FillerProgram.h"
#include "shell/Healthbar.h"
#include "shell/SaveKeys.h"
#include "shell/ShellUi.h"

using M = MissionOneSelection_qx08;

const eng::ClassInfo& MissionOneSelection_qx08::StaticClass() {
  static const eng::ClassInfo info("MissionOneSelection_qx08",
                                   {
                                       eng::Op("OnBtnLevel1", &M::OnBtnLevel1),
                                       eng::Op("OnBtnLevel2", &M::OnBtnLevel2),
                                       eng::Op("OnBtnLevel3", &M::OnBtnLevel3),
                                       eng::Op("OnBtnLevel4", &M::OnBtnLevel4),
                                       eng::Op("OnBtnBack", &M::OnBtnBack),
                                       eng::Op("firstGroup", &M::firstGroup),
                                       eng::Op("RunHostPattern", &M::RunHostPattern),
                                   },
                                   &eng::Component::StaticClass());
  return info;
}

namespace {
constexpr const char* kLevelList = "LevelSelection";
}

void M::Start() {
  // Holds until the clamped value replaces it two lines below.
  MissionOpen = 1;
  shell::ShowCoins(*TotalCoinss);
  // A missing or 0 key becomes 1, so at least one group is open; 5 stays 5, and 12 is saved and
  // returned as 9.
  MissionOpen = SaveKeys::ClampAndWriteBack(SaveKeys::MissionOpen, SaveKeys::MissionOpenRule);
}

void M::Update() {
  // MissionOpen is read again each frame, so a change to the static reaches the buttons without
  // restarting the screen.
  shell::OpenButtons(levelsContent, MissionOpen, shell::Unlock::MakeInteractable);
  shell::BackReleasedLoads(*this, buttonSound, 1);
}

void M::OnBtnLevel1() {
  Circlebar->SetActive(true);
  loading1->SetActive(true);
  eng::GameObject& ring = eng::Require(eng::GameObject::FindWithTag("Healthbar"), "no object tagged Healthbar");
  // The ring is found by tag rather than by a field, so both the tag and the Healthbar component
  // on that object are required before the coroutine can start.
  eng::Require(ring.GetComponent<Healthbar>(), "no Healthbar on the ring").setEnabled(true);
  StartCoroutine(firstGroup());
}

// Saves nothing until the wait is over: if the coroutine is stopped during that second, the
// earlier choice remains in force.
eng::Routine M::firstGroup() {
  co_await eng::Wait(1.0);
  eng::PlayerPrefs::SetInt(SaveKeys::SelectedPlayer, 0);
  shell::Click(*this, buttonSound);
  SelectedPlayer = 0;
  Circlebar->SetActive(false);
  loading1->SetActive(false);
  circleimg->setFillAmount(0.0f);
  eng::SceneManager::LoadScene(kLevelList);
}

// The saved key and the static must get the same group, and both before LoadScene, so that the
// next scene finds the new choice whichever it reads. The click flag exists because the second
// button makes no sound here.
void M::chooseNow(int group, bool click) {
  if (click) shell::Click(*this, buttonSound);
  loading->SetActive(true);
  eng::PlayerPrefs::SetInt(SaveKeys::SelectedPlayer, group);
  SelectedPlayer = group;
  eng::SceneManager::LoadScene(kLevelList);
}

// The second button chooses group 1, so that group's levels can be reached.
void M::OnBtnLevel2() { chooseNow(1, false); }
void M::OnBtnLevel3() { chooseNow(2, true); }
void M::OnBtnLevel4() { chooseNow(3, true); }

void M::OnBtnBack() {
  shell::Click(*this, buttonSound);
  // Steps back relative to the active scene, so it depends on the order of the build list.
  eng::SceneManager::LoadScene(eng::SceneManager::GetActiveScene().buildIndex - 1);
}

void MissionOneSelection_qx08::RunHostPattern() {
  filler::RunHostPattern(*this, filler::Host::MissionOneSelection_qx08);
}
