/*
 * Builds the objects that levels have in common and wires them to each other by pointer and by
 * method name. BuildLevelScaffold makes the camera, the dialog hub, the canvas panels with their
 * buttons and, if asked, the cars. BuildMissionLevel runs it first, then looks up or reuses those
 * same objects to add the clock, intro, robot, health and mission-end parts. The components share
 * panels and cameras instead of owning copies, so a panel hidden by one is hidden for all. Objects
 * must exist before the fields that point to them are filled, which sets the order of the steps.
 */
#include "scenes/LevelScaffold.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "modes/AbsoluteTime.h"
#include "modes/startmission_qx08.h"
#include "player/VehicleManager.h"
#include "shell/GameDialogs_qx08.h"
#include "shell/LevelDisplay.h"
#include "shell/Missions.h"
#include "shell/Start_Run.h"
#include "shell/TimeController.h"
#include "player/ThirdPersonOrbitCam.h"
#include "scenes/PlayerRobot.h"
#include "engine/vehicle/VehicleCamera.h"
#include "engine/anim/Animator.h"
#include "engine/path/PositionTween.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "ads/Rateus.h"
#include "missions/CamRotater.h"
#include "missions/Destroycounter.h"
#include "player/RobotHealth.h"

namespace scenes {

// The press is bound to the target and a method name held as a string, so renaming that method
// means changing the string here too. A null parent makes a top-level object.
eng::GameObject& AddButton(eng::World& w, const std::string& name, eng::GameObject* parent, eng::Component* target,
                           const std::string& operation) {
  eng::GameObject& o = w.CreateObject(name, parent ? &parent->transform() : nullptr);
  o.AddComponent<eng::Button>()->onClick.AddListener(eng::Ref<eng::Component>(target), operation);
  return o;
}

eng::GameObject& AddHoldButton(eng::World& w, const std::string& name, eng::GameObject* parent,
                               eng::Component* target, const std::string& down, const std::string& up) {
  eng::GameObject& o = w.CreateObject(name, parent ? &parent->transform() : nullptr);
  auto* trigger = o.AddComponent<eng::EventTrigger>();
  // An empty name adds no press listener, for controls that act only on release. The release
  // listener is added in either case.
  if (!down.empty())
    trigger->trigger(eng::EventTriggerType::PointerDown).AddListener(eng::Ref<eng::Component>(target), down);
  trigger->trigger(eng::EventTriggerType::PointerUp).AddListener(eng::Ref<eng::Component>(target), up);
  return o;
}

namespace {
// The parent need not be the canvas: BuildMissionLevel also nests panels in other panels, and such
// a child shows only while its parent does.
eng::GameObject& panel(eng::World& w, const std::string& name, eng::GameObject& canvas, bool shown) {
  eng::GameObject& o = w.CreateObject(name, &canvas.transform());
  o.SetActive(shown);
  return o;
}
}  // namespace

// Without the vehicle manager, the returned vehicleManager and car stay null, so callers that pass
// false must not use them.
LevelParts BuildLevelScaffold(eng::World& w, bool withVehicleManager, bool withOrbitCamera) {
  LevelParts parts;
  eng::GameObject& cam = w.CreateObject("Main Camera");
  cam.setTag("MainCamera");
  cam.AddComponent<eng::AudioSource>();
  // Off because its cameras and panels are not set here; BuildMissionLevel fills them in and then
  // switches it on.
  cam.AddComponent<TimeController>()->setEnabled(false);
  auto* hub = cam.AddComponent<GameDialogs_qx08>();
  // Before the vehicle camera, so a cut of the vehicle camera shows over it.
  if (withOrbitCamera) cam.AddComponent<ThirdPersonOrbitCam>();
  cam.AddComponent<eng::VehicleCamera>();
  auto* countdown = cam.AddComponent<startmission_qx08>();
  parts.camera = &cam;
  parts.hub = hub;

  eng::GameObject& canvas = w.CreateObject("Canvas");
  hub->DirectionPanal = &panel(w, "DirectionPanal", canvas, true);
  hub->DialogMission = &panel(w, "DialogMission", canvas, false);
  hub->success = &panel(w, "success", canvas, false);
  hub->failed = &panel(w, "failed", canvas, false);
  hub->timesup = &panel(w, "timesup", canvas, false);
  hub->gameover = &panel(w, "gameover", canvas, false);
  hub->paused = &panel(w, "paused", canvas, false);
  hub->GetMoreNitros = &panel(w, "GetMoreNitros", canvas, false);
  hub->DiagetHealth = &panel(w, "DiagetHealth", canvas, false);
  hub->timebg = &panel(w, "timebg", canvas, true);
  hub->GameControls = &panel(w, "GameControls", canvas, true);
  hub->btn_Paused = &panel(w, "btn_Paused", canvas, true);
  hub->zoomSprite = &panel(w, "zoomSprite", canvas, true);
  hub->zoomScroll = panel(w, "zoomScroll", canvas, true).AddComponent<eng::Scrollbar>();
  hub->finalTime = panel(w, "finalTime", canvas, true).AddComponent<eng::Text>();
  // The countdown's objects start hidden, unlike the hub's playing controls. The play button among
  // them is later shared with the intro.
  countdown->playbtn = &panel(w, "playbtn", canvas, false);
  countdown->N3 = &panel(w, "N3", canvas, false);
  countdown->N2 = &panel(w, "N2", canvas, false);
  countdown->N1 = &panel(w, "N1", canvas, false);
  countdown->Ngo = &panel(w, "Ngo", canvas, false);
  eng::GameObject& slowMotion = w.CreateObject("abosolute");
  // Only the component is off; the object itself stays active, so the hub can hold a reference to
  // it.
  slowMotion.AddComponent<AbsoluteTime>()->setEnabled(false);
  hub->abosolute = &slowMotion;
  hub->lvlComplete = {"lvlComplete", 2.0f};
  hub->lvlfail = {"lvlfail", 2.0f};
  hub->buttonSound = {"buttonSound", 0.2f};
  hub->maxBullets = 20;
  hub->maxMissiles = 5;

  // Reads the hub's fields, so it must come after the panels are assigned. The gameover panel is
  // not in the list and gets no buttons here.
  for (eng::GameObject* p : {hub->success.get(), hub->failed.get(), hub->timesup.get(), hub->paused.get()}) {
    AddButton(w, "Btn_Main", p, hub, "Btn_Main");
    AddButton(w, "Btn_Restart", p, hub, "Btn_Restart");
  }
  AddButton(w, "Btn_Next", hub->success.get(), hub, "Btn_Next");
  AddButton(w, "Btn_Resume", hub->paused.get(), hub, "Btn_Resume");
  AddButton(w, "Btn_PlayGame", hub->DirectionPanal.get(), hub, "PlayGame");
  AddButton(w, "Nitrocross", hub->GetMoreNitros.get(), hub, "Nitrocross");
  AddButton(w, "cross", hub->DiagetHealth.get(), hub, "cross");

  if (withVehicleManager) {
    eng::GameObject& vm = w.CreateObject("VehicleManager");
    vm.setTag("VManager");
    // One car per mission group ("SelectedPlayer" 0..3); the chosen one is
    // "PlayerCar", the manager hides the others.
    const int chosen = eng::PlayerPrefs::GetInt("SelectedPlayer", 0);
    auto* manager = vm.AddComponent<VehicleManager>();
    for (int k = 0; k < 4; ++k) {
      // Exactly one slot is the main car for any saved value. With 2 saved, slot 2 stands at the
      // origin and slots 0, 1 and 3 wait at x 0, 8 and 24, z -20. With 7 saved no slot matches, so
      // the second test picks slot 0.
      const bool main = k == chosen || (k == 0 && (chosen < 0 || chosen > 3));
      eng::GameObject& car = w.CreateObject(main ? "PlayerCar" : "PlayerCar_" + std::to_string(k));
      car.transform().setPosition({main ? 0.0f : 8.0f * static_cast<float>(k), 0.0f, main ? 0.0f : -20.0f});
      car.AddComponent<eng::Rigidbody>();
      auto* body = car.AddComponent<eng::BoxCollider>();
      body->setSize({2.0f, 1.4f, 4.5f});
      // Half the height of 1.4, which puts the underside of the box at the car's origin, level
      // with the road.
      body->setCenter({0.0f, 0.7f, 0.0f});
      // Added in loop order so that a car's index in the list equals its mission group number.
      manager->ourvehicles.emplace_back(&car);
      if (main) parts.car = &car;
    }
    // The road the cars stand on: its top is at y = 0.
    eng::GameObject& ground = w.CreateObject("Ground");
    ground.transform().setPosition({0.0f, -0.5f, 0.0f});
    ground.AddComponent<eng::BoxCollider>()->setSize({400.0f, 1.0f, 400.0f});
    parts.vehicleManager = &vm;
  }
  return parts;
}

namespace {
eng::GameObject& point(eng::World& w, const std::string& name, const eng::Vector3& at) {
  eng::GameObject& o = w.CreateObject(name);
  o.transform().setPosition(at);
  return o;
}
// The flag switches the animator, not the object, so a model built with false is still visible but
// does not animate.
eng::GameObject& animated(eng::World& w, const std::string& name, const std::string& tag, eng::Transform* parent,
                          bool enabled) {
  eng::GameObject& o = w.CreateObject(name, parent);
  o.setTag(tag);
  o.AddComponent<eng::Animator>()->setEnabled(enabled);
  return o;
}
}  // namespace

// Asks the scaffold for both optional parts, so the returned vehicle manager and car are set.
LevelParts BuildMissionLevel(eng::World& w) {
  LevelParts parts = BuildLevelScaffold(w, true, true);
  eng::GameObject& cam = *parts.camera;
  // The scaffold has just created the canvas under this name, which is why the result is used
  // without a null check.
  eng::GameObject& canvas = *w.Find("Canvas");
  GameDialogs_qx08& hub = *parts.hub;

  eng::GameObject& robotCam = w.CreateObject("RobotCam");
  // PlaceLaserField finds this panel by its name, so the name is part of what other builders rely
  // on.
  eng::GameObject& robotPanel = panel(w, "Robotpanel", canvas, true);
  auto* clock = cam.GetComponent<TimeController>();
  // Nested in the hub's time background, so hiding that background hides the clock's text as well.
  clock->timeTM = panel(w, "timeTM", *hub.timebg, true).AddComponent<eng::Text>();
  clock->paused = hub.paused;
  clock->buttonPaused = hub.btn_Paused;
  clock->GameControls = hub.GameControls;
  clock->zoomSprite = hub.zoomSprite;
  clock->MainCam = &cam;
  clock->RobotCam = &robotCam;
  clock->EndCam = &point(w, "EndCam", {0, 30, -40});
  clock->Robotpanel = &robotPanel;
  // Switched on only after its references are set, so the clock does not run with empty fields.
  clock->setEnabled(true);
  // The scaffold made this object as a bare panel; it becomes pressable only here, once there is a
  // clock to receive the pause.
  hub.btn_Paused->AddComponent<eng::Button>()->onClick.AddListener(eng::Ref<eng::Component>(clock), "Pasue");

  eng::GameObject& introRig = w.CreateObject("IntroRig");
  auto* intro = introRig.AddComponent<Start_Run>();
  eng::GameObject& introCam = point(w, "introcamera", {0, 20, -30});
  auto* tween = introCam.AddComponent<eng::PositionTween>();
  // Equal to the position the camera was created at, so the glide starts without a jump. Over 5
  // seconds it drops 10 units and moves 15 forward.
  tween->from = {0, 20, -30};
  tween->to = {0, 10, -15};
  tween->duration = 5.0f;
  intro->introcamera = &introCam;
  intro->introcamera2 = &point(w, "introcamera2", {0, 5, -10});
  intro->RobotCam = &robotCam;
  intro->MainCam = &cam;
  intro->missionDia = &panel(w, "missionDia", canvas, false);
  intro->diamission = &panel(w, "diamission", canvas, false);
  // The same object as the countdown's playbtn, not a second button. It starts hidden, and its
  // press goes to the intro.
  intro->playbutton = cam.GetComponent<startmission_qx08>()->playbtn;
  AddButton(w, "PlayGamee", intro->missionDia.get(), intro, "PlayGamee");
  intro->playbutton->AddComponent<eng::Button>()->onClick.AddListener(eng::Ref<eng::Component>(intro), "playbtn");

  eng::GameObject& typer = panel(w, "Briefing", canvas, true);
  auto* briefing = typer.AddComponent<Missions>();
  // Hidden itself and inside a hidden dialog, so both have to be activated before the briefing
  // text can be seen.
  briefing->missionTextMesh = panel(w, "missionText", *intro->missionDia, false).AddComponent<eng::Text>();
  briefing->audioSource = typer.AddComponent<eng::AudioSource>();
  briefing->clip = {"typeclick", 0.05f};

  eng::GameObject& levelNumber = panel(w, "LevelNumber", canvas, true);
  levelNumber.AddComponent<eng::SpriteRenderer>();
  levelNumber.AddComponent<LevelDisplay>();

  // Comes after the robot panel and play button because both are passed in. The last argument is
  // the robot's start, which the levels' own placements are laid out around.
  PlayerRobot robot = BuildPlayerRobot(w, cam, canvas, robotPanel, intro->playbutton.get(), {-5.2f, 1.0f, -7.8f});

  // The robot's health and the mission-end parts: the end camera's orbit
  // (RotateCam circles with the CamRotater) and the rate-us dialog.
  eng::GameObject& rateus = panel(w, "RateusDia", canvas, false);
  auto* rate = rateus.AddComponent<Rateus>();
  rate->Rateusdia = &rateus;
  rate->DiaSuccess = hub.success.get();
  rate->DiaFailed = hub.failed.get();
  AddButton(w, "OKbtn", &rateus, rate, "OKbtn");
  AddButton(w, "RateUSbtn", &rateus, rate, "RateUSbtn");
  eng::GameObject& rotator = w.CreateObject("CamRotater");
  auto* turn = rotator.AddComponent<CamRotater>();
  turn->Speed = 20.0f;
  turn->setEnabled(false);
  // As a child of the rotator, the camera is carried round a circle of radius 20 at a height of 12
  // when the parent turns about its vertical axis. The rotator's component stays off until the end
  // of a mission needs it.
  eng::GameObject& rotateCam = w.CreateObject("RotateCam", &rotator.transform());
  rotateCam.transform().setLocalPosition({0.0f, 12.0f, -20.0f});
  auto* health = robot.player->AddComponent<RobotHealth>();
  health->healthbar = panel(w, "RobotHealthBar", canvas, true).AddComponent<eng::Image>();
  health->healthbar->setFillAmount(1.0f);
  // The first letter picks the field: "PlayerSmoke" goes to playersmoke, and any other name to
  // carsmoke. A third smoke would overwrite carsmoke unless that test is extended. Both hang on
  // the robot's body, so they move with it.
  for (const char* smoke : {"PlayerSmoke", "CarSmoke"}) {
    eng::GameObject& o = w.CreateObject(smoke, &robot.player->transform());
    o.SetActive(false);
    (smoke[0] == 'P' ? health->playersmoke : health->carsmoke) = &o;
  }
  health->RobotCam = &robotCam;
  health->MainCamera = &cam;
  health->robotcontrol = &robotPanel;
  health->RotateCam = &rotateCam;
  health->camrotator = &rotator;
  health->RateusDia = &rateus;
  // Gets the same cameras, rotator, robot panel and rate-us dialog as RobotHealth, so losing the
  // robot and reaching the kill count both work on one set of end-of-mission objects.
  auto* kills = cam.AddComponent<Destroycounter>();
  kills->MainCamera = &cam;
  kills->RobotCam = &robotCam;
  kills->RotateCam = &rotateCam;
  kills->camrotator = &rotator;
  kills->Robotpanel = &robotPanel;
  kills->RateusDia = &rateus;
  // Carries the same word as name and tag, so it can be found by either.
  animated(w, "walkonly", "walkonly", nullptr, true);
  return parts;
}

}  // namespace scenes
