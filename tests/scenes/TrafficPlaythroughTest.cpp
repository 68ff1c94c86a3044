#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "app/Script.h"
#include "app/ScriptPlayer.h"
#include "combat/Mover.h"
#include "engine/core/Trace.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "shell/GameDialogs_qx08.h"
#include "ScriptFiles.h"

namespace {

// A traffic car as the player sees it, sampled after every frame: where it
// is, since when it has stood still, and when it first moved after `after`.
struct Watched {
  explicit Watched(const char* n) : name(n) {}
  const char* name;
  eng::GameObject* car = nullptr;
  eng::Vector3 at, stoodAt;
  double stillSince = -1;
  double movedAfter = -1;

  void Sample(eng::World& world, double now, double after) {
    if (!car) car = world.Find(name);
    if (!car) return;
    const eng::Vector3 p = car->transform().position();
    const bool moved = (p - at).magnitude() > 1e-4f;
    at = p;
    if (moved) {
      stillSince = -1;
      if (after > 0 && movedAfter < 0 && now > after) movedAfter = now;
    } else if (stillSince < 0) {
      stillSince = now;
      stoodAt = p;
    }
  }
};

}  // namespace

// The player's car stops on the lane; "TrafficCar6" waits behind it and
// "TrafficCar5" queues behind that; the car backs into TrafficCar6 and
// drives off.
TEST(TrafficPlaythrough, TheBumpedCarStandsSixSecondsWithTheQueueBehindThenBothMoveOn) {
  eng::World world;
  scenetest::StartBuild(world, "city");
  double bump = -1;
  int bumps = 0;
  world.trace().SetListener([&](const eng::TraceEvent& e) {
    if (e.kind != "log" || e.text != "RobbaryCar_Player") return;
    ++bumps;
    if (bump < 0) bump = e.time;
  });
  Watched bumped("TrafficCar6"), queued("TrafficCar5");
  double bumpedStillFor = -1, queuedStillFor = -1;
  float queueGap = -1;
  float closest = 1e9f;
  bool failed = false;
  eng::Ref<GameDialogs_qx08> hub;
  const std::string script = scenetest::ReadPlaythrough("traffic.txt");
  ASSERT_FALSE(script.empty());
  const scenetest::ScriptOutcome played = scenetest::PlayScript(world, script, [&] {
    if (world.activeSceneName() != "Level8") return;
    const double now = eng::Time::time();
    bumped.Sample(world, now, bump);
    queued.Sample(world, now, bump);
    if (!bumped.car || !queued.car) return;
    closest = std::min(closest, (bumped.at - queued.at).magnitude());
    if (bump > 0 && queueGap < 0) {
      // From the bump on the side-street gangsters hold their fire: a bolt
      // across a waiting car's probe would send it on early, by the probe's
      // own rule.
      for (Mover* shooter : world.FindObjectsOfType<Mover>()) shooter->setEnabled(false);
      // The frame of the bump: how the two stand.
      bumpedStillFor = bumped.stillSince < 0 ? 0 : now - bumped.stillSince;
      queuedStillFor = queued.stillSince < 0 ? 0 : now - queued.stillSince;
      queueGap = bumped.at.z - queued.at.z;
    }
    if (GameDialogs_qx08* found = world.FindObjectOfType<GameDialogs_qx08>()) hub = found;
    if (hub) failed |= hub->failed->activeSelf();
  });
  world.trace().SetListener({});
  EXPECT_EQ(played.errors, 0) << played.err;

  ASSERT_GT(bump, 0.0) << "the player's car bumped a traffic car";
  EXPECT_EQ(bumps, 1);
  // Before the bump the car waited behind the player's car, the queued one
  // behind it on the same lane, clear of its back.
  EXPECT_GT(bumpedStillFor, 1.0);
  EXPECT_GT(queuedStillFor, 0.5);
  EXPECT_NEAR(bumped.at.x, queued.at.x, 0.01f);
  EXPECT_GT(queueGap, 4.0f);
  EXPECT_LT(queueGap, 6.0f + 2.0f);
  // Both stand until 6 s after the bump, then the bumped car moves on and
  // the queued one follows at once.
  ASSERT_GT(bumped.movedAfter, 0.0);
  EXPECT_NEAR(bumped.movedAfter - bump, 6.0, 2.5 / 60.0);
  ASSERT_GT(queued.movedAfter, 0.0);
  EXPECT_GE(queued.movedAfter, bumped.movedAfter);
  EXPECT_LT(queued.movedAfter - bumped.movedAfter, 0.2);
  // Well up the road by the end, and never into each other.
  EXPECT_GT(bumped.at.z - bumped.stoodAt.z, 20.0f);
  EXPECT_GT(queued.at.z - queued.stoodAt.z, 20.0f);
  EXPECT_GT(closest, 4.0f);
  EXPECT_FALSE(failed) << "the chase is not lost meanwhile";
}
