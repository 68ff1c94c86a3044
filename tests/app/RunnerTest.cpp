#include <gtest/gtest.h>

#include <sstream>

#include "app/Runner.h"
#include "app/Script.h"

namespace {
app::RunResult RunScript(const std::string& script, std::string* errText = nullptr) {
  app::RunnerOptions o;
  o.scriptText = script;
  o.memoryPrefs = true;
  o.printTrace = false;
  o.keepTrace = true;
  std::ostringstream out, err;
  app::RunResult r = app::RunGame(o, out, err);
  if (errText) *errText = err.str();
  return r;
}

bool HasLine(const app::RunResult& r, const std::string& fragment) {
  for (const auto& l : r.traceLines)
    if (l.find(fragment) != std::string::npos) return true;
  return false;
}
}  // namespace

TEST(Runner, DemoWalksIntoALevelAndBackAndQuits) {
  app::RunResult r = RunScript(app::DemoScript());
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.scenes, (std::vector<std::string>{"GameStart (0)", "MainMenu (1)", "MissionSelection (2)",
                                               "LevelSelection (3)", "Level2 (5)", "MainMenu (1)",
                                               "MissionSelection (2)", "LevelSelection (3)", "MissionSelection (2)",
                                               "MainMenu (1)"}));
  EXPECT_TRUE(HasLine(r, "object    paused on"));
  EXPECT_TRUE(HasLine(r, "object    success on"));
  EXPECT_TRUE(HasLine(r, "pref      Missio1_levelOpen = 3 (int)"));
  EXPECT_TRUE(HasLine(r, "ad        showInterstitial"));
  EXPECT_TRUE(HasLine(r, "quit"));
}

TEST(Runner, EveryBuildHasADemoThatRunsCleanly) {
  for (const char* build : {"dog", "screens"}) {
    SCOPED_TRACE(build);
    app::RunnerOptions o;
    o.build = build;
    o.memoryPrefs = true;
    o.printTrace = false;
    o.keepTrace = true;
    std::ostringstream out, err;
    app::RunResult r = app::RunGame(o, out, err);
    EXPECT_EQ(r.exitCode, 0) << err.str();
    EXPECT_TRUE(HasLine(r, "quit"));
  }
}

TEST(Runner, SameScriptSameTrace) {
  EXPECT_EQ(RunScript(app::DemoScript()).traceLines, RunScript(app::DemoScript()).traceLines);
}

TEST(Runner, BadLinesAreReportedWithTheirNumbers) {
  std::string err;
  app::RunResult r = RunScript("wait 0.1\npress NoSuchButton\nfly away\nwait nope\ncall Nobody.Thing\n", &err);
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.scriptErrors, 4);
  EXPECT_NE(err.find("script line 2: no active button named NoSuchButton"), std::string::npos);
  EXPECT_NE(err.find("script line 3: unknown command fly"), std::string::npos);
  EXPECT_NE(err.find("script line 4: wait takes a number of seconds"), std::string::npos);
  EXPECT_NE(err.find("script line 5: no active component of class Nobody"), std::string::npos);
}

TEST(Runner, ScriptParsingDropsCommentsAndBlanks) {
  auto lines = app::ParseScript("# header\n\n  wait 1   # inline\npress  Play\n");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].number, 3);
  EXPECT_EQ(lines[0].command, "wait");
  EXPECT_EQ(lines[1].args, std::vector<std::string>{"Play"});
}

TEST(Runner, OptionsAreCheckedAndWrittenAsJsonLines) {
  std::ostringstream err;
  app::RunnerOptions o;
  bool help = false;
  const char* bad[] = {"game", "--frame-time", "0"};
  EXPECT_FALSE(app::ParseArguments(3, (bad), o, help, err));
  const char* unknown[] = {"game", "--bogus"};
  EXPECT_FALSE(app::ParseArguments(2, (unknown), o, help, err));
  const char* good[] = {"game", "--build", "city", "--online", "--help"};
  EXPECT_TRUE(app::ParseArguments(5, (good), o, help, err));
  EXPECT_TRUE(help);
  EXPECT_TRUE(o.online);
}
