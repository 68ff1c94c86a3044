/*
 * Plays the same script through a build twice, once plain and once with filler components added to
 * its scenes, and requires both runs to look identical. PlayScript wraps the scene builders,
 * records trace, log, final scene and stored key into a Play, and the parameterised test compares
 * the two records. Fillers are wired so that any operation that ran would leave a visible mark.
 * Log and preferences are reached without a world, so the program is reset between the runs.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/Script.h"
#include "app/ScriptPlayer.h"
#include "engine/core/Log.h"
#include "engine/core/Program.h"
#include "engine/core/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "filler/ScriptFile.h"
#include "missions/thegoal_qx08.h"
#include "modes/DogRaceEnd_qx08.h"
#include "modes/startmission_qx08.h"
#include "player/PlayerPosition_qx08.h"
#include "scenes/Builds.h"
#include "shell/GameDialogs_qx08.h"
#include "shell/LevelSelection_qx08.h"
#include "shell/MainMenu_qx08.h"
#include "shell/ManageTourment_qx08.h"
#include "shell/MissionOneSelection_qx08.h"
#include "shell/SelectCar_qx08.h"

namespace {

template <class F>
void FillRoles(F& f, eng::GameObject* o) {
  // Every role points at the same object, so switching and toggling would both hit the carrier.
  f.switchOnTarget = f.carrier1 = f.carrier2 = f.switchOffTarget = f.carrier3 = f.idleObject1 = f.carrier4 = o;
  f.carrier5 = f.carrier6 = f.idleObject2 = f.carrier7 = f.carrier8 = f.carrier9 = f.carrier10 = o;
}

// Nos. 21 to 30 on every object that holds a host class, so that its host
// operation, were it run, would find all it looks for.
template <class... Host>
int ArmHosts(eng::World& w) {
  int armed = 0;
  auto arm = [&](eng::Component* host) {
    eng::GameObject& o = host->gameObject();
    // An object may hold several host classes and so turn up more than once; the presence of no.
    // 21 marks it as done.
    if (o.GetComponentByClass(filler::Shape(21).name)) return;
    for (int n = 21; n <= 30; ++n) filler::AddFiller(o, n);
    ++armed;
  };
  (..., [&] {
    // The fold expands to one search per host type, and all of them share the same counter.
    for (Host* h : w.FindObjectsOfType<Host>()) arm(h);
  }());
  return armed;
}

// One object carrying all fifty classes, every field pointing at it: any
// operation that ran would switch it off, flip flags and store.
void AddFillers(eng::World& w, int& armedHosts) {
  eng::GameObject& carrier = w.CreateObject("FillerCarrier");
  for (int n = 1; n <= filler::kClassCount; ++n) {
    filler::FillerComponent* c = filler::AddFiller(carrier, n);
    if (auto* f = dynamic_cast<filler::FillerFields*>(c)) FillRoles(*f, &carrier);
    if (auto* f = dynamic_cast<filler::FillerWideFields*>(c)) FillRoles(*f, &carrier);
    if (auto* f = dynamic_cast<filler::FillerPanelFields*>(c)) {
      FillRoles(*f, &carrier);
      // The panel class has targets beyond the roles. They need filling too, or its panel
      // operation could stop early and leave no mark.
      f->panelShowTarget = f->Instruction_Panel = f->panelCarrier1 = f->panelCarrier2 = f->panelCarrier3 =
          f->panelCarrier4 = &carrier;
    }
  }
  armedHosts += ArmHosts<SelectCar_qx08, LevelSelection_qx08, MainMenu_qx08, ManageTourment_qx08, GameDialogs_qx08,
                         MissionOneSelection_qx08, PlayerPosition_qx08, DogRaceEnd_qx08, startmission_qx08,
                         thegoal_qx08>(w);
}

std::string ReadSource(const std::string& relative) {
  // A file that cannot be opened yields an empty string, which the test asserts against before
  // playing.
  std::ifstream in(std::string(GAME_SOURCE_DIR) + "/" + relative);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// What the play showed: every trace event, the log, where it ended.
struct Play {
  std::vector<std::string> events;
  std::vector<std::string> log;
  std::string scene;
  int scriptErrors = 0;
  int armedHosts = 0;
  bool fillersIntact = true;
  bool stored = false;
};

Play PlayScript(const std::string& buildName, const std::string& script, bool withFillers) {
  Play play;
  eng::World world;
  eng::Build build = scenes::MakeBuild(buildName);
  if (withFillers)
    for (eng::SceneDef& scene : build.scenes)
      scene.build = [inner = scene.build, &play](eng::World& w) {
        // The scene's own objects must exist first, because AddFillers looks for the host
        // components among them.
        inner(w);
        AddFillers(w, play.armedHosts);
      };
  // Set before the scene loads, so events from loading are recorded as well. Frame and time go
  // into each string, which makes a later comparison cover timing and not just order.
  world.trace().SetListener([&](const eng::TraceEvent& e) {
    play.events.push_back(std::to_string(e.frame) + " " + std::to_string(e.time) + " " + std::string(e.kind) + " " + std::string(e.text));
  });
  world.SetBuild(std::move(build));
  world.LoadSceneNow(0);
  std::ostringstream err;
  app::ScriptPlayer player(world, 1.0f / 60.0f, err, [&] {
    if (!withFillers) return;
    eng::GameObject* carrier = world.Find("FillerCarrier");
    if (!carrier) return;
    // Fillers are added here without changing their enabled flag. Once one is seen disabled, the
    // result stays false for the rest of the play.
    for (const auto& c : carrier->components()) play.fillersIntact &= c->enabled();
  });
  player.RunFrame();
  player.Play(app::ParseScript(script));
  play.scriptErrors = player.errors();
  // Copied into strings of its own, so the first play's log can still be compared after the
  // program is reset.
  play.log.assign(eng::Log::Lines().begin(), eng::Log::Lines().end());
  play.scene = world.activeSceneName();
  play.stored = eng::PlayerPrefs::HasKey("Instruction");
  // The listener writes into play, and removing it keeps events from the world's teardown out of
  // the record.
  world.trace().SetListener({});
  return play;
}

struct PlayCase {
  const char* build;
  const char* script;
};

struct FillersInPlay : ::testing::TestWithParam<PlayCase> {};

}  // namespace

TEST_P(FillersInPlay, AScenePlaysTheSameWithFillerComponentsAsWithout) {
  const std::string script = ReadSource(GetParam().script);
  ASSERT_FALSE(script.empty()) << GetParam().script;
  const Play plain = PlayScript(GetParam().build, script, false);
  // Gives the second play a fresh start; log lines or a stored key left by the first would spoil
  // the comparison.
  eng::ResetProgram();
  const Play filled = PlayScript(GetParam().build, script, true);

  EXPECT_EQ(plain.scriptErrors, 0);
  EXPECT_EQ(filled.scriptErrors, 0);
  // If no host class were met, equal runs would say nothing about host operations, so at least one
  // is required.
  EXPECT_GT(filled.armedHosts, 0) << "host classes met on the way";
  EXPECT_TRUE(filled.fillersIntact);
  EXPECT_GT(plain.events.size(), 10u);
  EXPECT_EQ(filled.events, plain.events);
  EXPECT_EQ(filled.log, plain.log);
  EXPECT_EQ(filled.scene, plain.scene);
  EXPECT_FALSE(filled.stored);
}

// The build name becomes the test name. GoogleTest needs these to be unique and made of letters,
// digits or underscores, so a second script for the same build needs another naming scheme.
INSTANTIATE_TEST_SUITE_P(Builds, FillersInPlay,
                         ::testing::Values(PlayCase{"city", "playthrough/robot.txt"},
                                           PlayCase{"dog", "tests/scenes/scripts/dog_run_playthrough.txt"}),
                         [](const auto& info) { return std::string(info.param.build); });
