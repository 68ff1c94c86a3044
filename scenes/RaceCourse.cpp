/*
 * Lays out a dog race on a U-shaped course and connects its runners, triggers, cameras, panels and
 * intro. The course goes up x = 0 to the first corner, across to x = width and back down to the
 * finish. Runners begin with the first goal as their target, and the corner triggers hold the goal
 * that follows. BuildRaceScene starts from the level scaffold and fills its start component and
 * dialog hub with the race's objects, so the scaffold must come first and the start component is
 * completed last. The small functions at the end are the levels, which differ only in size and
 * rival speeds.
 */
#include "scenes/RaceCourse.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/path/PositionTween.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Text.h"
#include "engine/vehicle/VehicleCamera.h"
#include "modes/AbsoluteTime.h"
#include "modes/CoinsCounter.h"
#include "modes/CoinsUpdate.h"
#include "modes/DogRaceEnd_qx08.h"
#include "modes/GoalTargetCon.h"
#include "modes/KeysControl.h"
#include "modes/MissionCompleteTrue.h"
#include "modes/SwatControllertest.h"
#include "modes/SwitchCam.h"
#include "modes/dogstartmove.h"
#include "modes/startmission_qx08.h"
#include "shell/GameDialogs_qx08.h"
#include "shell/Start_Run.h"
#include "scenes/LevelScaffold.h"
#include "scenes/RunCourse.h"
#include "scenes/SceneObjects.h"

namespace scenes {
namespace {

// Width of the triggers across the road; 20 to each side of the middle takes in all the start
// lanes, which run from -9 to 12.
constexpr float kRoad = 40.0f;
constexpr float kTriggerHeight = 10.0f;
constexpr float kTriggerDepth = 4.0f;
// The corner triggers are square because runners enter along one leg and leave along the other.
constexpr float kCornerBox = 12.0f;
constexpr float kFinishShort = 20.0f;  // the finish line's distance short of the start's level
constexpr float kRunOut = 30.0f;       // the last goal beyond the finish line
constexpr float kRivalsBack = 15.0f;
constexpr float kStartpointBack = 2.0f;
constexpr float kCageBehind = 1.5f;

eng::GameObject& point(eng::World& w, const std::string& name, const eng::Vector3& at) {
  eng::GameObject& o = w.CreateObject(name);
  o.transform().setPosition(at);
  return o;
}

// A box trigger named `name` centred on the ground at `at`.
template <class T>
T* volume(eng::World& w, const std::string& name, const eng::Vector3& at, const eng::Vector3& size) {
  // The box is raised by half of kTriggerHeight, so it stands on the ground from y 0 to 10. The
  // size passed in must therefore have that same height, as it does in each call here.
  eng::GameObject& o = point(w, name, at);
  auto* box = o.AddComponent<eng::BoxCollider>();
  box->setCenter({0.0f, kTriggerHeight * 0.5f, 0.0f});
  box->setSize(size);
  box->setIsTrigger(true);
  return o.AddComponent<T>();
}
// Across a leg that runs along z, or along x.
eng::Vector3 acrossZ() { return {kRoad, kTriggerHeight, kTriggerDepth}; }
// For the second leg, between the two corners, the thin side of the trigger turns to face along x.
eng::Vector3 acrossX() { return {kTriggerDepth, kTriggerHeight, kRoad}; }

eng::Animator& animator(eng::GameObject& o, bool on) {
  auto* a = o.AddComponent<eng::Animator>();
  a->setEnabled(on);
  return *a;
}

// A UI object whose pointer down and up call `down` and `up` of `target`.
eng::GameObject& holdButton(eng::World& w, const std::string& name, eng::GameObject& parent, eng::Component* target,
                            const char* down, const char* up) {
  // The listeners hold the target as a Ref and the operation by name, so the strings have to match
  // the target's operations exactly.
  eng::GameObject& o = AddChild(w, name, parent);
  auto* t = o.AddComponent<eng::EventTrigger>();
  t->trigger(eng::EventTriggerType::PointerDown).AddListener(eng::Ref<eng::Component>(target), down);
  t->trigger(eng::EventTriggerType::PointerUp).AddListener(eng::Ref<eng::Component>(target), up);
  return o;
}

}  // namespace

// Needs a world in which the scaffold can be built; the Canvas, hub, camera and start component
// are then used without checks. The returned parts point to objects that the world holds.
RaceParts BuildRaceScene(eng::World& w, const RaceSetup& setup) {
  RaceParts parts;
  LevelParts level = BuildLevelScaffold(w, /*withVehicleManager=*/false);
  eng::GameObject& cam = *level.camera;
  eng::GameObject& canvas = *w.Find("Canvas");
  GameDialogs_qx08& hub = *level.hub;
  auto* start = cam.GetComponent<startmission_qx08>();
  parts.camera = &cam;
  parts.hub = &hub;
  parts.start = start;

  // The course's goals: the corners, then the run-out beyond the finish.
  const float L = setup.length, W = setup.width;
  eng::GameObject& goal1 = point(w, "Goal1", {0.0f, 0.0f, L});
  eng::GameObject& goal2 = point(w, "Goal2", {W, 0.0f, L});
  // Lies at z 20 - 30 = -10, past the finish at z 20, so runners are still heading onward when
  // they cross the line. It has no waypoint trigger, since no goal follows it.
  eng::GameObject& goal3 = point(w, "Goal3", {W, 0.0f, kFinishShort - kRunOut});
  volume<GoalTargetCon>(w, "Waypoint1", goal1.transform().position(), {kCornerBox, kTriggerHeight, kCornerBox})
      ->nxttarget = &goal2.transform();
  volume<GoalTargetCon>(w, "Waypoint2", goal2.transform().position(), {kCornerBox, kTriggerHeight, kCornerBox})
      ->nxttarget = &goal3.transform();

  // The start: the gate, the start-line trigger, the dogs.
  eng::GameObject& gate = point(w, "Gate", {0.0f, 0.0f, 1.0f});
  animator(gate, false);
  // The trigger covers z -3 to -1. The cage at z -1.5 therefore begins inside it, the dog at z 0
  // stands past it, and the rivals at z -15 meet it on their way.
  volume<dogstartmove>(w, "Startpoint", {0.0f, 0.0f, -kStartpointBack}, {kRoad, kTriggerHeight, 2.0f})->Gate1 = &gate;
  parts.dog = &BuildRaceDog(w, {0.0f, 0.0f, 0.0f}, goal1);
  parts.cage = &BuildCage(w, {0.0f, 0.0f, -kCageBehind}, goal1);
  // Lanes are 3 apart, with the middle one at x 0 left free for the player's dog and its cage:
  // three rivals to the left and four to the right.
  static constexpr float kLane[7] = {-9.0f, -6.0f, -3.0f, 3.0f, 6.0f, 9.0f, 12.0f};
  for (int i = 0; i < 7; ++i)
    parts.rivals[i] = &BuildRivalDog(w, i + 1, {kLane[i], 0.0f, -kRivalsBack}, setup.rivalSpeeds[i], goal1);
  eng::GameObject& follow = *parts.dog;
  auto* camera = cam.GetComponent<eng::VehicleCamera>();
  camera->target = &follow.transform();

  // Along the course.
  volume<dogstartmove>(w, "Jumpp", {0.0f, 0.0f, 0.3f * L}, acrossZ());
  // The fixed cameras stand close to the triggers that hold them. With a length of 220, the
  // triggers are at z 99, 132 and 165, cam1 at z 110 and CageCam at z 176.
  eng::GameObject& cam1 = point(w, "cam1", {15.0f, 8.0f, 0.5f * L});
  eng::GameObject& cageCam = point(w, "CageCam", {-8.0f, 5.0f, 0.8f * L});
  // The three triggers get the same component and the same cameras, so only name and position tell
  // them apart; renaming one may change what it does.
  for (const auto& [name, along] : {std::pair{"ChangeCam1", 0.45f}, {"ChangeCam2", 0.6f}, {"LookAtCage", 0.75f}}) {
    auto* trigger = volume<SwitchCam>(w, name, {0.0f, 0.0f, along * L}, acrossZ());
    trigger->MainCam = &cam;
    trigger->cam1 = &cam1;
    trigger->CageCam = &cageCam;
  }
  // Halfway along the second leg. This one gets only the main camera; its AbsoluteTime stays
  // disabled, and the hub receives the object through `abosolute`.
  auto* slow = volume<SwitchCam>(w, "SlowDown", {0.5f * W, 0.0f, L}, acrossX());
  slow->MainCam = &cam;
  slow->gameObject().AddComponent<AbsoluteTime>()->setEnabled(false);
  parts.slowDown = &slow->gameObject();
  hub.abosolute = parts.slowDown;

  // The in-race panel with the lap count, and the laps.
  eng::GameObject& panel = AddChild(w, "Robotpanel", canvas, false);
  eng::Text* laps = AddChild(w, "Laptext", panel).AddComponent<eng::Text>();
  eng::GameObject& lapDone = AddChild(w, "missionend", panel, false);
  // Both lap triggers write to one text and share one end object. On a 220 by 80 course they stand
  // at (20, 0, 220) and (80, 0, 110), so a runner meets Lap1, then SlowDown at x 40, then Lap2.
  for (const auto& [name, at, size] : {std::tuple{"Lap1", eng::Vector3{0.25f * W, 0.0f, L}, acrossX()},
                                       {"Lap2", eng::Vector3{W, 0.0f, 0.5f * L}, acrossZ()}}) {
    auto* lap = volume<MissionCompleteTrue>(w, name, at, size);
    lap->missionend = &lapDone;
    lap->Laptext = laps;
  }

  // The finish and its result content in the failed panel.
  auto* finish = volume<DogRaceEnd_qx08>(w, "Finish", {W, 0.0f, kFinishShort}, acrossZ());
  finish->raceendcam = &point(w, "raceendcam", {W + 12.0f, 6.0f, kFinishShort});
  finish->MainCam = &cam;
  finish->winparticles = &point(w, "winparticles", {W, 2.0f, kFinishShort});
  // Hidden now, so the win effect does not show before the race is decided.
  finish->winparticles->SetActive(false);
  finish->robotPanel = &panel;
  finish->nxtbtn = &AddButton(w, "Btn_Next", hub.failed.get(), &hub, "Btn_Next");
  // The hub's failed panel holds both outcomes. `loss` starts shown and `successs` hidden, so the
  // panel shows a loss unless that is changed before it opens.
  finish->loss = &AddChild(w, "loss", *hub.failed);
  finish->successs = &AddChild(w, "successs", *hub.failed, false);
  parts.finish = finish;

  // The runner's controller with the race buttons.
  eng::GameObject& controls = *hub.GameControls;
  // Hidden through the intro; the start component gets the same object as gamecontrols further
  // down.
  controls.SetActive(false);
  eng::GameObject& controller = w.CreateObject("PlayerAni_Con");
  controller.setTag("PlayerAni_Con");
  auto* control = controller.AddComponent<SwatControllertest>();
  control->cage = parts.cage;
  holdButton(w, "RunBtn", controls, control, "DogRunnpress", "DogRunnRelease");
  control->nitrobtn1 = &holdButton(w, "nitrobtn1", controls, control, "Nitrodogpress", "NitrodogRelease");
  // A plain hidden object without listeners, unlike nitrobtn1, so pressing it calls nothing set up
  // here.
  control->nitrobtn2 = &AddChild(w, "nitrobtn2", controls, false);
  parts.control = control;

  // The store, its counters and the offer whose end is the win sequence.
  CoinsUpdate* store = BuildScoreStore(w, canvas);
  // The store, its counters and the offer all share one object and are disabled one by one, so
  // each can be switched on separately.
  store->setEnabled(false);
  eng::GameObject& storeObject = store->gameObject();
  auto* counters = storeObject.GetComponent<CoinsCounter>();
  counters->magicbuttonanim2 = &AddChild(w, "magicbuttonanim2", canvas);
  animator(*counters->magicbuttonanim2, false);
  counters->setEnabled(false);
  auto* offer = storeObject.AddComponent<KeysControl>();
  offer->Keybar = &AddChild(w, "Keybar", canvas, false);
  offer->setEnabled(false);
  parts.store = store;

  // The level intro and the race start.
  eng::GameObject& introRig = w.CreateObject("IntroRig");
  auto* intro = introRig.AddComponent<Start_Run>();
  eng::GameObject& introCam = point(w, "introcamera", {0.0f, 20.0f, -30.0f});
  auto* tween = introCam.AddComponent<eng::PositionTween>();
  // Equal to the camera's own position, so the move begins without a jump; it ends at half the
  // height and half the distance.
  tween->from = {0.0f, 20.0f, -30.0f};
  tween->to = {0.0f, 10.0f, -15.0f};
  tween->duration = 5.0f;
  intro->introcamera = &introCam;
  intro->introcamera2 = &point(w, "introcamera2", {0.0f, 5.0f, -12.0f});
  intro->RobotCam = &point(w, "RobotCam", {});
  intro->MainCam = &cam;
  intro->missionDia = &AddChild(w, "missionDia", canvas, false);
  intro->diamission = &AddChild(w, "diamission", canvas, false);
  // The intro and the start component share the scaffold's play button, and further down they
  // share the missionDia dialog, so the intro has to be filled in first.
  intro->playbutton = start->playbtn;
  AddButton(w, "PlayGamee", intro->missionDia.get(), intro, "PlayGamee");
  start->playbtn->AddComponent<eng::Button>()->onClick.AddListener(eng::Ref<eng::Component>(start), "SkipCounter");

  start->gamecontrols = &controls;
  start->missionDialoge = intro->missionDia;
  start->robotpanel = &panel;
  eng::GameObject& environment = w.CreateObject("Environment");
  auto* ambience = environment.AddComponent<eng::AudioSource>();
  ambience->clip = {"ambience", 30.0f};
  ambience->loop = true;
  ambience->playOnAwake = false;
  // Both playOnAwake and the component are off, so the ambience stays silent until it is enabled
  // and played.
  ambience->setEnabled(false);
  start->Environment = &environment;
  start->MainCam = &cam;
  // BuildRaceDog must give the dog a child named "Robot", because the result of Find is used at
  // once.
  start->Robot = &parts.dog->transform().Find("Robot")->gameObject();
  start->barksound = &w.CreateObject("barksound");
  start->Enjoyanim = &w.CreateObject("Enjoyanim");
  animator(*start->Enjoyanim, true);
  // The start component has seven separate fields rather than an array; these pointers let the
  // loop fill them in order, so Edog1 gets the rival built with number 1.
  eng::Ref<eng::GameObject>* rivals[7] = {&start->Edog1, &start->Edog2, &start->Edog3, &start->Edog4,
                                          &start->Edog5, &start->Edog6, &start->Edog7};
  for (int i = 0; i < 7; ++i) *rivals[i] = parts.rivals[i];
  start->OpenGate = &gate;
  start->IntroCam = &introCam;
  start->cage = parts.cage;
  return parts;
}

// Runs on the default values of RaceSetup.
void BuildQuickRace(eng::World& w) { BuildRaceScene(w, {}); }
// To the finish line this is 220 + 80 + 200 = 500 units. Speeds are listed in lane order from the
// left, so the fastest rival starts at x -9 and the slowest at x 12.
void BuildTournamentRace1(eng::World& w) {
  BuildRaceScene(w, {220.0f, 80.0f, {20.5f, 19.5f, 18.5f, 17.5f, 16.5f, 15.5f, 14.5f}});
}
// A course of 240 + 90 + 220 = 550 units; each rival but the first is 0.5 faster than in race 1.
void BuildTournamentRace2(eng::World& w) {
  BuildRaceScene(w, {240.0f, 90.0f, {20.5f, 20.0f, 19.0f, 18.0f, 17.0f, 16.0f, 15.0f}});
}
// The longest course, 260 + 100 + 240 = 600 units, with all seven rivals 0.5 faster than in race
// 2.
void BuildTournamentRace3(eng::World& w) {
  BuildRaceScene(w, {260.0f, 100.0f, {21.0f, 20.5f, 19.5f, 18.5f, 17.5f, 16.5f, 15.5f}});
}

}  // namespace scenes
