/*
 * Builds three kinds of screen on one pattern: an object carrying the controlling component, then
 * a canvas whose objects are stored in that component's fields and whose buttons call its methods
 * by name. The component is added first because the buttons and fields need its pointer.
 */
#include "scenes/SelectionScenes.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "scenes/CutSceneRide.h"
#include "scenes/LevelScaffold.h"
#include "scenes/SceneObjects.h"
#include "shell/AnimCar1.h"
#include "shell/AnimationScene.h"
#include "shell/HorseSelection.h"
#include "shell/SmallLevelList.h"

namespace scenes {
namespace {
const eng::AudioClip kClick{"buttonSound", 0.2f};
}  // namespace

void BuildAnimalSelection(eng::World& w) {
  eng::GameObject& root = w.CreateObject("HorseSelection");
  root.AddComponent<eng::AudioSource>();
  auto* chooser = root.AddComponent<HorseSelection>();
  chooser->buttonSound = kClick;
  // GOList gets the animals in the order 1, 2, 3, and all three are left switched on here.
  for (int i = 1; i <= 3; ++i) chooser->GOList.emplace_back(&AddChild(w, "Animal" + std::to_string(i), root));
  eng::GameObject& ui = w.CreateObject("AnimalCanvas");
  AddButton(w, "Next", &ui, chooser, "ShowNext");
  AddButton(w, "Previous", &ui, chooser, "ShowPrevious");
  AddButton(w, "Select", &ui, chooser, "ButtonNexLevel");
  AddButton(w, "Back", &ui, chooser, "ButtonBack");
}

template <class T>
void BuildSmallLevelList(eng::World& w) {
  eng::GameObject& root = w.CreateObject("LevelList");
  root.AddComponent<eng::AudioSource>();
  auto* list = root.AddComponent<T>();
  list->buttonSound = kClick;
  // The lock form follows the list's own unlock mode: MakeInteractable gets entries with a
  // non-interactable button, any other mode gets a disabled button component. A mismatch would
  // leave entries the list cannot open.
  const bool byInteractable = list->setup().unlock == shell::Unlock::MakeInteractable;
  eng::GameObject& ui = w.CreateObject("ListCanvas");
  // Entry 3 is named Level3 and calls OnBtnLevel3 with an empty value, so T must answer to
  // OnBtnLevel1 through OnBtnLevel4.
  for (int i = 1; i <= 4; ++i)
    list->levelsContent.emplace_back(&AddLockedEntry(w, "Level" + std::to_string(i), ui, list,
                                                     "OnBtnLevel" + std::to_string(i), {}, byInteractable));
  AddButton(w, "Back", &ui, list, "OnBtnBack");
  list->loading = &AddChild(w, "loading", ui, false);
}

// The template's body is visible only in this source file, so a list type used elsewhere needs its
// instantiation here; leaving it out ends in a link error.
template void BuildSmallLevelList<MissionFifthSelection>(eng::World&);
template void BuildSmallLevelList<CarSceneSelection>(eng::World&);
template void BuildSmallLevelList<MissionTwoSelection>(eng::World&);
template void BuildSmallLevelList<MissionThreeSelection>(eng::World&);
template void BuildSmallLevelList<MissionFourSelection>(eng::World&);
template void BuildSmallLevelList<HorselevelSelection>(eng::World&);

void BuildAnimationScene(eng::World& w) {
  eng::GameObject& cam = w.CreateObject("MainCamera");
  cam.setTag("MainCamera");
  cam.AddComponent<eng::Camera>();
  auto* cutScene = cam.AddComponent<AnimationScene>();
  eng::GameObject& ui = w.CreateObject("CutSceneCanvas");
  cutScene->LoadingScreen = &AddChild(w, "LoadingScreen", ui, false);
  eng::GameObject& reach = w.CreateObject("CarReachPoint");
  cutScene->CarReachPoint = &reach;

  // The cut-scene component is already on the camera when the ride, whose path end runs its Play,
  // is built around it.
  eng::GameObject& car = BuildCutSceneRide(w, cam);
  reach.transform().setPosition({0, 0, 3.5f});
  cutScene->Car = &car;

  eng::GameObject& trigger = w.CreateObject("CarTrigger");
  trigger.AddComponent<eng::BoxCollider>()->setIsTrigger(true);
  trigger.AddComponent<AnimCar1>()->car1 = &car;
}

}  // namespace scenes
