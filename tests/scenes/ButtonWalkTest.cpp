// Every reachable button, toggle and Back key of every build, walked breadth
// first from the start-up scene (ButtonWalk.h): no press may log a missing
// scene, object or reference, and every press must change what a player sees,
// save for the presses the game's rules make idle in that state, listed here.
#include <gtest/gtest.h>

#include "ButtonWalk.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "scenes/Builds.h"

namespace {

using scenetest::ButtonWalk;
using scenetest::WalkException;

const std::vector<std::string> kShootingLevels = {"Heli1", "Heli2", "Heli3", "Heli4",
                                                  "jet1",  "jet2",  "jet3",  "jet4"};
const std::vector<std::string> kCityLevels = {"Level1", "Level2", "Level3", "Level4", "Level5",
                                              "Level6", "Level7", "Level8", "Level9"};
const std::vector<std::string> kRaces = {"Quick Race", "Tournament1", "Tournament2", "Tournament3"};
const char* const kNoCash = "A refill without enough \"Cash\" does nothing.";
const char* const kNoCoins = "If \"TotalCoins\" is below the price, do nothing (no click).";
const char* const kOffline = "If the device has no network connection: show internetDia and stop.";
const char* const kRunUp = "A nitro press while the run button is up changes nothing and starts no cooldown.";
const char* const kStill =
    "the frame and physics-step callbacks, the on-screen buttons and the delayed routines, which wait in game "
    "time and stand still while the time scale is 0.";
const char* const kFrozenChange = "With the time scale at 0 neither sequence advances.";
const char* const kEarlyRelease = "A release before 0.4 s does not stop the burst.";
const char* const kTransforming =
    "A FirstChange or SecondChange press while either sequence runs (from its press to its last step) is ignored.";

// The walk's store is fresh and the network is off, so these find the game
// in the state where its rules make them idle.
const std::vector<WalkException> kIdlePresses = {
    {"screens", kShootingLevels, "_25Health", kNoCash},
    {"screens", kShootingLevels, "_50Health", kNoCash},
    {"screens", kShootingLevels, "_75Health", kNoCash},
    {"screens", kShootingLevels, "_1Health", kNoCash},
    {"dog", {"LevelSelection"}, "UnlockT1", kNoCoins},
    {"dog", {"LevelSelection"}, "UnlockT2", kNoCoins},
    {"dog", {"LevelSelection"}, "UnlockT3", kNoCoins},
    {"dog", kRaces, "nitrobtn1", kRunUp},
    // Pressed again once the no-connection dialog is up.
    {"city", {"MissionSelection"}, "d2buy", kOffline},
    {"city", {"MissionSelection"}, "d3buy", kOffline},
    {"city", {"MissionSelection"}, "d4buy", kOffline},
    {"screens", {"MissionSelection"}, "d2buy", kOffline},
    {"screens", {"MissionSelection"}, "d3buy", kOffline},
    {"screens", {"MissionSelection"}, "d4buy", kOffline},
    // The clock's pause button leaves the robot's panel up with time frozen.
    {"city", kCityLevels, "Btn_Forward", kStill, true},
    {"city", kCityLevels, "Btn_Backward", kStill, true},
    {"city", kCityLevels, "Btn_Robot", kFrozenChange, true},
    {"city", kCityLevels, "Btn_Transform", kFrozenChange, true},
    {"city", kCityLevels, "firebutton2", kEarlyRelease, true},
    // Pressed again while the robot is still turning into the car.
    {"city", kCityLevels, "Btn_Robot", kTransforming},
    {"city", kCityLevels, "Btn_Transform", kTransforming},
};

// Unoptimised and sanitised builds run the levels several times slower; there
// the walk opens fewer states, so each build stays well inside a minute.
#if defined(__SANITIZE_ADDRESS__) || !defined(NDEBUG)
constexpr int kSlowBuild = 2;
#else
constexpr int kSlowBuild = 1;
#endif

struct WalkCase {
  const char* build;
  int depth, states;
};

class ButtonWalkTest : public ::testing::TestWithParam<WalkCase> {};

TEST_P(ButtonWalkTest, EveryPressShowsAndNothingIsMissing) {
  const WalkCase c = GetParam();
  ButtonWalk walk(scenes::MakeBuild(c.build), c.depth, c.states / kSlowBuild, kIdlePresses);
  const scenetest::WalkReport report = walk.Run();
  std::string faults;
  for (const std::string& f : report.faults) faults += f + "\n";
  EXPECT_TRUE(report.faults.empty()) << faults;
  EXPECT_GT(report.presses, report.states) << "the walk opened no screen";
  std::printf("%s: %d states, %d presses, %d replays\n", c.build, report.states, report.presses, report.replays);
}

INSTANTIATE_TEST_SUITE_P(Builds, ButtonWalkTest,
                         ::testing::Values(WalkCase{"city", 8, 50}, WalkCase{"dog", 8, 150},
                                           WalkCase{"screens", 8, 150}),
                         [](const auto& info) { return std::string(info.param.build); });

// A two-screen build with one control of each kind the walk must tell apart.
eng::Build ProbeBuild() {
  auto button = [](eng::World& w, const char* name, std::function<void()> click) {
    auto* b = w.CreateObject(name).AddComponent<eng::Button>();
    if (click) b->onClick.AddListener(std::move(click));
  };
  eng::Build b;
  b.name = "probe";
  b.scenes.push_back({"Menu", [button](eng::World& w) {
                        eng::GameObject& box = w.CreateObject("Box");
                        box.SetActive(false);
                        eng::Ref<eng::GameObject> shown(&box);
                        button(w, "Go", [&w] { w.RequestLoad("Next"); });
                        button(w, "Show", [shown] { shown->SetActive(true); });
                        button(w, "Dead", {});
                        button(w, "Idle", {});
                        button(w, "Broken", [&w] { w.RequestLoad("Nowhere"); });
                        auto* hold = w.CreateObject("Hold").AddComponent<eng::EventTrigger>();
                        hold->trigger(eng::EventTriggerType::PointerDown).AddListener([shown](const auto&) {
                          shown->SetActive(true);
                        });
                        hold->trigger(eng::EventTriggerType::PointerUp).AddListener([shown](const auto&) {
                          shown->SetActive(false);
                        });
                      }});
  b.scenes.push_back({"Next", [button](eng::World& w) {
                        button(w, "Back", [&w] { w.RequestLoad("Menu"); });
                        button(w, "Stuck", {});
                      }});
  return b;
}

TEST(ButtonWalkProbe, ReportsDeadPressesAndMissingScenesButNotListedIdleOnes) {
  const std::vector<WalkException> idle = {{"probe", {"Menu"}, "Idle", "a rule says so"}};
  const scenetest::WalkReport report = ButtonWalk(ProbeBuild(), 3, 20, idle).Run();
  const std::vector<std::string> expected = {
      "probe Menu: Dead does nothing (after (start))",
      "probe log: SceneManager: no scene named Nowhere (at Broken)",
      "probe Menu: Broken does nothing (after (start))",
      "probe Next: Stuck does nothing (after load 1)",
  };
  EXPECT_EQ(report.faults, expected);
  // Menu and Next; Next through Go is the screen its load opened.
  EXPECT_EQ(report.states, 2);
}

}  // namespace
