/*
 * Builds the three kinds of race runner on one shared base, so dogs and cage move and meet
 * triggers alike. Each builder creates its object, passes it to runner for the agent, body and
 * follower, then adds its own collider and, for the dogs, animators. What differs is the first
 * state: the player's dog and the cage start with the agent on, a rival with it off.
 */
#include "scenes/RaceDogs.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "missions/thegoal_qx08.h"
#include "modes/dogstartmove.h"
#include "scenes/SceneObjects.h"

namespace scenes {
namespace {

eng::GameObject& point(eng::World& w, const std::string& name, const eng::Vector3& at) {
  eng::GameObject& o = w.CreateObject(name);
  o.transform().setPosition(at);
  return o;
}

// An agent-driven runner: kinematic body, the follower off on `firstGoal`.
void runner(eng::GameObject& o, float speed, bool agentOn, eng::GameObject& firstGoal) {
  auto* agent = o.AddComponent<eng::NavAgent>();
  agent->speed = speed;
  agent->setEnabled(agentOn);
  // Kinematic, so forces and gravity leave the body alone and the agent or walker decides where it
  // goes.
  o.AddComponent<eng::Rigidbody>()->setIsKinematic(true);
  auto* follower = o.AddComponent<thegoal_qx08>();
  follower->goal = &firstGoal.transform();
  follower->setEnabled(false);
}

eng::Animator& animator(eng::GameObject& o, bool on) {
  auto* a = o.AddComponent<eng::Animator>();
  a->setEnabled(on);
  return *a;
}

void capsule(eng::GameObject& o) {
  auto* c = o.AddComponent<eng::CapsuleCollider>();
  // Height 1.2 centred at 0.6 spans 0 to 1.2, so the capsule stands on the object's origin.
  c->setRadius(0.5f);
  c->setHeight(1.2f);
  c->setCenter({0.0f, 0.6f, 0.0f});
}

}  // namespace

eng::GameObject& BuildRaceDog(eng::World& w, const eng::Vector3& at, eng::GameObject& firstGoal) {
  eng::GameObject& dog = point(w, "RaceDog", at);
  dog.setTag("Player");
  runner(dog, kRaceDogSceneSpeed, true, firstGoal);
  animator(dog, false);
  capsule(dog);
  animator(AddChild(w, "Robot", dog), false);
  return dog;
}

eng::GameObject& BuildCage(eng::World& w, const eng::Vector3& at, eng::GameObject& firstGoal) {
  eng::GameObject& cage = point(w, "cage", at);
  runner(cage, kRaceDogSceneSpeed, true, firstGoal);
  cage.AddComponent<eng::SphereCollider>()->setRadius(0.4f);
  return cage;
}

eng::GameObject& BuildRivalDog(eng::World& w, int n, const eng::Vector3& at, float speed, eng::GameObject& firstGoal) {
  eng::GameObject& dog = point(w, "Dog" + std::to_string(n), at);
  // The agent holds its race speed from the start but stays off; the walk to the line uses the
  // separate speed set on dogstartmove.
  runner(dog, speed, false, firstGoal);
  animator(dog, true).Play("Running");
  capsule(dog);
  dog.AddComponent<dogstartmove>()->speed = kRivalWalkSpeed;
  return dog;
}

}  // namespace scenes
