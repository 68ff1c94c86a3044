#pragma once
// A robot-mission level (scenes/LevelScaffold.h) at any build index of a
// sixteen-scene build, with the objective the test places. Frames are one
// physics step long; the player is moved by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>

#include "ads/AdIDs.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"
#include "engine/vehicle/VehicleCamera.h"
#include "scenes/LevelScaffold.h"
#include "scenes/SceneLookup.h"
#include "shell/GameDialogs_qx08.h"

struct ObjectiveLevel : ::testing::Test {
  static constexpr float kStep = 0.02f;
  eng::World world;
  scenes::LevelParts parts;
  std::function<void(eng::World&)> place;

  void Open(int index) {
    ZibAdSdk::AdIDs::_interstitialOnGpEndId = "gp-end";
    eng::Build b;
    for (int i = 0; i < 16; ++i)
      b.scenes.push_back({"Level" + std::to_string(i), [this](eng::World& w) {
                            parts = scenes::BuildMissionLevel(w);
                            if (place) place(w);
                          }});
    world.SetBuild(b);
    world.LoadSceneNow(index);
    eng::Time::setTimeScale(1.0f);
    Frames(2);
  }
  void Frames(int n) { world.RunFrames(n, kStep); }
  void Seconds(double s) { Frames(static_cast<int>(std::lround(s / kStep))); }
  bool Shown(const char* name) const { return world.Find(name) != nullptr; }
  // An active object; a missing one fails the test.
  eng::GameObject& Obj(const char* name) const {
    eng::GameObject* o = world.Find(name);
    if (!o) throw std::runtime_error(std::string("no active object ") + name);
    return *o;
  }
  // An object on the canvas, shown or hidden.
  eng::GameObject& OnCanvas(const char* name) const {
    eng::GameObject* o = scenes::FindUnder(world.Find("Canvas"), name);
    if (!o) throw std::runtime_error(std::string("nothing on the canvas named ") + name);
    return *o;
  }
  bool Succeeded() const { return parts.hub->success->activeSelf(); }
  bool Failed() const { return parts.hub->failed->activeSelf(); }
  int Interstitials() { return static_cast<int>(world.ads().CallsOf("showInterstitial").size()); }
  // Puts an object's body (or the object) at `at`; the next physics step sees it there.
  void Put(const char* name, const eng::Vector3& at) {
    eng::GameObject& o = Obj(name);
    if (auto* body = o.GetComponent<eng::Rigidbody>())
      body->setPosition(at);
    else
      o.transform().setPosition(at);
  }
  bool CameraFixedOn(const char* point) const {
    auto* cam = parts.camera->GetComponent<eng::VehicleCamera>();
    return cam->enabled() && cam->cameraMode == eng::VehicleCamera::kFixed && cam->fixedTarget &&
           &cam->fixedTarget->gameObject() == world.Find(point);
  }
};
