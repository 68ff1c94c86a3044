#include "scenes/LevelScaffold.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "modes/AbsoluteTime.h"
#include "modes/startmission_qx08.h"
#include "player/VehicleManager.h"
#include "shell/GameDialogs_qx08.h"
#include "shell/TimeController.h"

namespace scenes {

eng::GameObject& AddButton(eng::World& w, const std::string& name, eng::GameObject* parent, eng::Component* target,
                           const std::string& operation) {
  eng::GameObject& o = w.CreateObject(name, parent ? &parent->transform() : nullptr);
  o.AddComponent<eng::Button>()->onClick.AddListener(eng::Ref<eng::Component>(target), operation);
  return o;
}

namespace {
eng::GameObject& panel(eng::World& w, const std::string& name, eng::GameObject& canvas, bool shown) {
  eng::GameObject& o = w.CreateObject(name, &canvas.transform());
  o.SetActive(shown);
  return o;
}
}  // namespace

LevelParts BuildLevelScaffold(eng::World& w, bool withVehicleManager) {
  LevelParts parts;
  eng::GameObject& cam = w.CreateObject("Main Camera");
  cam.setTag("MainCamera");
  cam.AddComponent<eng::AudioSource>();
  cam.AddComponent<TimeController>()->setEnabled(false);
  auto* hub = cam.AddComponent<GameDialogs_qx08>();
  cam.AddComponent<startmission_qx08>();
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
  eng::GameObject& slowMotion = w.CreateObject("abosolute");
  slowMotion.AddComponent<AbsoluteTime>()->setEnabled(false);
  hub->abosolute = &slowMotion;
  hub->lvlComplete = {"lvlComplete", 2.0f};
  hub->lvlfail = {"lvlfail", 2.0f};
  hub->buttonSound = {"buttonSound", 0.2f};
  hub->maxBullets = 20;
  hub->maxMissiles = 5;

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
    eng::GameObject& car = w.CreateObject("PlayerCar");
    car.AddComponent<eng::Rigidbody>();
    auto* manager = vm.AddComponent<VehicleManager>();
    manager->ourvehicles.emplace_back(&car);
    parts.vehicleManager = &vm;
    parts.car = &car;
  }
  return parts;
}

}  // namespace scenes
