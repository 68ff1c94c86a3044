#pragma once
// A small driving level: the main camera with the steering control and the
// vehicle camera, the forward control, the ground (top at y = 0), cars
// (box bodies with a vehicle controller) and the manager tagged "VManager"
// with the common touch input. Frames are one physics step long; the screen
// is 1280 x 720.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/input/InputState.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vehicle/VehicleCamera.h"
#include "engine/vehicle/VehicleController.h"
#include "player/Controlshorizontal.h"
#include "player/Controlsvertical.h"
#include "player/Vechiclemmobileinputs.h"
#include "player/VehicleManager.h"

struct DrivingLevel : ::testing::Test {
  static constexpr float kStep = 0.02f;
  // Areas in top-left-origin pixels: steering bottom left, pedals bottom right.
  static constexpr eng::Rect kSteerLeft{0, 520, 200, 200};
  static constexpr eng::Rect kSteerRight{200, 520, 200, 200};
  static constexpr eng::Rect kBrake{880, 520, 200, 200};
  static constexpr eng::Rect kGas{1080, 520, 200, 200};

  eng::World world;
  Controlshorizontal* steering = nullptr;
  Controlsvertical* pedals = nullptr;
  eng::VehicleCamera* camera = nullptr;
  VehicleManager* manager = nullptr;
  Vechiclemmobileinputs* touch = nullptr;
  std::vector<eng::VehicleController*> cars;
  int carCount = 2;
  // Called once the cars exist, before the scene starts.
  std::function<void(eng::World&)> extra;

  void Load() {
    eng::Build b;
    b.scenes.push_back({"Drive", [this](eng::World& w) { build(w); }});
    world.SetBuild(b);
    world.LoadSceneNow(0);
  }

  void build(eng::World& w) {
    eng::GameObject& cam = w.CreateObject("Main Camera");
    cam.setTag("MainCamera");
    steering = cam.AddComponent<Controlshorizontal>();
    steering->LeftRect = kSteerLeft;
    steering->RightRect = kSteerRight;
    camera = cam.AddComponent<eng::VehicleCamera>();
    pedals = w.CreateObject("Pedals").AddComponent<Controlsvertical>();
    pedals->LeftRect = kBrake;
    pedals->RightRect = kGas;
    eng::GameObject& ground = w.CreateObject("Ground");
    ground.transform().setPosition({0.0f, -0.5f, 0.0f});
    ground.AddComponent<eng::BoxCollider>()->setSize({400.0f, 1.0f, 400.0f});
    eng::GameObject& vm = w.CreateObject("VehicleManager");
    vm.setTag("VManager");
    touch = vm.AddComponent<Vechiclemmobileinputs>();
    manager = vm.AddComponent<VehicleManager>();
    manager->cameraController = camera;
    cars.clear();
    for (int i = 0; i < carCount; ++i) {
      eng::GameObject& o = w.CreateObject("Car" + std::to_string(i));
      o.transform().setPosition({10.0f * static_cast<float>(i), 0.55f, 0.0f});
      auto* body = o.AddComponent<eng::Rigidbody>();
      body->setMass(1000.0f);
      body->setConstraints(eng::kFreezeRotationX | eng::kFreezeRotationZ);
      o.AddComponent<eng::BoxCollider>()->setSize({2.0f, 1.0f, 4.0f});
      cars.push_back(o.AddComponent<eng::VehicleController>());
      manager->vehicles.emplace_back(cars.back());
      manager->ourvehicles.emplace_back(&o);
    }
    if (extra) extra(w);
  }

  void Frames(int n) { world.RunFrames(n, kStep); }
  // A touch at a point given in top-left-origin pixels, as the controls read it.
  static eng::Touch At(float x, float yFromTop, eng::TouchPhase phase, int finger = 0) {
    eng::Touch t;
    t.fingerId = finger;
    t.position = {x, 720.0f - yFromTop};
    t.phase = phase;
    return t;
  }
  void TouchDown(eng::Rect r, int finger = 0) {
    world.input().QueueTouchFrames({{At(r.center().x, r.center().y, eng::TouchPhase::Began, finger)}});
    Frames(1);
  }
  void TouchUp(eng::Vector2 p, int finger = 0) {
    world.input().QueueTouchFrames({{At(p.x, p.y, eng::TouchPhase::Ended, finger)}});
    Frames(1);
  }
};
