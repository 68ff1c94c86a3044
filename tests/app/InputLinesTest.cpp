// The runner's input lines on a small build: held touches, the pointer on a
// UI object's triggers, joysticks and scene loads, read back from the trace.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

#include "app/Runner.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/Joystick.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/RectTransform.h"

namespace {

// %g drops trailing zeros, so whole coordinates read as "(100, 200)" in the expected lines.
std::string point(eng::Vector2 p) {
  char buf[48];
  std::snprintf(buf, sizeof buf, "(%g, %g)", p.x, p.y);
  return buf;
}

// Traces the touches and the primary pointer's edges of every frame that has any.
class TouchProbe : public eng::Component {
  ENG_COMPONENT_NO_OPS(TouchProbe, eng::Component)
 public:
  // Builds one line for the whole frame, touches first and pointer edges last, such as "1 Began
  // (100, 200) | pointer down". Frames without a touch or an edge add nothing, so idle frames
  // don't appear in the expected lists.
  void Update() override {
    auto& in = eng::World::Get().input();
    // The phase's numeric value is the index, so the names must stand in the order of
    // eng::TouchPhase.
    static const char* const kPhases[] = {"Began", "Moved", "Stationary", "Ended", "Canceled"};
    std::string line;
    for (int i = 0; i < in.touchCount(); ++i) {
      const eng::Touch& t = in.GetTouch(i);
      line += (line.empty() ? "" : " ") + std::to_string(t.fingerId) + " " + kPhases[static_cast<int>(t.phase)] +
              " " + point(t.position);
      if (t.phase == eng::TouchPhase::Moved) line += " by " + point(t.deltaPosition);
    }
    if (in.GetMouseButtonDown(0)) line += " | pointer down";
    if (in.GetMouseButtonUp(0)) line += " | pointer up";
    if (!line.empty()) eng::World::Get().trace().Add("touches", line);
  }
};

// Traces the named axes whenever one changes.
class AxisProbe : public eng::Component {
  ENG_COMPONENT_NO_OPS(AxisProbe, eng::Component)
 public:
  // Both start at 0, so axes at rest leave no line when the scene begins.
  float mouseY = 0, horizontal = 0;
  void Update() override {
    const float y = eng::Input::GetAxis("Mouse Y"), h = eng::Input::GetAxis("Horizontal");
    // Either axis changing gives a line with both values. Two changes within one frame therefore
    // share one line.
    if (y == mouseY && h == horizontal) return;
    mouseY = y;
    horizontal = h;
    char buf[64];
    std::snprintf(buf, sizeof buf, "Mouse Y %g, Horizontal %g", y, h);
    eng::World::Get().trace().Add("axes", buf);
  }
};

// Traces the accelerometer whenever it changes.
class TiltProbe : public eng::Component {
  ENG_COMPONENT_NO_OPS(TiltProbe, eng::Component)
 public:
  eng::Vector3 last;
  void Update() override {
    const eng::Vector3 a = eng::Input::acceleration();
    if (a == last) return;
    last = a;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%g %g %g", a.x, a.y, a.z);
    eng::World::Get().trace().Add("tilt", buf);
  }
};

// Asks for the scene at `index` in every Update.
class Loader : public eng::Component {
  ENG_COMPONENT_NO_OPS(Loader, eng::Component)
 public:
  // buildPad doesn't use this component. The load test sets the index to a scene other than the
  // one its script asks for, so that the two requests compete.
  int index = 0;
  void Update() override { eng::World::Get().RequestLoad(index); }
};

void addTrigger(eng::World& w, const char* name, eng::Vector2 at) {
  eng::GameObject& o = w.CreateObject(name);
  auto* rect = o.AddComponent<eng::RectTransform>();
  // With both anchors at the origin the anchored position is the position the events report, such
  // as (200, 100) for the pedal.
  rect->anchorMin = rect->anchorMax = {0, 0};
  rect->anchoredPosition = at;
  auto* trigger = o.AddComponent<eng::EventTrigger>();
  // The listeners outlive this call, so each keeps its own copy of the name. The event words are
  // string literals, and for them a pointer is enough.
  const std::string n = name;
  auto trace = [n](const char* what) {
    return [n, what](const eng::PointerEventData& d) {
      std::string text = n + " " + what + " at " + point(d.position);
      // Down and up events have no movement and so get no "by" part; drag steps do.
      if (d.delta.x != 0 || d.delta.y != 0) text += " by " + point(d.delta);
      eng::World::Get().trace().Add("pointer", text);
    };
  };
  trigger->trigger(eng::EventTriggerType::PointerDown).AddListener(trace("down"));
  trigger->trigger(eng::EventTriggerType::Drag).AddListener(trace("drag"));
  trigger->trigger(eng::EventTriggerType::PointerUp).AddListener(trace("up"));
}

// Each object stands for a case of the hold and drag lines: the pedal works, the lever has a
// trigger that is switched off, and Plain has none at all.
void buildPad(eng::World& w) {
  w.CreateObject("Probe").AddComponent<TouchProbe>();
  w.Find("Probe")->AddComponent<AxisProbe>();
  w.Find("Probe")->AddComponent<TiltProbe>();
  addTrigger(w, "Pedal", {200, 100});
  addTrigger(w, "Lever", {600, 100});
  w.Find("Lever")->GetComponent<eng::EventTrigger>()->setEnabled(false);
  w.CreateObject("Plain");
  // Script lines address the joystick by its own name, Move, and not by that of its object, Stick.
  w.CreateObject("Stick").AddComponent<eng::Joystick>()->joystickName = "Move";
  auto& events = w.System<eng::JoystickEvents>();
  events.Subscribe(eng::JoystickEventKind::Move, [](const eng::JoystickMove& m) {
    eng::World::Get().trace().Add("joystick", std::string(m.joystickName) + " move " + point(m.axis));
  });
  events.Subscribe(eng::JoystickEventKind::MoveEnd, [](const eng::JoystickMove& m) {
    eng::World::Get().trace().Add("joystick", std::string(m.joystickName) + " end " + point(m.axis));
  });
}

struct Played {
  app::RunResult result;
  std::string err;
  // Trace lines of one kind, without their frame and time heads.
  std::vector<std::string> texts(const std::string& kind) const {
    std::vector<std::string> out;
    // A trace line has its frame and time in brackets, then the kind and the text. Searching with
    // the closing bracket keeps a kind's name inside some other text from matching.
    const std::string tag = "] " + kind + " ";
    for (const auto& l : result.traceLines)
      if (auto at = l.find(tag); at != std::string::npos) {
        std::string text = l.substr(at + tag.size());
        // The kind is padded to a column, so the blanks before the text vary and are skipped.
        out.push_back(text.substr(text.find_first_not_of(' ')));
      }
    return out;
  }
};

// Runs a script through the real runner, with preferences in memory and the trace kept instead of
// printed. Leaving out the build passes an empty one, which makes the runner use the game's own
// scenes.
Played play(const std::string& script, eng::Build build = {}) {
  app::RunnerOptions o;
  o.scriptText = script;
  o.customBuild = std::move(build);
  o.memoryPrefs = true;
  o.printTrace = false;
  o.keepTrace = true;
  std::ostringstream out, err;
  // Braced initialisers are evaluated from left to right, so the run has finished before its error
  // text is copied. As arguments in parentheses of an ordinary call the order would not be fixed.
  Played r{app::RunGame(o, out, err), err.str()};
  return r;
}

eng::Build padBuild() {
  eng::Build b;
  b.name = "pad";
  // The order gives the indices used by the load lines: Pad is 0 and Other 1. A scene added by a
  // test becomes 2.
  b.scenes.push_back({"Pad", buildPad});
  b.scenes.push_back({"Other", [](eng::World& w) { w.CreateObject("Other"); }});
  return b;
}

}  // namespace

// Each touch line takes a frame, during which the other held touch reads Stationary. Touch 1 was
// first down and so drives the pointer: its end gives the pointer up, while touch 2 begins and
// ends without an edge. The plain touch line uses id 0 and takes two frames.
TEST(InputLines, TouchesHeldByIdBeginMoveStayAndEnd) {
  Played r = play(
      "touchdown 1 100 200\n"
      "touchdown 2 300 400\n"
      "touchmove 1 110 190\n"
      "touchup 1\n"
      "touchup 2\n"
      "frames 2\n"
      "touch 5 6\n",
      padBuild());
  EXPECT_EQ(r.result.exitCode, 0) << r.err;
  EXPECT_EQ(r.texts("touches"), (std::vector<std::string>{
                                    "1 Began (100, 200) | pointer down",
                                    "1 Stationary (100, 200) 2 Began (300, 400)",
                                    "1 Moved (110, 190) by (10, -10) 2 Stationary (300, 400)",
                                    "1 Ended (110, 190) 2 Stationary (300, 400) | pointer up",
                                    "2 Ended (300, 400)",
                                    "0 Began (5, 6) | pointer down",
                                    "0 Ended (5, 6) | pointer up",
                                }));
}

TEST(InputLines, TouchLinesThatCannotBeDoneAreReported) {
  const struct {
    const char* line;
    const char* why;
  } cases[] = {
      {"touchup 3", "touch 3 is not down"},
      {"touchmove 3 1 1", "touch 3 is not down"},
      {"touchdown 1 5 5", "touch 1 is already down"},
      {"touchdown 10 5 5", "touch ids are 0 to 9"},
      {"touchdown 1 x 5", "touchdown takes ID X Y"},
      {"touchup", "touchup takes ID"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    Played r = play(std::string("touchdown 1 0 0\n") + c.line + "\n", padBuild());
    EXPECT_EQ(r.result.exitCode, 1);
    EXPECT_NE(r.err.find(std::string("script line 2: ") + c.why), std::string::npos) << r.err;
  }
  // Plain touches and swipes both use touch 0, so holding it blocks each of them and gives two
  // errors.
  Played held = play("touchdown 0 1 1\ntouch 2 2\nswipe left\n", padBuild());
  EXPECT_EQ(held.result.scriptErrors, 2);
  EXPECT_NE(held.err.find("script line 2: touch 0 is held"), std::string::npos) << held.err;
}

TEST(InputLines, HoldAndDragGoThroughTheObjectsPointerTriggers) {
  Played r = play("hold Pedal down\nframes 3\nhold Pedal up\ndrag Pedal 40 -20\n", padBuild());
  EXPECT_EQ(r.result.exitCode, 0) << r.err;
  // The drag of (40, -20) is split into four steps of (10, -5), with down before them and up at
  // the final point.
  EXPECT_EQ(r.texts("pointer"), (std::vector<std::string>{
                                    "Pedal down at (200, 100)",
                                    "Pedal up at (200, 100)",
                                    "Pedal down at (200, 100)",
                                    "Pedal drag at (210, 95) by (10, -5)",
                                    "Pedal drag at (220, 90) by (10, -5)",
                                    "Pedal drag at (230, 85) by (10, -5)",
                                    "Pedal drag at (240, 80) by (10, -5)",
                                    "Pedal up at (240, 80)",
                                }));
  // Held for the line's frame and three more; a drag takes six frames.
  std::vector<std::string> frames;
  for (const auto& l : r.result.traceLines)
    if (l.find("] pointer") != std::string::npos) frames.push_back(l.substr(7, 5));
  // The hold takes frame 1 and the three idle frames are 2 to 4, so the release falls on 5. The
  // drag then runs from 6 to 11: down, four steps, up.
  EXPECT_EQ(frames, (std::vector<std::string>{"    1", "    5", "    6", "    7", "    8", "    9", "   10",
                                              "   11"}));
}

TEST(InputLines, HoldLinesThatCannotBeDoneAreReported) {
  const struct {
    const char* script;
    const char* why;
  } cases[] = {
      {"hold Pedal up", "Pedal is not held"},
      {"hold Pedal down\nhold Pedal down", "Pedal is already held"},
      {"hold Nobody down", "no active object named Nobody"},
      {"hold Plain down", "Plain has no pointer-event trigger"},
      {"hold Lever down", "Lever does not take pointer events"},
      {"drag Lever 1 1", "Lever does not take pointer events"},
      {"drag Pedal 1", "drag takes OBJECT DX DY"},
      {"hold Pedal sideways", "hold takes OBJECT down|up"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    Played r = play(c.script, padBuild());
    // In the case with two lines the first hold succeeds, so one error is expected there as well.
    EXPECT_EQ(r.result.scriptErrors, 1);
    EXPECT_NE(r.err.find(c.why), std::string::npos) << r.err;
  }
  // Let go of an object that went away while held: nothing to send, no error.
  Played gone = play("hold Pedal down\nload Other\nhold Pedal up\n", padBuild());
  EXPECT_EQ(gone.result.exitCode, 0) << gone.err;
  EXPECT_EQ(gone.texts("pointer"), std::vector<std::string>{"Pedal down at (200, 100)"});
}

TEST(InputLines, JoystickHeldRaisesMovesAndReleasedOneEnd) {
  // A held stick raises a move on each frame: one for its own line and two for the idle frames,
  // with -2 limited to -1. The release raises a single end at (0, 0), and the three frames after
  // it add nothing.
  Played r = play("joystick Move 0.5 -2\nframes 2\njoystick Move 1 0\njoystick Move release\nframes 3\n", padBuild());
  EXPECT_EQ(r.result.exitCode, 0) << r.err;
  EXPECT_EQ(r.texts("joystick"), (std::vector<std::string>{"Move move (0.5, -1)", "Move move (0.5, -1)",
                                                           "Move move (0.5, -1)", "Move move (1, 0)",
                                                           "Move end (0, 0)"}));
  Played bad = play("joystick Turn 0 0\njoystick Move release\njoystick Move 1\n", padBuild());
  EXPECT_EQ(bad.result.scriptErrors, 3);
  EXPECT_NE(bad.err.find("script line 1: no active joystick named Turn"), std::string::npos) << bad.err;
  EXPECT_NE(bad.err.find("script line 2: joystick Move is not held"), std::string::npos) << bad.err;
  EXPECT_NE(bad.err.find("script line 3: joystick takes NAME X Y or NAME release"), std::string::npos) << bad.err;
}

TEST(InputLines, AxisNamesMayHaveSpaces) {
  // The last word is the value and all before it the name, with repeated blanks treated as one.
  // Axis lines take no frame of their own: the last two are seen together in the next frame, as a
  // single trace line.
  Played r = play("axis Mouse Y 0.1\nframes 1\naxis Horizontal -1\naxis Mouse  Y 0\nframes 1\n", padBuild());
  EXPECT_EQ(r.result.exitCode, 0) << r.err;
  EXPECT_EQ(r.texts("axes"), (std::vector<std::string>{"Mouse Y 0.1, Horizontal 0", "Mouse Y 0, Horizontal -1"}));
  // The first line ends in Y, which is no number, and the second has a value but no name.
  Played bad = play("axis Mouse Y\naxis 0.5\n", padBuild());
  EXPECT_EQ(bad.result.scriptErrors, 2);
  EXPECT_NE(bad.err.find("script line 1: axis takes NAME VALUE"), std::string::npos) << bad.err;
  EXPECT_NE(bad.err.find("script line 2: axis takes NAME VALUE"), std::string::npos) << bad.err;
}

TEST(InputLines, TiltOverTimeRampsTheAccelerometerFrameByFrame) {
  // At 1/60 s frames: 0.05 s is three frames; the script goes on meanwhile.
  Played r = play("tilt 0.5 0 0\nframes 1\ntilt 0.8 -0.3 0 over 0.05\nframes 5\ntilt 0 0 -1 over 1\nframes 1\n"
                  "tilt 0 0 0\nframes 2\n",
                  padBuild());
  EXPECT_EQ(r.result.exitCode, 0) << r.err;
  const std::vector<std::string> seen = r.texts("tilt");
  // One line for the plain tilt, three for the first ramp, one for the second and one for the
  // final tilt. Frames in which the reading stays the same add none.
  ASSERT_EQ(seen.size(), 6u);
  EXPECT_EQ(seen[0], "0.5 0 0");
  // Three frames from (0.5, 0) to (0.8, -0.3) give a step of 0.1 and -0.1 each.
  EXPECT_EQ(seen[1], "0.6 -0.1 0");
  EXPECT_EQ(seen[2], "0.7 -0.2 0");
  EXPECT_EQ(seen[3], "0.8 -0.3 0") << "the end on the ramp's last frame, then it stays";
  // One second is 60 frames, so the first step goes from 0.8 to 0.8 - 0.8 / 60, about 0.7867. Only
  // the leading digits of the first value are compared.
  EXPECT_EQ(seen[4].substr(0, 5), "0.786") << "a new ramp starts from the reading";
  EXPECT_EQ(seen[5], "0 0 0") << "a plain tilt stops a ramp under way";
  Played bad = play("tilt 1 0 0 over\ntilt 1 0 0 during 2\ntilt 1 0 0 over -1\n", padBuild());
  EXPECT_EQ(bad.result.scriptErrors, 3);
  EXPECT_NE(bad.err.find("script line 1: tilt takes X Y Z [over SECONDS]"), std::string::npos) << bad.err;
  EXPECT_NE(bad.err.find("script line 2: tilt takes X Y Z [over SECONDS]"), std::string::npos) << bad.err;
  EXPECT_NE(bad.err.find("script line 3: tilt over takes a number of seconds"), std::string::npos) << bad.err;
}

TEST(InputLines, LoadThatCannotBeDoneIsReported) {
  // The start-up scene has had its first frame (and gone on to the menu) before line 1.
  Played city = play("load Level1\n");
  EXPECT_EQ(city.result.exitCode, 0) << city.err;
  // The two scenes before Level1 are entered without any script line; the number in brackets is
  // the scene's index in the game's build.
  EXPECT_EQ(city.result.scenes, (std::vector<std::string>{"GameStart (0)", "MainMenu (1)", "Level1 (4)"}));

  eng::Build b = padBuild();
  b.scenes.push_back({"Pushy", [](eng::World& w) { w.CreateObject("Loader").AddComponent<Loader>()->index = 1; }});
  Played r = play("load Pushy\nload 0\nload Nowhere\nload 3\nload -1\n", b);
  EXPECT_EQ(r.result.exitCode, 1);
  EXPECT_EQ(r.result.scriptErrors, 4);
  EXPECT_NE(r.err.find("script line 2: load 0 was overridden by the scene's own load of Other (1)"),
            std::string::npos)
      << r.err;
  EXPECT_NE(r.err.find("script line 3: no scene Nowhere in the build"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("script line 4: no scene 3 in the build"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("script line 5: no scene -1 in the build"), std::string::npos) << r.err;
}
