/*
 * Drives a World with queued input and reads the result through the static Input calls, both from
 * the tests and from small components that run inside the frames. Queued input takes effect in the
 * next RunFrame, so each test queues first, runs a frame and then checks. The main concern is how
 * long an edge lasts: one frame for updates, and one physics step for fixed updates, even when a
 * frame has several steps or none.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Cursor.h"
#include "engine/input/Input.h"

namespace {
// Counts in how many physics steps and updates of a frame the Back key's
// down edge was seen.
struct EdgeWatcher : eng::Component {
  ENG_COMPONENT_NO_OPS(EdgeWatcher, eng::Component)
  int fixedSeen = 0, updateSeen = 0, held = 0;
  // The bool adds 1 for each step that sees the edge, so a frame of three steps would count 3 if
  // the edge were not used up by the first.
  void FixedUpdate() override { fixedSeen += eng::Input::GetKeyDown(eng::kBackKey); }
  void Update() override {
    updateSeen += eng::Input::GetKeyDown(eng::kBackKey);
    held += eng::Input::GetKey(eng::kBackKey);
  }
};
}  // namespace

TEST(InputState, EdgesLastOneFrameAndReachOnePhysicsStep) {
  eng::World w;
  auto* e = w.CreateObject("e").AddComponent<EdgeWatcher>();
  // An empty frame first, so the watcher has started before any input is queued.
  w.RunFrame(0.0f);
  w.input().QueueKeyPress("Escape");
  EXPECT_FALSE(w.input().GetKeyDown("Escape")) << "queued input waits for the next frame";
  w.RunFrame(0.06f);  // three physics steps
  EXPECT_EQ(e->fixedSeen, 1);
  EXPECT_EQ(e->updateSeen, 1);
  // The press was already counted once in the frame above. If it lasted longer or repeated, these
  // three frames would raise the counts past 1.
  w.RunFrames(3, 0.02f);
  EXPECT_EQ(e->updateSeen, 1);
  EXPECT_EQ(e->held, 1) << "a press is released in the frame after";
}

TEST(InputState, TapsDriveTouchesAndThePrimaryPointer) {
  eng::World w;
  // A tap spans two frames, Began then Ended, and the touch is gone in the third. The primary
  // pointer is held in the Began frame only.
  w.input().QueueTap({100, 200});
  w.RunFrame(0.02f);
  ASSERT_EQ(eng::Input::touchCount(), 1);
  EXPECT_EQ(eng::Input::GetTouch(0).phase, eng::TouchPhase::Began);
  EXPECT_TRUE(eng::Input::GetMouseButton(0));
  EXPECT_FLOAT_EQ(eng::Input::mousePosition().y, 200);
  // With one touch the only valid index is 0; an index past the end throws instead of giving an
  // empty touch.
  EXPECT_THROW(eng::Input::GetTouch(1), eng::MissingReference);
  w.RunFrame(0.02f);
  EXPECT_EQ(eng::Input::GetTouch(0).phase, eng::TouchPhase::Ended);
  EXPECT_FALSE(eng::Input::GetMouseButton(0));
  w.RunFrame(0.02f);
  EXPECT_EQ(eng::Input::touchCount(), 0);
}

namespace {

// One pressable thing, as the driver presses it and game code reads it.
// A touch has to be kept on the screen in the frames between.
struct Source {
  const char* name;
  void (*press)(eng::InputState&, bool down);
  // Called in frames where the source is held but nothing else is queued for it. Keys and buttons
  // stay down by themselves, so theirs do nothing.
  void (*keep)(eng::InputState&);
  bool (*held)();
  bool (*down)();
  bool (*up)();
};
// Each entry adapts one kind of input to the same five calls, so that one table of timing cases
// can run against them all.
const Source kSources[] = {
    {"key", [](eng::InputState& in, bool d) { d ? in.QueueKeyDown("Space") : in.QueueKeyUp("Space"); },
     [](eng::InputState&) {}, [] { return eng::Input::GetKey("Space"); }, [] { return eng::Input::GetKeyDown("Space"); },
     [] { return eng::Input::GetKeyUp("Space"); }},
    {"button", [](eng::InputState& in, bool d) { in.QueueButton("Fire1", d); },
     [](eng::InputState&) {}, [] { return eng::Input::GetButton("Fire1"); }, [] { return eng::Input::GetButtonDown("Fire1"); },
     [] { return eng::Input::GetButtonUp("Fire1"); }},
    {"secondary pointer", [](eng::InputState& in, bool d) { in.QueueMouseButton(1, d); },
     [](eng::InputState&) {}, [] { return eng::Input::GetMouseButton(1); }, [] { return eng::Input::GetMouseButtonDown(1); },
     [] { return eng::Input::GetMouseButtonUp(1); }},
    {"primary pointer",
     [](eng::InputState& in, bool d) {
       in.QueueTouchFrames({{eng::Touch{0, {5, 5}, {}, d ? eng::TouchPhase::Began : eng::TouchPhase::Ended}}});
     },
     [](eng::InputState& in) { in.QueueTouchFrames({{eng::Touch{0, {5, 5}, {}, eng::TouchPhase::Stationary}}}); },
     [] { return eng::Input::GetMouseButton(0); }, [] { return eng::Input::GetMouseButtonDown(0); },
     [] { return eng::Input::GetMouseButtonUp(0); }},
};

// Writes one letter per physics step and per update: D down edge, U up edge,
// B both, - neither; frames are split by '|'.
struct StepWatcher : eng::Component {
  ENG_COMPONENT_NO_OPS(StepWatcher, eng::Component)
  const Source* source = nullptr;
  std::string steps, updates;
  // Shared by both callbacks, so steps and updates are written in the same letters and can be
  // compared directly.
  static char Mark(const Source& s) {
    const bool d = s.down(), u = s.up();
    return d && u ? 'B' : d ? 'D' : u ? 'U' : '-';
  }
  void FixedUpdate() override { steps += Mark(*source); }
  void Update() override {
    updates += Mark(*source);
    // Written after the frame's steps have run, so the bar closes the frame: "D-|" is a frame of
    // two steps, and a lone "|" is a frame with no step.
    steps += '|';
  }
};

}  // namespace

TEST(InputState, EdgesInPhysicsStepsAreThoseSinceThePreviousStep) {
  struct Case {
    const char* what;
    std::vector<float> dts;  // frame times; fixed step 0.02
    std::vector<int> downBefore, upBefore;  // frame indexes the driver acts before
    const char* steps;
    const char* updates;
  };
  // With a step of 0.02, the second case runs frames of 0.01, 0.01 and 0.02. Frame 0 has no step,
  // so its update sees D while the steps string gets only a bar. Frame 1 completes 0.02 and its
  // step sees the D that its own update no longer does. In the last two cases both edges fall
  // before the first step, which therefore reads B, while the updates see D and U in separate
  // frames.
  const Case cases[] = {
      {"two steps see it in the first only", {0.04f, 0.04f}, {0}, {1}, "D-|U-|", "DU"},
      {"a frame with no step hands it to the next step", {0.01f, 0.01f, 0.02f}, {0}, {2}, "|D|U|", "D-U"},
      {"press and release between steps", {0.01f, 0.005f, 0.005f, 0.02f}, {0}, {1}, "||B|-|", "DU--"},
      {"stopped time holds it for the first step", {0.0f, 0.0f, 0.02f, 0.02f}, {0}, {1}, "||B|-|", "DU--"},
  };
  for (const Source& source : kSources) {
    for (const Case& c : cases) {
      // A new world for each pairing, so no held input or leftover step time passes from one case
      // to the next.
      eng::World w;
      auto* watcher = w.CreateObject("watcher").AddComponent<StepWatcher>();
      watcher->source = &source;
      w.RunFrame(0.0f);  // start
      // Drops what the starting frame wrote, so the strings begin at frame 0 of the case.
      watcher->steps.clear();
      watcher->updates.clear();
      bool held = false;
      for (size_t f = 0; f < c.dts.size(); ++f) {
        // Tells a frame with a press or release from one in between; only the latter needs the
        // keep call.
        bool acted = false;
        for (int i : c.downBefore)
          if (static_cast<size_t>(i) == f) source.press(w.input(), held = acted = true);
        for (int i : c.upBefore)
          if (static_cast<size_t>(i) == f) source.press(w.input(), held = false), acted = true;
        // Skipped when the source was pressed or released in this frame, since a touch would then
        // get a second queued frame that plays one frame late.
        if (held && !acted) source.keep(w.input());
        w.RunFrame(c.dts[f]);
        // The held state follows the driver frame by frame, whether or not a physics step ran.
        EXPECT_EQ(source.held(), held) << source.name << ": " << c.what << " frame " << f;
      }
      EXPECT_EQ(watcher->steps, c.steps) << source.name << ": " << c.what;
      EXPECT_EQ(watcher->updates, c.updates) << source.name << ": " << c.what;
    }
  }
}

namespace {
// Locks and hides the cursor on a press of either pointer button; Escape
// locks and shows it.
struct CursorGrab : eng::Component {
  ENG_COMPONENT_NO_OPS(CursorGrab, eng::Component)
  void Update() override {
    // Reads the down edge rather than the held state, so a button kept down does not hide the
    // cursor again after Escape has shown it.
    if (eng::Input::GetMouseButtonDown(0) || eng::Input::GetMouseButtonDown(1)) {
      eng::Cursor::setLockState(eng::CursorLockMode::Locked);
      eng::Cursor::setVisible(false);
    }
    if (eng::Input::GetKeyDown(eng::kBackKey)) {
      eng::Cursor::setLockState(eng::CursorLockMode::Locked);
      eng::Cursor::setVisible(true);
    }
  }
};
}  // namespace

TEST(InputState, SecondaryPointerButtonHoldsUntilReleased) {
  eng::World w;
  w.CreateObject("grab").AddComponent<CursorGrab>();
  // The cursor starts free and visible, so the later checks show changes made by the component.
  EXPECT_EQ(eng::Cursor::lockState(), eng::CursorLockMode::None);
  EXPECT_TRUE(eng::Cursor::visible());
  w.input().QueueMouseButton(1, true);
  w.RunFrame(0.02f);
  EXPECT_TRUE(eng::Input::GetMouseButton(1));
  EXPECT_FALSE(eng::Input::GetMouseButton(0)) << "the primary button is not pressed by it";
  EXPECT_EQ(eng::Cursor::lockState(), eng::CursorLockMode::Locked);
  EXPECT_FALSE(eng::Cursor::visible());
  // Three more frames with nothing queued: the button stays held, but its down edge must be over.
  w.RunFrames(3, 0.02f);
  EXPECT_TRUE(eng::Input::GetMouseButton(1));
  EXPECT_FALSE(eng::Input::GetMouseButtonDown(1));
  // Release and Escape arrive in the same frame. A release is no down edge, so only the Escape
  // branch runs and the cursor becomes visible.
  w.input().QueueMouseButton(1, false);
  w.input().QueueKeyPress(eng::kBackKey);
  w.RunFrame(0.02f);
  EXPECT_FALSE(eng::Input::GetMouseButton(1));
  EXPECT_TRUE(eng::Cursor::visible());

  // These button numbers are turned down with a log message and leave no button held. The log is
  // cleared on each pass so that a message from the previous number cannot satisfy the check.
  for (int refused : {0, 3, -1}) {
    eng::Log::Clear();
    w.input().QueueMouseButton(refused, true);
    w.RunFrame(0.02f);
    EXPECT_FALSE(eng::Input::GetMouseButton(refused)) << refused;
    EXPECT_TRUE(eng::Log::Contains("pointer button")) << refused;
  }
}

TEST(InputState, MouseAxesFollowThePointerBetweenFrames) {
  eng::World w;
  w.RunFrame(0.02f);
  // One position is used per frame, and the axis is a tenth of the distance moved. From (0, 0) to
  // (100, 100) gives 10 on both axes, plus 0.25 on Y; then (10, -5) gives 1 and -0.5 + 0.25 =
  // -0.25; the repeated point gives no movement, leaving 0.25.
  w.input().QueuePointerMoves({{100, 100}, {110, 95}, {110, 95}});
  w.input().SetAxis("Mouse Y", 0.25f);  // a driver value adds to the movement
  struct Frame {
    float x, y;
  };
  for (const Frame& f : {Frame{10.0f, 10.25f}, Frame{1.0f, -0.25f}, Frame{0.0f, 0.25f}}) {
    w.RunFrame(0.02f);
    EXPECT_FLOAT_EQ(eng::Input::GetAxis("Mouse X"), f.x);
    EXPECT_FLOAT_EQ(eng::Input::GetAxis("Mouse Y"), f.y);
  }
  // The driver value persists from frame to frame, so it is cleared before the swipe expects 0 on
  // Y.
  w.input().SetAxis("Mouse Y", 0.0f);
  EXPECT_FLOAT_EQ(eng::Input::mousePosition().x, 110.0f);

  // A swipe: the touch begins where it lands (no jump), then moves.
  w.input().QueueSwipe({400, 300}, {460, 300}, 4);
  // The first of the four frames lands at 400 and counts as no movement, although the pointer was
  // at 110. The remaining 60 is split over three frames, 20 each, which gives 2.
  const float expectedX[] = {0.0f, 2.0f, 2.0f, 2.0f};
  for (float x : expectedX) {
    w.RunFrame(0.02f);
    EXPECT_FLOAT_EQ(eng::Input::GetAxis("Mouse X"), x);
    EXPECT_FLOAT_EQ(eng::Input::GetAxis("Mouse Y"), 0.0f);
  }
  w.RunFrame(0.02f);
  EXPECT_FLOAT_EQ(eng::Input::GetAxis("Mouse X"), 0.0f) << "the pointer rests where the touch ended";
}
