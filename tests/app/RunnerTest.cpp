/*
 * Plays short scripts through the game runner inside the test process and checks the exit code,
 * the error text, the trace lines and, where a test asks for one, the trace file. Most tests fill
 * in an app::RunnerOptions and pass it to RunWith, which silences printing, keeps the trace in
 * memory and hands back the RunResult; HasLine then searches that trace. Tests that need real
 * files put them in a TempDir, and fileLines reads a trace file back to compare it with the lines
 * in memory. The argument, help and script parsers are also called directly, without a run.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/Runner.h"
#include "app/Script.h"
#include "engine/core/World.h"

namespace {
// The options come by value, so the settings forced here don't reach the caller's copy and a test
// can reuse its own for a second run. errText is overwritten on each call, and is left empty by a
// run that reports nothing.
app::RunResult RunWith(app::RunnerOptions o, std::string* errText = nullptr) {
  // Without a preference file the store stays in memory, so no test picks up what another saved. A
  // test that names a file gets that file.
  if (o.prefsFile.empty()) o.memoryPrefs = true;
  o.printTrace = false;
  o.keepTrace = true;
  std::ostringstream out, err;
  app::RunResult r = app::RunGame(o, out, err);
  if (errText) *errText = err.str();
  return r;
}

app::RunResult RunScript(const std::string& script, std::string* errText = nullptr) {
  app::RunnerOptions o;
  o.scriptText = script;
  return RunWith(o, errText);
}

// A plain substring search, so the padding counts: the kind of a line fills ten columns, which is
// why callers write "pref" with six spaces after it and "object" with four.
bool HasLine(const app::RunResult& r, const std::string& fragment) {
  for (const auto& l : r.traceLines)
    if (l.find(fragment) != std::string::npos) return true;
  return false;
}
}  // namespace

TEST(Runner, DemoWalksIntoALevelAndBackAndQuits) {
  app::RunResult r = RunScript(app::DemoScript());
  EXPECT_EQ(r.exitCode, 0);
  // The whole list is compared, in order and with repeats, so a scene loaded once too often fails
  // as surely as a missing one.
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

// No script is set here, so each build has to find one of its own and reach a quit by itself.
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
  // Both runs share one process, so this fails on anything taken from the wall clock or an
  // unseeded random source, and also on state the first run leaves behind for the second.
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
  // The same options and help flag go through all three calls, so the last one must succeed after
  // two refusals.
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

namespace {

// A folder that lives as long as the object, emptied on entry and removed even when an ASSERT
// leaves the test early. The process id keeps test processes running side by side apart; within
// one process two live objects need different names. Don't copy one: the first copy destroyed
// deletes the folder for both.
struct TempDir {
  std::filesystem::path path;
  explicit TempDir(const std::string& name)
      : path(std::filesystem::temp_directory_path() / (name + "_" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
  }
  ~TempDir() { std::filesystem::remove_all(path); }
  std::string file(const std::string& name, const std::string& text) const {
    // Binary mode writes the bytes as given, which the size limit and byte order mark cases depend
    // on.
    std::ofstream(path / name, std::ios::binary) << text;
    return (path / name).string();
  }
};

// A file that can't be opened gives an empty list, so callers check for that before they index. A
// last line without a newline is counted too.
std::vector<std::string> fileLines(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<std::string> lines;
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  return lines;
}

// Ticks every frame, and traces in frame 10 how many lines the trace file holds by then.
class TraceFileReader : public eng::Component {
  ENG_COMPONENT_NO_OPS(TraceFileReader, eng::Component)
 public:
  // Static because the scene adds the component without arguments; it must be set before the run
  // starts.
  static inline std::string path;
  void Update() override {
    auto& world = eng::World::Get();
    // Frame 10 adds the count in place of its tick. The other frames add one line each, so the
    // expected count is known.
    if (world.clock().frame == 10)
      world.trace().Add("reader", std::to_string(fileLines(path).size()) + " lines");
    else
      world.trace().Add("tick", "");
  }
};

}  // namespace

TEST(Runner, CorruptSaveKeptAsideShowsInTheTraceAndItsFile) {
  TempDir dir("runner_corrupt");
  app::RunnerOptions o;
  o.prefsFile = dir.file("prefs.xml", "<<< not a preference store");
  o.traceFile = (dir.path / "trace.jsonl").string();
  o.scriptText = "quit\n";
  app::RunResult r = RunWith(o);
  EXPECT_EQ(r.exitCode, 0);
  ASSERT_FALSE(r.traceLines.empty());
  // The store is opened before the first scene, so its message has to survive until the trace
  // exists and come first there, in memory and in the file alike.
  EXPECT_NE(r.traceLines[0].find("prefs.xml is corrupt"), std::string::npos) << r.traceLines[0];
  EXPECT_NE(r.traceLines[0].find("kept as"), std::string::npos) << r.traceLines[0];
  auto json = fileLines(o.traceFile);
  ASSERT_FALSE(json.empty());
  EXPECT_EQ(nlohmann::json::parse(json[0])["kind"], "log");
  EXPECT_TRUE(std::filesystem::exists(o.prefsFile + ".corrupt"));
}

TEST(Runner, TraceFileIsValidUtf8AndCompleteWhateverTheScriptHolds) {
  TempDir dir("runner_utf8");
  app::RunnerOptions o;
  o.traceFile = (dir.path / "trace.jsonl").string();
  // Stray bytes, a sequence cut short, a quote with a backslash, and a valid two-byte letter. Each
  // line names something that doesn't exist, so its text is echoed into the trace.
  o.scriptText = "press \xff\xfe\ncall Caf\xc3.x\nhold \xe2\x82 down\nhold \"quote\\back down\npress Z\xc3\xa9\n";
  app::RunResult r = RunWith(o);
  EXPECT_EQ(r.scriptErrors, 5);
  auto lines = fileLines(o.traceFile);
  ASSERT_EQ(lines.size(), r.traceLines.size());
  std::vector<std::string> scriptTexts;
  for (const auto& l : lines) {
    nlohmann::json j;
    ASSERT_NO_THROW(j = nlohmann::json::parse(l)) << l;  // the parser refuses invalid UTF-8
    if (j["kind"] == "script") scriptTexts.push_back(j["text"]);
  }
  ASSERT_EQ(scriptTexts.size(), 5u);
  // Each invalid byte becomes its own replacement character, so \xff\xfe gives two, while the
  // valid letter in the last line passes unchanged.
  EXPECT_EQ(scriptTexts[0], "script line 1: no active button named \xEF\xBF\xBD\xEF\xBF\xBD");
  EXPECT_EQ(scriptTexts[3], "script line 4: no active object named \"quote\\back");
  EXPECT_EQ(scriptTexts[4], "script line 5: no active button named Z\xc3\xa9");
}

TEST(Runner, TraceFileIsWrittenFrameByFrame) {
  TempDir dir("runner_stream");
  app::RunnerOptions o;
  o.traceFile = TraceFileReader::path = (dir.path / "trace.jsonl").string();
  o.customBuild.scenes.push_back({"Only", [](eng::World& w) {
                                    w.CreateObject("Reader").AddComponent<TraceFileReader>();
                                  }});
  // Twenty frames carry the run past frame 10, where the reader counts.
  o.scriptText = "frames 20\n";
  app::RunResult r = RunWith(o);
  size_t before = 0;
  for (const auto& l : r.traceLines)
    if (std::stoi(l.substr(7, 5)) < 10) ++before;
  EXPECT_TRUE(HasLine(r, "reader    " + std::to_string(before) + " lines")) << before;
  EXPECT_EQ(before, 10u);  // the scene and nine ticks
}

TEST(Runner, ScriptFilesAreCheckedBeforeTheRun) {
  TempDir dir("runner_files");
  const struct {
    std::string file;
    int exitCode;
    const char* message;
  } cases[] = {
      {dir.path.string(), 2, "is a directory"},
      {(dir.path / "missing.txt").string(), 2, "no script file"},
      {dir.file("big.txt", std::string(app::kMaxScriptBytes + 1, '\n')), 2, "is larger than 1 MiB"},
      {dir.file("bom.txt", "\xEF\xBB\xBFwait 0.1\nquit\n"), 0, ""},
      {dir.file("full.txt", std::string(app::kMaxScriptBytes - 5, '\n') + "quit\n"), 0, ""},
  };
  // The sizes test both sides of the limit: one byte over is refused, and newlines plus the five
  // bytes of "quit\n" that fill it exactly still run. An empty message is found in any text, so
  // the good cases check only the exit code and the quit.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    app::RunnerOptions o;
    o.scriptFile = c.file;
    std::string err;
    app::RunResult r = RunWith(o, &err);
    EXPECT_EQ(r.exitCode, c.exitCode) << err;
    EXPECT_NE(err.find(c.message), std::string::npos) << err;
    if (c.exitCode == 0) {
      EXPECT_TRUE(HasLine(r, "quit"));
    }
  }
}

TEST(Runner, TraceFileThatCannotBeWrittenFailsTheRun) {
  app::RunnerOptions o;
  o.scriptText = "quit\n";
  std::string err;
  // This device opens normally and fails on writing, so the error shows only once the data is
  // flushed. The path below fails already at opening.
  o.traceFile = "/dev/full";
  EXPECT_EQ(RunWith(o, &err).exitCode, 2);
  EXPECT_NE(err.find("could not write all of trace /dev/full"), std::string::npos) << err;
  o.traceFile = "/nonexistent-folder/trace.jsonl";
  EXPECT_EQ(RunWith(o, &err).exitCode, 2);
  EXPECT_NE(err.find("cannot write trace"), std::string::npos) << err;
}

TEST(Runner, OneLineMayNotAskTooMuch) {
  // Each row trips one limit alone: 3601 s at 1/60 is about 216,000 frames, well under the
  // million, while 200 s at 0.0001 is 2,000,000 frames though far below 3600 s.
  const struct {
    float frameTime;
    const char* line;
    const char* why;
  } cases[] = {
      {1 / 60.f, "frames 1000001", "a line may ask at most 1000000 frames"},
      {1 / 60.f, "wait 3601", "wait is limited to 3600 s"},
      {0.0001f, "wait 200", "wait 200 at this frame time: a line may ask at most 1000000 frames"},
      {1 / 60.f, "frames -1", "frames takes a whole number"},
      {1 / 60.f, "wait -1", "wait takes a number of seconds"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    app::RunnerOptions o;
    o.frameTime = c.frameTime;
    o.scriptText = std::string(c.line) + "\nquit\n";
    std::string err;
    app::RunResult r = RunWith(o, &err);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(err.find(std::string("script line 1: ") + c.why), std::string::npos) << err;
    EXPECT_TRUE(HasLine(r, "[frame     2")) << "nothing ran past the quit";
    EXPECT_FALSE(HasLine(r, "[frame     3"));
  }
}

TEST(Runner, CommandLineOptionsTable) {
  const struct {
    std::vector<const char*> args;
    bool ok;
    const char* message;
  } cases[] = {
      {{"--frame-time", "0.0001"}, true, ""},
      {{"--frame-time", "1"}, true, ""},
      {{"--frame-time", "0.00009"}, false, "--frame-time: takes seconds from 0.0001 to 1"},
      {{"--frame-time", "1.5"}, false, "--frame-time: takes seconds from 0.0001 to 1"},
      {{"--frame-time", "nan"}, false, "--frame-time: takes seconds from 0.0001 to 1"},
      {{"--frame-time", "1/60"}, false, "--frame-time: takes seconds from 0.0001 to 1"},
      {{"--frame-time"}, false, "--frame-time"},
      {{"--script"}, false, "--script"},
      {{"--bogus"}, false, "--bogus"},
      {{"extra"}, false, "extra"},
  };
  for (const auto& c : cases) {
    std::vector<const char*> argv{"game"};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    SCOPED_TRACE(argv.back());
    app::RunnerOptions o;
    bool help = false;
    std::ostringstream err;
    EXPECT_EQ(app::ParseArguments(static_cast<int>(argv.size()), argv.data(), o, help, err), c.ok);
    EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
  }
  const char* all[] = {"game", "--script", "s.txt", "--trace", "t.jsonl", "--build", "dog", "--frame-time", "0.02",
                       "--prefs", "p.xml", "--data", "d", "--online", "--real-time"};
  app::RunnerOptions o;
  // Starts as true so that the parser has to clear it when --help is not given.
  bool help = true;
  std::ostringstream err;
  ASSERT_TRUE(app::ParseArguments(15, all, o, help, err)) << err.str();
  EXPECT_FALSE(help);
  // Joined in this order, a value stored in the wrong field changes the string.
  EXPECT_EQ(o.scriptFile + o.traceFile + o.build + o.prefsFile + o.dataDir, "s.txtt.jsonldogp.xmld");
  EXPECT_FLOAT_EQ(o.frameTime, 0.02f);
  EXPECT_TRUE(o.online);
  EXPECT_TRUE(o.realTime);
  std::ostringstream help_text;
  app::PrintHelp(help_text);
  for (const char* word : {"--script FILE", "--frame-time SECONDS", "--online", "touchdown ID X Y", "hold OBJECT",
                           "drag OBJECT DX DY", "joystick NAME release", "city, dog, screens"})
    EXPECT_NE(help_text.str().find(word), std::string::npos) << word;
}

TEST(Runner, RealTimePacesEveryFrameOffline) {
  app::RunnerOptions o;
  o.scriptText = "frames 5\n";
  // The shortest frame time allowed, so pacing six frames adds less than a millisecond of waiting.
  o.frameTime = 0.0001f;
  EXPECT_EQ(RunWith(o).pacedFrames, 0u);
  o.realTime = true;
  EXPECT_EQ(RunWith(o).pacedFrames, 6u);  // the first frame and five more
}

TEST(Runner, SameScriptSameTraceFile) {
  TempDir dir("runner_same");
  app::RunnerOptions o;
  o.scriptText = app::DemoScript();
  o.traceFile = (dir.path / "one.jsonl").string();
  RunWith(o);
  o.traceFile = (dir.path / "two.jsonl").string();
  RunWith(o);
  const auto one = fileLines((dir.path / "one.jsonl").string());
  // Guards the comparison below, which two missing or empty files would also pass.
  EXPECT_GT(one.size(), 100u);
  EXPECT_EQ(one, fileLines(o.traceFile));
}
