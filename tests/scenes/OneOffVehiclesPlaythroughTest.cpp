/*
 * Plays a tilt-steered vehicle and a boat from scripts and checks what was measured on the way.
 * Each test starts the screens build, then gives Play a script and a sampling lambda that folds
 * every frame's state into locals captured by reference. The checks after Play read those extremes
 * and totals, and also pointers into the world, which lives until the test ends.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <sstream>
#include <string>

#include "app/Script.h"
#include "app/ScriptPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "player/PlayerControl.h"
#include "shell/GameDialogs_qx08.h"
#include "ScriptFiles.h"

namespace {

// ASSERT_FALSE leaves only this function, so after an empty script the test body goes on with its
// starting values. The null checks that follow each call stop it before a pointer is used.
void Play(eng::World& world, const std::string& file, const std::function<void()>& sample) {
  const std::string script = scenetest::ReadPlaythrough(file);
  ASSERT_FALSE(script.empty()) << file;
  const scenetest::ScriptOutcome played = scenetest::PlayScript(world, script, sample);
  EXPECT_EQ(played.errors, 0) << played.err;
  EXPECT_FALSE(world.trace().Contains("log", "missing reference"));
}

// Heading about +y in degrees, and roll (positive: left side up).
float Yaw(const eng::GameObject& o) {
  const eng::Vector3 f = o.transform().forward();
  // Facing +z gives 0 and facing +x gives 90. The result lies within -180 to 180, so a difference
  // of two headings can jump by 360.
  return std::atan2(f.x, f.z) * 57.29578f;
}
// Rounding can push a unit vector's component just past 1, where asin gives NaN; the clamp
// prevents that.
float Roll(const eng::GameObject& o) { return std::asin(std::clamp(o.transform().right().y, -1.0f, 1.0f)) * 57.29578f; }

}  // namespace

TEST(TiltVehiclePlaythrough, TiltTurnsAndLeansItAndTheNitroBurnsOpensTheOfferAndARefillCloses) {
  eng::World world;
  scenetest::StartBuild(world, "screens");
  eng::PlayerPrefs::SetInt("Stars", 7);  // stars the player saved earlier
  float lastYaw = 0, turned = 0, mostLean = 0, speedBeforeNitro = 0, topSpeed = 0;
  bool started = false, offerOpened = false;
  int lowestStore = 1000;
  PlayerControl* control = nullptr;
  GameDialogs_qx08* hub = nullptr;
  Play(world, "tilt.txt", [&] {
    eng::GameObject* v = world.Find("NitroVehicle");
    if (!v) return;
    control = v->GetComponent<PlayerControl>();
    hub = world.FindObjectOfType<GameDialogs_qx08>();
    // The first sample compares the heading with itself, so it adds no turn.
    if (!started) lastYaw = Yaw(*v);
    started = true;
    float step = Yaw(*v) - lastYaw;
    // Unwraps a step across the half turn: from 179 to -179 the raw step is -358, and adding 360
    // gives the real 2.
    if (step > 180) step -= 360;
    if (step < -180) step += 360;
    turned += step;
    lastYaw = Yaw(*v);
    mostLean = std::max(mostLean, std::abs(Roll(*v)));
    const float speed = v->GetComponent<eng::Rigidbody>()->velocity().magnitude();
    // A lowestStore of 1000 means no burn was seen yet, so this ends up holding the last speed
    // before the first one.
    if (!control->nitro && lowestStore == 1000) speedBeforeNitro = speed;
    topSpeed = std::max(topSpeed, speed);
    if (control->nitro || control->NitroValue < 100) lowestStore = std::min(lowestStore, control->NitroValue);
    offerOpened |= hub->GetMoreNitros->activeSelf();
  });
  ASSERT_NE(control, nullptr);
  // 0.1 of tilt turns it 1 degree a physics step (50 a second): ramped up
  // over 1 s, held 1 s and back over 0.5 s, that is 87.5 degrees.
  EXPECT_NEAR(turned, 87.5f, 1.0f) << "tilted right, it turned right";
  EXPECT_GT(mostLean, 2.0f) << "leaning toward 5 degrees";
  EXPECT_GT(speedBeforeNitro, 1.0f) << "the forward button pushes it";
  EXPECT_GT(topSpeed, speedBeforeNitro + 5.0f) << "the nitro pushes harder";
  EXPECT_EQ(lowestStore, 0);
  EXPECT_TRUE(offerOpened);
  EXPECT_EQ(control->NitroValue, 100);
  EXPECT_EQ(control->NitroText->text, "100");
  EXPECT_EQ(eng::PlayerPrefs::GetInt("Stars", 0), 2);
  EXPECT_FALSE(hub->GetMoreNitros->activeSelf());
  EXPECT_TRUE(control->Nitro->interactable);
}

TEST(BoatPlaythrough, TheBoatFloatsRunsAheadOnThrottleAndTurnsOnTheRudder) {
  eng::World world;
  scenetest::StartBuild(world, "screens");
  float lowest = 1e9f, highest = -1e9f, yawAtRudder = 0, yawAfter = 0;
  eng::Vector3 atThrottle, atRudder;
  bool throttled = false, ruddered = false;
  eng::GameObject* boat = nullptr;
  Play(world, "boat.txt", [&] {
    boat = world.Find("PlayerBoat");
    if (!boat) return;
    const double t = eng::Time::time();
    const eng::Vector3 p = boat->transform().position();
    // What the boat does in its first 2 s does not count toward the height limits.
    if (t > 2.0) {
      lowest = std::min(lowest, p.y);
      highest = std::max(highest, p.y);
    }
    if (!throttled && world.input().GetAxis("Vertical") > 0) {
      throttled = true;
      atThrottle = p;
    }
    if (!ruddered && world.input().GetAxis("Horizontal") > 0) {
      ruddered = true;
      atRudder = p;
      yawAtRudder = Yaw(*boat);
    }
    // Updated only while the rudder is held, so drift after its release is left out.
    if (ruddered && world.input().GetAxis("Horizontal") > 0) yawAfter = Yaw(*boat);
  });
  ASSERT_NE(boat, nullptr);
  EXPECT_GT(lowest, -1.5f) << "afloat: it never sinks";
  EXPECT_LT(highest, 2.0f);
  ASSERT_TRUE(throttled && ruddered);
  EXPECT_GT((atRudder - atThrottle).magnitude(), 5.0f);
  float turned = yawAfter - yawAtRudder;
  // Turning from 170 to -170 gives -340; adding 360 makes it 20.
  if (turned < -180) turned += 360;
  EXPECT_GT(std::abs(turned), 15.0f);
  auto* engine = boat->GetComponent<eng::AudioSource>();
  ASSERT_NE(engine, nullptr);
  EXPECT_TRUE(engine->isPlaying());
  EXPECT_EQ(engine->clip.name, "boatEngine");
}
