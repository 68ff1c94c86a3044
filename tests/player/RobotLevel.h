/*
 * Gives the robot's tests a loaded scene and short helpers. SetUp registers build as the only
 * scene and loads it, so robot and control are filled before a test body starts, but the fixture
 * itself runs no frame. Tests then alternate button presses or direct calls with counted frames
 * and read the outcome through the lookup helpers.
 */
#pragma once
// A small level for the robot's tests: the main camera (orbit camera, then
// a switched-off vehicle camera), a canvas with the robot panel, the ground
// (top at y = 0) and the player's robot standing on it at the origin. Frames
// are one physics step long.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vehicle/VehicleCamera.h"
#include "player/ThirdPersonOrbitCam.h"
#include "player/ThirdPersonPlayerControl.h"
#include "scenes/PlayerRobot.h"

struct RobotLevel : ::testing::Test {
  static constexpr float kStep = 0.02f;
  eng::World world;
  scenes::PlayerRobot robot;
  ThirdPersonPlayerControl* control = nullptr;

  void SetUp() override {
    eng::Build b;
    b.scenes.push_back({"Level", [this](eng::World& w) { build(w); }});
    world.SetBuild(b);
    world.LoadSceneNow(0);
  }

  void build(eng::World& w) {
    eng::GameObject& cam = w.CreateObject("Main Camera");
    cam.setTag("MainCamera");
    cam.AddComponent<ThirdPersonOrbitCam>();
    cam.AddComponent<eng::VehicleCamera>()->setEnabled(false);
    eng::GameObject& canvas = w.CreateObject("Canvas");
    eng::GameObject& panel = w.CreateObject("Robotpanel", &canvas.transform());
    // The centre at -0.5 plus half the height of 1 puts the top at 0.
    Box(w, "Ground", {0.0f, -0.5f, 0.0f}, {400.0f, 1.0f, 400.0f});
    robot = scenes::BuildPlayerRobot(w, cam, canvas, panel, nullptr, {0.0f, 1.0f, 0.0f});
    control = robot.control;
  }

  static eng::GameObject& Box(eng::World& w, const std::string& name, const eng::Vector3& at,
                              const eng::Vector3& size, bool trigger = false) {
    eng::GameObject& o = w.CreateObject(name);
    o.transform().setPosition(at);
    auto* box = o.AddComponent<eng::BoxCollider>();
    box->setSize(size);
    box->setIsTrigger(trigger);
    return o;
  }

  void Frames(int n) { world.RunFrames(n, kStep); }
  // Whole steps for `seconds`.
  void Seconds(double seconds) { Frames(static_cast<int>(std::lround(seconds / kStep))); }
  // Holds the button for one frame. The release is queued but no frame follows it here, so it
  // reaches the game with the caller's next frame.
  void Press(const char* button) {
    world.input().QueueButton(button, true);
    Frames(1);
    world.input().QueueButton(button, false);
  }

  // For objects that must be active: an inactive one is not found, and the exception fails the
  // test with the missing name. Use Shown where absence is a valid answer.
  eng::GameObject& Obj(const char* name) {
    eng::GameObject* o = world.Find(name);
    if (!o) throw std::runtime_error(std::string("no active object ") + name);
    return *o;
  }
  bool Shown(const char* name) { return world.Find(name) != nullptr; }
  eng::Rigidbody& Body() { return *robot.player->GetComponent<eng::Rigidbody>(); }
  eng::Animator& Anim() { return *robot.player->GetComponent<eng::Animator>(); }
  // The model's animator, while Anim is the one on the player object itself. Both go through
  // stored pointers, so they do not need the object to be active as Obj does.
  eng::Animator& Child() { return *control->Robot->GetComponent<eng::Animator>(); }
  // Looks at the capsule and not at the object: a limb may be present and still not be live.
  bool Live(const eng::Ref<eng::GameObject>& o) { return o->GetComponent<eng::CapsuleCollider>()->enabled(); }
  bool BodyCapsule() { return robot.player->GetComponent<eng::CapsuleCollider>()->enabled(); }
};
