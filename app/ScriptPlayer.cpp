/*
 * Carries out script lines against a running world, one at a time. Play hands each line to
 * execute, which returns an empty string on success or the reason it failed; a failure is reported
 * and counted, and play goes on with the next line. Game time passes through RunFrame, which keeps
 * touches, tilt ramps, pacing and the after-frame callback in step. A quit, by the script or by
 * the game, stops the current line's frames and the lines after it.
 */
#include "app/ScriptPlayer.h"

#include <cmath>
#include <ostream>

#include "app/Numbers.h"
#include "engine/core/World.h"
#include "engine/input/Joystick.h"
#include "engine/ui/Button.h"

namespace app {
namespace {

constexpr int kSwipeFrames = 5;
constexpr int kDragSteps = 4;

bool parsePoint(const std::string& x, const std::string& y, eng::Vector2& out) {
  return parseFloat(x, out.x) && parseFloat(y, out.y);
}

}  // namespace

ScriptPlayer::ScriptPlayer(eng::World& world, float frameTime, std::ostream& err, std::function<void()> afterFrame)
    : world_(world), frameTime_(frameTime), err_(err), afterFrame_(std::move(afterFrame)), pacer_(frameTime),
      pointer_(world) {}

bool ScriptPlayer::quit() const { return quit_ || world_.quitRequested(); }

void ScriptPlayer::Play(const std::vector<ScriptLine>& lines) {
  for (const ScriptLine& line : lines) {
    // Tested before each line, so lines after a quit are dropped without counting as errors.
    if (quit()) return;
    std::string why = execute(line);
    if (!why.empty()) {
      ++errors_;
      std::string msg = "script line " + std::to_string(line.number) + ": " + why;
      err_ << msg << "\n";
      world_.trace().Add("script", msg);
    }
  }
}

// Touches and tilt go in before the world's frame so that it sees them. The pacer wraps the
// world's frame, and the callback comes after any sleep.
void ScriptPlayer::RunFrame() {
  touches_.Feed(world_.input());
  rampTilt();
  pacer_.BeforeFrame(world_);
  world_.RunFrame(frameTime_);
  pacer_.AfterFrame(world_);
  if (afterFrame_) afterFrame_();
}

void ScriptPlayer::frames(int n) {
  for (int i = 0; i < n && !quit(); ++i) RunFrame();
}

std::string ScriptPlayer::execute(const ScriptLine& l) {
  const auto& a = l.args;
  const std::string& c = l.command;
  auto need = [&](size_t n) { return a.size() == n; };
  // Runs the line's frames unless it failed.
  auto then = [&](const std::string& why, int n = 1) {
    // A refused line costs no game time.
    if (why.empty()) frames(n);
    return why;
  };
  const std::string tooMany = "a line may ask at most " + std::to_string(kMostFramesPerLine) + " frames";
  if (c == "wait") {
    float s = 0;
    if (!need(1) || !parseFloat(a[0], s) || s < 0) return "wait takes a number of seconds";
    if (s > kLongestWait) return "wait is limited to " + std::to_string(static_cast<int>(kLongestWait)) + " s";
    // Checked before a frame runs, so a wait that is too long is refused whole; wait 2 at 0.25 s a
    // frame asks for 8 frames.
    if (std::ceil(s / frameTime_) > kMostFramesPerLine) return "wait " + a[0] + " at this frame time: " + tooMany;
    // The world's clock decides the end, with 1e-9 s of slack so that a sum falling just short of
    // the target does not cost one more frame. wait 0 runs none.
    double target = world_.clock().realtime + s;
    while (!quit() && world_.clock().realtime + 1e-9 < target) RunFrame();
    return {};
  }
  if (c == "frames") {
    int n = 0;
    if (!need(1) || !parseInt(a[0], n) || n < 0) return "frames takes a whole number";
    if (n > kMostFramesPerLine) return tooMany;
    frames(n);
    return {};
  }
  if (c == "press") {
    if (!need(1)) return "press takes an object name";
    if (!eng::PressButton(world_, a[0])) return "no active button named " + a[0];
    return then({});
  }
  if (c == "call") {
    if (a.empty() || a.size() > 2) return "call takes Class.method and at most one argument";
    auto dot = a[0].find('.');
    if (dot == std::string::npos) return "call takes Class.method";
    // Splits at the first dot: GameDialogs_qx08.Dia_Success gives class GameDialogs_qx08 and
    // method Dia_Success. An argument is handed over as text; without one the call gets a default
    // Value.
    std::string cls = a[0].substr(0, dot), method = a[0].substr(dot + 1);
    eng::Component* comp = world_.FindComponentByClass(cls);
    if (!comp) return "no active component of class " + cls;
    if (!comp->classInfo().Find(method)) return cls + " has no operation " + method;
    eng::Value arg;
    if (a.size() == 2) arg = a[1];
    comp->CallOperation(method, arg);
    return then({});
  }
  if (c == "key" || c == "keydown" || c == "keyup") {
    if (!need(1)) return c + " takes a key name";
    if (c == "key") world_.input().QueueKeyPress(a[0]);
    if (c == "keydown") world_.input().QueueKeyDown(a[0]);
    if (c == "keyup") world_.input().QueueKeyUp(a[0]);
    return then({});
  }
  if (c == "touch") {
    eng::Vector2 p;
    if (!need(2) || !parsePoint(a[0], a[1], p)) return "touch takes X Y";
    return then(touches_.Tap(p), 2);
  }
  if (c == "swipe") {
    if (!need(1)) return "swipe takes left, right, up or down";
    const auto& s = world_.platform().settings;
    eng::Vector2 centre{s.screenWidth * 0.5f, s.screenHeight * 0.5f};
    // Both directions use 30% of the screen height: at 1920 x 1080 a left swipe runs from (960,
    // 540) to (636, 540). Up adds to y.
    float reach = s.screenHeight * 0.3f;
    eng::Vector2 delta;
    if (a[0] == "left") delta = {-reach, 0};
    else if (a[0] == "right") delta = {reach, 0};
    else if (a[0] == "up") delta = {0, reach};
    else if (a[0] == "down") delta = {0, -reach};
    else return "swipe takes left, right, up or down";
    return then(touches_.Swipe(centre, centre + delta, kSwipeFrames), kSwipeFrames);
  }
  if (c == "touchdown" || c == "touchmove") {
    int id = 0;
    eng::Vector2 p;
    if (!need(3) || !parseInt(a[0], id) || !parsePoint(a[1], a[2], p)) return c + " takes ID X Y";
    return then(c == "touchdown" ? touches_.Down(id, p) : touches_.Move(id, p));
  }
  if (c == "touchup") {
    int id = 0;
    if (!need(1) || !parseInt(a[0], id)) return "touchup takes ID";
    return then(touches_.Up(id));
  }
  if (c == "hold") {
    if (!need(2) || (a[1] != "down" && a[1] != "up")) return "hold takes OBJECT down|up";
    return then(a[1] == "down" ? pointer_.Down(a[0]) : pointer_.Up(a[0]));
  }
  if (c == "drag") {
    eng::Vector2 delta;
    if (!need(3) || !parsePoint(a[1], a[2], delta)) return "drag takes OBJECT DX DY";
    // An accepted drag takes six frames: one after the start, one for each of four steps and one
    // after the end. A quit drops the remaining steps, but DragEnd still runs.
    if (std::string why = pointer_.DragBegin(a[0], delta, kDragSteps); !why.empty()) return why;
    frames(1);
    for (int i = 0; i < kDragSteps && !quit(); ++i) {
      pointer_.DragStep();
      frames(1);
    }
    pointer_.DragEnd();
    return then({});
  }
  if (c == "joystick") return joystick(a);
  if (c == "button") {
    if (!need(2) || (a[1] != "down" && a[1] != "up")) return "button takes NAME down|up";
    world_.input().QueueButton(a[0], a[1] == "down");
    return then({});
  }
  if (c == "axis") {
    // The name is every word before the value: "axis Mouse Y 0.1".
    float v = 0;
    if (a.size() < 2 || !parseFloat(a.back(), v)) return "axis takes NAME VALUE";
    std::string name = a[0];
    // Stops before the last word, which is the value. axis runs no frame itself, so several axes
    // can be set for the same next frame.
    for (size_t i = 1; i + 1 < a.size(); ++i) name += " " + a[i];
    world_.input().SetAxis(name, v);
    return {};
  }
  if (c == "tilt") return tilt(a);
  if (c == "network") {
    if (!need(1) || (a[0] != "on" && a[0] != "off")) return "network takes on or off";
    world_.platform().settings.reachability =
        a[0] == "on" ? eng::NetworkReachability::ViaLocalAreaNetwork : eng::NetworkReachability::NotReachable;
    return {};
  }
  if (c == "load") {
    if (!need(1)) return "load takes a scene name or build index";
    return load(a[0]);
  }
  if (c == "quit") {
    if (!a.empty()) return "quit takes no arguments";
    world_.platform().os.Quit();
    // Goes straight to the world with a zero step, past touches, tilt and pacing, so the callback
    // has to be called by hand.
    world_.RunFrame(0);  // lets the store flush on quit
    if (afterFrame_) afterFrame_();
    quit_ = true;
    return {};
  }
  return "unknown command " + c;
}

// tilt X Y Z sets the accelerometer at once; tilt X Y Z over SECONDS ramps it
// there in a straight line from where it stands.
std::string ScriptPlayer::tilt(const std::vector<std::string>& a) {
  eng::Vector3 to;
  float seconds = 0;
  const bool ramp = a.size() == 5 && a[3] == "over";
  if ((a.size() != 3 && !ramp) || !parseFloat(a[0], to.x) || !parseFloat(a[1], to.y) || !parseFloat(a[2], to.z))
    return "tilt takes X Y Z [over SECONDS]";
  if (ramp && (!parseFloat(a[4], seconds) || seconds < 0 || seconds > kLongestWait))
    return "tilt over takes a number of seconds up to " + std::to_string(static_cast<int>(kLongestWait));
  // Reached once the line has passed its checks, so a bad tilt leaves a running ramp alone. Zero
  // seconds counts as setting at once.
  tilt_.running = false;
  if (seconds <= 0) {
    world_.input().SetAcceleration(to);
    return {};
  }
  // Starts from the present reading, so a ramp begun during another carries on without a jump.
  tilt_ = {world_.input().acceleration(), to, seconds, 0.0, true};
  return {};
}

void ScriptPlayer::rampTilt() {
  if (!tilt_.running) return;
  tilt_.done += frameTime_;
  // Going from 0 to 1 over 0.5 s at 0.125 s a frame gives 0.25, 0.5, 0.75 and 1. The slack and the
  // fixed 1.0 end the ramp on its target despite rounding.
  const double t = tilt_.done + 1e-9 >= tilt_.seconds ? 1.0 : tilt_.done / tilt_.seconds;
  const float f = static_cast<float>(t);
  world_.input().SetAcceleration(tilt_.from + (tilt_.to - tilt_.from) * f);
  if (t >= 1.0) tilt_.running = false;
}

std::string ScriptPlayer::load(const std::string& scene) {
  const eng::Build& build = world_.build();
  int index = -1;
  // Text that reads as a whole number is taken as an index, even if a scene bears that name.
  const bool byIndex = parseInt(scene, index);
  if (!byIndex) index = build.IndexOf(scene);
  if (index < 0 || index >= build.count()) return "no scene " + scene + " in the build";
  // The count tells a reload of the active scene from no load at all, which the index alone
  // cannot.
  const int before = world_.scenesLoaded();
  if (byIndex)
    world_.RequestLoad(index);
  else
    world_.RequestLoad(scene);
  frames(1);
  if (world_.scenesLoaded() == before) return "load " + scene + " did not happen";
  if (world_.activeSceneIndex() != index)
    return "load " + scene + " was overridden by the scene's own load of " + world_.activeSceneName() + " (" +
           std::to_string(world_.activeSceneIndex()) + ")";
  return {};
}

std::string ScriptPlayer::joystick(const std::vector<std::string>& a) {
  const bool release = a.size() == 2 && a[1] == "release";
  eng::Vector2 axis;
  if (!release && (a.size() != 3 || !parsePoint(a[1], a[2], axis))) return "joystick takes NAME X Y or NAME release";
  eng::Joystick* stick = nullptr;
  // Takes the first match in the order found, so a second joystick of the same name is not
  // reached.
  for (eng::Joystick* j : world_.FindObjectsOfType<eng::Joystick>())
    if (j->joystickName == a[0]) {
      stick = j;
      break;
    }
  if (!stick) return "no active joystick named " + a[0];
  if (release) {
    if (!stick->held()) return "joystick " + a[0] + " is not held";
    stick->Release();
  } else {
    stick->Hold(axis);
  }
  frames(1);
  return {};
}

}  // namespace app
