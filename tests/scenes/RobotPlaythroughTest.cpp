/*
 * Plays one long script in a mission level of the city build and checks that the robot walked,
 * flew, jumped, fought, fired and changed into a car and back. A sampler run after every frame
 * latches what it sees into Seen, because most of it is over when the script ends. The checks then
 * read those flags and extremes, the final state of the world, and the trace for events such as
 * sounds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "app/Script.h"
#include "app/ScriptPlayer.h"
#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "player/PlayerPosition_qx08.h"
#include "player/ThirdPersonPlayerControl.h"
#include "scenes/Builds.h"
#include "ScriptFiles.h"

namespace {
// What the play showed, sampled after every frame.
struct Seen {
  bool flew = false, landedAfterFlight = false, jumped = false, struck = false, kicked = false,
       punched = false, carForm = false, carPanel = false, robotPanelHidden = false, reverse = false,
       grounded = false;
  bool started = false;
  // `start` holds from the first sample that finds the player; `last` is the position at the
  // previous sample.
  eng::Vector3 start, last;
  float walked = 0.0f;        // along +Z on foot, before the first flight
  float flightTravel = 0.0f;  // path length in flight
  float flightTop = 0.0f;     // highest climb in flight
  size_t mostShots = 0;
  float farthestCamera = 0.0f;
};
}  // namespace

TEST(RobotPlaythrough, TheRobotRunsFliesJumpsFightsFiresAndTransformsInAMissionLevel) {
  const std::string script = scenetest::ReadPlaythrough("robot.txt");
  ASSERT_FALSE(script.empty());
  eng::World world;
  scenetest::StartBuild(world, "city");

  Seen seen;
  auto sample = [&] {
    eng::GameObject* player = world.FindWithTag("Player");
    if (!player) return;
    auto* control = player->GetComponent<ThirdPersonPlayerControl>();
    auto& body = *player->GetComponent<eng::Rigidbody>();
    auto& anim = *player->GetComponent<eng::Animator>();
    // Two animators are read: the player's own tells whether it is grounded, while this one on the
    // robot model holds the fight and transformation flags.
    auto& child = *control->Robot->GetComponent<eng::Animator>();
    const eng::Vector3 at = player->transform().position();
    if (!seen.started) {
      seen.started = true;
      seen.start = at;
    }
    if (control->fly) {
      // `flew` is set further down, so it is still false in the first flying frame and the walked
      // distance is taken just once.
      if (!seen.flew) seen.walked = at.z - seen.start.z;
      seen.flightTravel += eng::Vector3::Distance(at, seen.last);
      seen.flightTop = std::max(seen.flightTop, at.y - seen.start.y);
    }
    // Must follow the flight block, which measures from the previous position. Summing steps gives
    // path length: 3 units out and 3 back count as 6.
    seen.last = at;
    seen.flew |= control->fly;
    if (seen.flew && !control->fly && anim.GetBool("Grounded")) seen.landedAfterFlight = true;
    // Counts only after the landing, because a climb in flight also gives upward speed.
    seen.jumped |= seen.landedAfterFlight && body.velocity().y > 3.0f;
    // A blow counts only when the animation flag and the hit collider are on in the same frame.
    seen.struck |= child.GetBool("trans") && control->RobotAttack1->GetComponent<eng::CapsuleCollider>()->enabled();
    seen.kicked |= child.GetBool("Kick") && control->RobotKick->GetComponent<eng::CapsuleCollider>()->enabled();
    seen.punched |= world.Find("punch1")->GetComponent<eng::CapsuleCollider>()->enabled();
    seen.carForm |= PlayerPosition_qx08::isCar && world.Find("RobotCar") != nullptr;
    seen.carPanel |= world.Find("CarPanel") != nullptr;
    seen.robotPanelHidden |= world.Find("Robotpanel") == nullptr;
    seen.reverse |= child.GetBool("ReverseTransformation");
    seen.mostShots = std::max(seen.mostShots, world.FindAllWithTag("bolt").size());
    const eng::Vector3 cam = world.FindWithTag("MainCamera")->transform().position();
    // `reverse` stays set once seen, so the camera distance is taken from the first change back to
    // robot form until the end of the script.
    if (seen.reverse)
      seen.farthestCamera =
          std::max(seen.farthestCamera, eng::Vector3::Distance(cam, player->transform().position()));
  };
  const scenetest::ScriptOutcome played = scenetest::PlayScript(world, script, sample);
  EXPECT_EQ(played.errors, 0) << played.err;

  EXPECT_GT(seen.walked, 0.8f);  // about 3.5 s at its pace
  EXPECT_TRUE(seen.flew);
  EXPECT_GT(seen.flightTravel, 10.0f);
  EXPECT_GT(seen.flightTop, 2.0f);  // it climbed along the camera's pitch
  EXPECT_TRUE(seen.landedAfterFlight);
  EXPECT_TRUE(seen.jumped);
  EXPECT_TRUE(seen.struck);
  EXPECT_TRUE(seen.kicked);
  EXPECT_TRUE(seen.punched);
  EXPECT_TRUE(seen.carForm);
  EXPECT_TRUE(seen.carPanel);
  EXPECT_TRUE(seen.robotPanelHidden);
  EXPECT_TRUE(seen.reverse);
  // The most bolts alive in one frame, not the number fired in all.
  EXPECT_EQ(seen.mostShots, 3u);
  EXPECT_LT(seen.farthestCamera, 25.0f);  // the orbit camera follows the robot

  // Back on foot at the end, the shots gone.
  EXPECT_FALSE(PlayerPosition_qx08::isCar);
  EXPECT_TRUE(world.Find("Robotpanel"));
  EXPECT_FALSE(world.Find("CarPanel"));
  EXPECT_TRUE(world.Find("robot"));
  EXPECT_TRUE(world.FindAllWithTag("bolt").empty());
  EXPECT_TRUE(ThirdPersonPlayerControl::IsRunning);
  const eng::Trace& trace = world.trace();
  // The trace keeps what the final state cannot show, such as panels that went on and off again
  // and sounds that were played.
  EXPECT_TRUE(trace.Contains("object", "CarPanel on"));
  EXPECT_TRUE(trace.Contains("object", "Robotpanel off"));
  EXPECT_TRUE(trace.Contains("object", "RobotCar on"));
  EXPECT_TRUE(trace.Contains("object", "RobotCar off"));
  EXPECT_TRUE(trace.Contains("audio", "char_shadow: TransformSound"));
  EXPECT_TRUE(trace.Contains("audio", "Gun: shootsound"));
  EXPECT_FALSE(trace.Contains("log", "missing reference"));
}
