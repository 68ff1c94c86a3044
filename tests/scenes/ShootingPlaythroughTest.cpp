/*
 * Plays scripts through the screens build into a shooting level and samples the view after every
 * frame. Play keeps a sample only when it differs from the one before, so a slow-motion kill
 * shrinks to a short list of views whose order and spacing can be checked. The second test reads
 * the final state of the world and its trace instead.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "ScriptFiles.h"
#include "app/Script.h"
#include "app/ScriptPlayer.h"
#include "combat/BulletFire.h"
#include "combat/EnemyController.h"
#include "combat/HurdleDetection.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "modes/startmission_qx08.h"
#include "shell/GameDialogs_qx08.h"

namespace {

// What the player sees of a shooting level at one moment.
struct View {
  // The defaults describe ordinary play, and the first test relies on them for its `normal` view.
  // The expected views are filled in by position, so the order of these fields matters.
  float scale = 1;
  bool main = true, zoom2 = false, ride = false, action = false, controls = true, slow = false;
  bool operator==(const View&) const = default;
};

std::ostream& operator<<(std::ostream& out, const View& v) {
  return out << "{scale " << v.scale << " main " << v.main << " zoom2 " << v.zoom2 << " ride " << v.ride
             << " action " << v.action << " controls " << v.controls << " slow " << v.slow << "}";
}

// A missing object counts as a camera that is off, so a sample can be taken before the bullet
// exists and after it is gone.
bool CameraOn(const eng::GameObject* o) { return o && o->GetComponent<eng::Camera>()->enabled(); }
bool ChildCameraOn(const eng::GameObject* o, const char* child) {
  const eng::Transform* t = o ? o->transform().Find(child) : nullptr;
  return t && CameraOn(&t->gameObject());
}

// Each change of the view, with the real time it showed first.
struct Change {
  double at;
  View view;
};

struct Played {
  std::vector<Change> changes;
  bool missionStartedOnArrival = false;
  int errors = 0;
  std::string err;
};

Played Play(eng::World& world, const std::string& file, const std::string& level, const char* enemy) {
  const std::string script = scenetest::ReadPlaythrough(file);
  EXPECT_FALSE(script.empty()) << file;
  // Checked before the script runs, so that a true value on arrival must come from the play
  // itself.
  EXPECT_FALSE(startmission_qx08::isMissionStarted) << "false at program start";
  scenetest::StartBuild(world, "screens");
  Played run;
  bool arrived = false;
  auto sample = [&] {
    if (world.activeSceneName() != level) return;
    // Read on the first frame in the level only, before `arrived` is set.
    if (!arrived) run.missionStartedOnArrival = startmission_qx08::isMissionStarted;
    arrived = true;
    View v;
    v.scale = eng::Time::timeScale();
    v.main = CameraOn(world.Find("Main Camera"));
    v.zoom2 = world.Find("ZoomCamera2") != nullptr;
    v.ride = ChildCameraOn(world.Find("Bullet(Clone)"), "BulletCamera");
    v.action = enemy && ChildCameraOn(world.Find(enemy), "ActionCamera");
    v.controls = world.FindObjectOfType<GameDialogs_qx08>()->GameControls->activeSelf();
    v.slow = BulletFire::slowMotionActive;
    // Stamped with real time, because game time slows down along with the scale being measured.
    if (run.changes.empty() || !(run.changes.back().view == v))
      run.changes.push_back({eng::Time::realtimeSinceStartup(), v});
  };
  const scenetest::ScriptOutcome played = scenetest::PlayScript(world, script, sample);
  run.errors = played.errors;
  run.err = played.err;
  return run;
}

TEST(ShootingPlaythrough, AfterTheCutSceneASlowMotionKillRunsItsWholeTimeline) {
  eng::World world;
  const Played run = Play(world, "shooting.txt", "Heli1", "EnemyCraft1");
  EXPECT_EQ(run.errors, 0) << run.err;
  EXPECT_TRUE(run.missionStartedOnArrival) << "the cut-scene started the mission";
  // Fired, ridden, hit, the enemy's restore, the launcher's restore.
  const View normal;
  const View fired{0.007f, false, true, false, false, false, true};
  const View riding{0.5f, false, false, true, false, false, true};
  const View hit{0.5f, false, false, false, true, false, true};
  // Differs from normal only in the slow flag, which the launcher clears a second later.
  const View enemyRestore{1.0f, true, false, false, false, true, true};
  const std::vector<View> want = {normal, fired, riding, hit, enemyRestore, normal};
  ASSERT_EQ(run.changes.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) EXPECT_EQ(run.changes[i].view, want[i]) << i;
  // The time from change i-1 to change i, which is how long view i-1 lasted. The fired view, for
  // instance, lasts 0.04 / 0.007, about 5.7 s.
  const auto gap = [&](size_t i) { return run.changes[i].at - run.changes[i - 1].at; };
  EXPECT_NEAR(gap(2), 0.04 / 0.007, 0.05) << "0.04 s of game time at 0.007";
  EXPECT_NEAR(gap(3), 1.6, 0.2) << "32 units at 20 a second";
  EXPECT_NEAR(gap(4), 4.0, 0.05) << "the enemy's 2 s of game time at half speed";
  // Both waits run from the hit in game time. The first 2 s pass at half speed and take 4 s; the
  // launcher's third second passes at full speed and takes 1 s.
  EXPECT_NEAR(gap(5), 1.0, 0.05) << "the launcher's 3 s after the hit";
  auto* enemy = world.Find("EnemyCraft1")->GetComponent<EnemyController>();
  EXPECT_TRUE(enemy->isDead);
  EXPECT_EQ(int(GameDialogs_qx08::noOfbullets), 16);
  EXPECT_FALSE(world.FindObjectOfType<HurdleDetection>()->destroyed());
}

TEST(ShootingPlaythrough, EnemyShotsBringTheCraftDownAndTheFailedDialogShowsOnce) {
  eng::World world;
  Played run = Play(world, "craftdown.txt", "Heli4", nullptr);
  EXPECT_EQ(run.errors, 0) << run.err;
  auto* craft = world.FindObjectOfType<HurdleDetection>();
  ASSERT_TRUE(craft->destroyed());
  EXPECT_TRUE(craft->transform().Find("Fire")->gameObject().activeSelf());
  EXPECT_LT(craft->transform().position().y, 2.0f) << "it fell to the water";
  EXPECT_TRUE(world.FindObjectOfType<GameDialogs_qx08>()->failed->activeSelf());
  EXPECT_EQ(world.trace().Count("log") > 0, true);
  // The dialog's active state cannot tell one showing from two, so the times it was switched on
  // are counted in the trace.
  size_t failedShown = 0;
  for (const eng::TraceEvent& e : world.trace().events())
    if (e.kind == "object" && e.text == "failed on") ++failedShown;
  EXPECT_EQ(failedShown, 1u);
}

}  // namespace
