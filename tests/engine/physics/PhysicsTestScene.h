/*
 * Builds a small world for a physics test and turns the callbacks raised in it into lines of text
 * that a test can compare. A test places colliders through Scene, adds bodies where it wants them,
 * calls Listen on the objects whose events matter, then advances the world with Steps. The
 * recorders that Listen adds all write to the scene's one log, so its lines stand in the order the
 * callbacks ran across objects.
 */
#pragma once
// Small scene helpers for the physics tests: objects with colliders and a
// component that records the contact and trigger callbacks it hears.
#include <map>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

namespace physics_test {

// Records "<object>.<Callback>(<other object>)"; stays only when asked.
class Recorder : public eng::Component {
  ENG_COMPONENT(Recorder)
 public:
  // While this is null nothing is logged, but stays are still counted and the last collision is
  // still kept.
  std::vector<std::string>* log = nullptr;
  bool recordStay = false;
  int stays = 0;
  // Copy of the latest collision, so contacts and velocity can be checked after the step; trigger
  // callbacks leave it alone.
  eng::Collision last;

  void OnCollisionEnter(const eng::Collision& c) override { note("CollisionEnter", c); }
  void OnCollisionStay(const eng::Collision& c) override { note("CollisionStay", c); }
  void OnCollisionExit(const eng::Collision& c) override { note("CollisionExit", c); }
  void OnTriggerEnter(eng::Collider& c) override { note("TriggerEnter", c.gameObject().name()); }
  void OnTriggerStay(eng::Collider& c) override { note("TriggerStay", c.gameObject().name()); }
  void OnTriggerExit(eng::Collider& c) override { note("TriggerExit", c.gameObject().name()); }

 private:
  void note(const char* what, const eng::Collision& c) {
    last = c;
    note(what, c.gameObject->name());
  }
  void note(const char* what, const std::string& other) {
    // Matches CollisionStay and TriggerStay alike. A stay is counted even when it isn't logged.
    const bool stay = std::string(what).ends_with("Stay");
    if (stay) ++stays;
    if (log && (!stay || recordStay)) log->push_back(gameObject().name() + "." + what + "(" + other + ")");
  }
};

struct Scene {
  eng::World world;
  std::vector<std::string> log;
  std::map<std::string, eng::GameObject*> named;  // found even when inactive

  eng::GameObject& Object(const std::string& name, eng::Vector3 at, eng::Transform* parent = nullptr) {
    eng::GameObject& o = world.CreateObject(name, parent);
    o.transform().setPosition(at);
    // A reused name moves the entry to the newest object.
    named[name] = &o;
    return o;
  }
  template <class C>
  C& With(eng::GameObject& o) {
    return *o.AddComponent<C>();
  }
  eng::BoxCollider& Box(const std::string& name, eng::Vector3 at, eng::Vector3 size = eng::Vector3::one(),
                        bool trigger = false) {
    auto& box = With<eng::BoxCollider>(Object(name, at));
    box.setSize(size);
    box.setIsTrigger(trigger);
    return box;
  }
  eng::SphereCollider& Ball(const std::string& name, eng::Vector3 at, float radius = 0.5f) {
    auto& s = With<eng::SphereCollider>(Object(name, at));
    s.setRadius(radius);
    return s;
  }
  eng::Rigidbody& Body(eng::Collider& c) { return With<eng::Rigidbody>(c.gameObject()); }
  // A box on a kinematic body: it stays where it is put and still raises events.
  eng::BoxCollider& Block(const std::string& name, eng::Vector3 at, bool trigger = false) {
    auto& box = Box(name, at, eng::Vector3::one(), trigger);
    Body(box).setIsKinematic(true);
    return box;
  }
  Recorder& Listen(eng::GameObject& o) {
    auto& r = With<Recorder>(o);
    r.log = &log;
    return r;
  }
  // One metre thick and centred at -0.5, so its top lies at y = 0.
  eng::BoxCollider& Floor() { return Box("floor", {0, -0.5f, 0}, {20, 1, 20}); }
  void Steps(int n) { world.RunFrames(n, 0.02f); }
};

}  // namespace physics_test
