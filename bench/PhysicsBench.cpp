// 1,000 boxes resting on a floor with 100 triggers around some of them.
//
// BM_PhysicsStepSideBySide steps our world (transform sync, drag, Bullet,
// write-back, pair diff and callbacks) and the same scene built directly in
// Bullet (static colliders asleep, AABBs updated only for active objects)
// in turns in one loop, and reports both per step and their ratio.
// BM_Raycast shoots rays through 1,000 resting colliders.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <chrono>
#include <memory>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace {

// Counts what its trigger hears, so every stay is really dispatched.
struct ZoneCounter : eng::Component {
  ENG_COMPONENT(ZoneCounter)
  int heard = 0;
  void OnTriggerEnter(eng::Collider&) override { ++heard; }
  void OnTriggerStay(eng::Collider&) override { ++heard; }
};
ENG_NO_OPERATIONS(ZoneCounter, eng::Component)

constexpr int kBodies = 1000;
constexpr int kTriggers = 100;
constexpr float kStep = 0.02f;
constexpr int kSettleSteps = 200;
constexpr int kBlock = 20;

eng::Vector3 CrateAt(int i) { return {-40.0f + (i % 32) * 2.5f, 0.5f, -40.0f + (i / 32) * 2.5f}; }
eng::Vector3 ZoneAt(int i) { return CrateAt(i * (kBodies / kTriggers)) + eng::Vector3(0, 0.5f, 0); }

void BuildScene(eng::World& w) {
  auto& floor = w.CreateObject("floor");
  floor.transform().setPosition({0, -0.5f, 0});
  floor.AddComponent<eng::BoxCollider>()->setSize({100, 1, 100});
  for (int i = 0; i < kBodies; ++i) {
    auto& o = w.CreateObject("crate");
    o.transform().setPosition(CrateAt(i));
    o.AddComponent<eng::BoxCollider>();
    o.AddComponent<eng::Rigidbody>();
  }
  for (int i = 0; i < kTriggers; ++i) {
    auto& o = w.CreateObject("zone");
    o.transform().setPosition(ZoneAt(i));
    auto* box = o.AddComponent<eng::BoxCollider>();
    box->setSize({2, 1.8f, 2});
    box->setIsTrigger(true);
    o.AddComponent<ZoneCounter>();
  }
}

// The same scene as a plain Bullet program would build it.
struct BulletScene {
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
  btBoxShape floorShape{btVector3(50, 0.5f, 50)};
  btBoxShape crateShape{btVector3(0.5f, 0.5f, 0.5f)};
  btBoxShape zoneShape{btVector3(1, 0.9f, 1)};
  std::vector<std::unique_ptr<btRigidBody>> bodies;
  std::vector<std::unique_ptr<btCollisionObject>> zones;

  BulletScene() {
    world.setGravity(btVector3(0, -9.81f, 0));
    world.setForceUpdateAllAabbs(false);
    add(0, floorShape, {0, -0.5f, 0});  // a static body: Bullet puts it to sleep
    for (int i = 0; i < kBodies; ++i) add(1, crateShape, CrateAt(i));
    for (int i = 0; i < kTriggers; ++i) {
      auto zone = std::make_unique<btCollisionObject>();
      zone->setCollisionShape(&zoneShape);
      const eng::Vector3 p = ZoneAt(i);
      zone->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z)));
      zone->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
      zone->setActivationState(DISABLE_DEACTIVATION);
      world.addCollisionObject(zone.get());
      zones.push_back(std::move(zone));
    }
  }
  ~BulletScene() {
    for (auto& z : zones) world.removeCollisionObject(z.get());
    for (auto& b : bodies) world.removeRigidBody(b.get());
  }
  void add(float mass, btBoxShape& shape, const eng::Vector3& p) {
    btVector3 inertia(0, 0, 0);
    if (mass > 0) shape.calculateLocalInertia(mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, &shape, inertia);
    info.m_startWorldTransform = btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z));
    bodies.push_back(std::make_unique<btRigidBody>(info));
    world.addRigidBody(bodies.back().get());
  }
  void Step() { world.stepSimulation(kStep, 0, kStep); }
  int manifolds() { return dispatcher.getNumManifolds(); }
  int awake() const {
    int n = 0;
    for (const auto& b : bodies) n += b->isActive() && !b->isStaticObject() ? 1 : 0;
    return n;
  }
};

using Clock = std::chrono::steady_clock;

void BM_PhysicsStepSideBySide(benchmark::State& state) {
  eng::World w;
  BuildScene(w);
  w.RunFrames(kSettleSteps, kStep);  // everyone at rest
  eng::PhysicsWorld& ours = w.System<eng::PhysicsWorld>();
  BulletScene bullet;
  for (int i = 0; i < kSettleSteps; ++i) bullet.Step();
  // Each iteration runs a block of steps of each world in turn, as a game
  // steps its own world many times in a row.
  std::chrono::duration<double, std::micro> oursSpent{}, bulletSpent{};
  for (auto _ : state) {
    const auto t0 = Clock::now();
    for (int i = 0; i < kBlock; ++i) ours.PhysicsStep(kStep);
    const auto t1 = Clock::now();
    for (int i = 0; i < kBlock; ++i) bullet.Step();
    const auto t2 = Clock::now();
    oursSpent += t1 - t0;
    bulletSpent += t2 - t1;
  }
  const double steps = static_cast<double>(state.iterations()) * kBlock;
  state.counters["us_ours"] = oursSpent.count() / steps;
  state.counters["us_bullet"] = bulletSpent.count() / steps;
  state.counters["ratio"] = oursSpent.count() / bulletSpent.count();
  state.counters["pairs"] = ours.pairCount();
  state.counters["bullet_manifolds"] = bullet.manifolds();
  int awake = 0;
  for (const eng::Rigidbody* rb : w.FindObjectsOfType<eng::Rigidbody>()) awake += rb->IsSleeping() ? 0 : 1;
  state.counters["awake_ours"] = awake;
  state.counters["awake_bullet"] = bullet.awake();
}
BENCHMARK(BM_PhysicsStepSideBySide)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

// Rays across the resting scene, nothing moving between them.
void BM_Raycast(benchmark::State& state) {
  eng::World w;
  BuildScene(w);
  w.RunFrames(kSettleSteps, kStep);
  int i = 0, hits = 0;
  for (auto _ : state) {
    const eng::Vector3 from = CrateAt(i++ % kBodies) + eng::Vector3(0.2f, 10, 0.1f);
    hits += eng::Physics::Raycast(from, eng::Vector3::down()) ? 1 : 0;
  }
  benchmark::DoNotOptimize(hits);
  state.counters["colliders"] = w.System<eng::PhysicsWorld>().colliderCount();
}
BENCHMARK(BM_Raycast)->Unit(benchmark::kMicrosecond);

}  // namespace
