#pragma once
// A breadth-first walk over the buttons, toggles and the Back key of a build.
//
// - A state is the list of steps from the build's start-up scene (after its
//   first frame, as the runner starts, and its settle frames); every other
//   scene of the build, loaded directly, starts a walk too, since some are
//   reached only by a load. Every state is reached by a fresh replay:
//   program statics reset, a new world with an empty in-memory store and no
//   network. After every step the replay runs kSettleFrames frames of kFrame
//   on the engine's clock.
// - At a state the walk lists the live controls: every active object whose
//   Button, Toggle or pointer-event trigger would take a press (enabled,
//   interactable, not blocked by a canvas group), in creation order, and the
//   key "Escape". Each is pressed in its own replay, as a finger would (down
//   on its triggers, held for half the settle frames, then up with the
//   click), and set against a control replay of the same state that runs the
//   same frames without the press.
// - What a player sees: the scene loads, objects switched on or off, ad
//   requests, links, shares, native calls, quit, time-scale changes and sounds
//   after the press; and at the end the active scene, the time scale, the
//   saved values, and every active object's name, position, text, image and
//   toggle. A button's click sound, analytics and log lines alone are not
//   seen.
// - A press whose view differs from the control is followed (while under the
//   depth bound) unless a state of the same scene and the same live controls
//   was met already. A press that changes nothing is reported as dead; the
//   Back key is walked on every screen but only screens that answer it
//   change anything, so a still Back key is not reported. A screen that
//   moves on by itself (a timed load, a run that ends) within
//   kLongestWaitFrames is walked on from where it went.
// - Every state is replayed twice without a press: the two must agree, or
//   a press's effect could not be told from the noise.
// - Every replay's log lines are searched for a missing scene, object,
//   operation, routine or reference.
// - Work is bounded: at most maxStates states are opened per build.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Program.h"
#include "engine/core/World.h"
#include "engine/scene/Build.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace scenetest {

// One step: press the n-th live control named `name` (creation order), press
// a key, or (`wait`) only let the settle frames run.
struct WalkPress {
  std::string name;
  int nth = 0;
  bool key = false;
  bool wait = false;
  int load = -1;   // a build index loaded directly, as a script's `load`
  int frames = 0;  // settle frames after the step (0: the walk's default)

  std::string Label() const {
    if (load >= 0) return "load " + std::to_string(load);
    if (wait) return "wait " + std::to_string(frames) + " frames";
    if (key) return "key " + name;
    return nth ? name + "#" + std::to_string(nth) : name;
  }
};

using WalkPath = std::vector<WalkPress>;

inline std::string PathLabel(const WalkPath& path) {
  std::string out;
  for (const WalkPress& p : path) out += (out.empty() ? "" : " > ") + p.Label();
  return out.empty() ? "(start)" : out;
}

// A press that a rule of the game says does nothing in that state (`frozen`:
// only while the time scale is 0).
struct WalkException {
  std::string build;
  std::vector<std::string> scenes;
  std::string control;
  const char* why;
  bool frozen = false;
};

struct WalkReport {
  std::vector<std::string> faults;  // dead presses and bad log lines
  int states = 0, presses = 0, replays = 0;
};

class ButtonWalk {
 public:
  static constexpr float kFrame = 1.0f / 30.0f;
  static constexpr int kSettleFrames = 60;
  static constexpr int kLongestWaitFrames = 11 * 30;  // past the 10 s delayed loads

  ButtonWalk(eng::Build build, int maxDepth, int maxStates, std::vector<WalkException> exceptions)
      : scenes_(std::move(build)),
        build_(scenes_.name),
        maxDepth_(maxDepth),
        maxStates_(maxStates),
        exceptions_(std::move(exceptions)) {}

  WalkReport Run() {
    std::deque<WalkPath> open{WalkPath{}};
    // Every scene of the build is a start too: some are only reached by a load.
    for (int i = 1; i < scenes_.count(); ++i) open.push_back({WalkPress{"", 0, false, false, i}});
    std::set<std::string> seen;
    while (!open.empty() && report_.states < maxStates_) {
      WalkPath path = open.front();
      open.pop_front();
      View control;
      std::vector<WalkPress> controls;
      std::string scene;
      bool frozen = false;
      {
        Replay r = replay(path);
        scene = r.world->activeSceneName();
        frozen = eng::Time::timeScale() == 0.0f;
        controls = LiveControls(*r.world);
        const std::string signature = Signature(*r.world);
        if (!seen.insert(signature).second) continue;
        runSettle(r);
        control = r.See();
        // The screen moves on by itself (a timed load): walk on from there.
        for (int waited = kSettleFrames; waited <= kLongestWaitFrames && static_cast<int>(path.size()) < maxDepth_;
             waited += kSettleFrames) {
          if (Signature(*r.world) != signature) {
            WalkPath next = path;
            next.push_back({"", 0, false, true, -1, waited});
            open.push_back(next);
            break;
          }
          runSettle(r);
        }
      }
      ++report_.states;
      // The comparison holds only if a replay repeats itself exactly.
      {
        Replay again = replay(path);
        runSettle(again);
        if (again.See() != control) report_.faults.push_back(build_ + " " + scene + ": two replays of " +
                                                             PathLabel(path) + " differ");
      }
      if (std::getenv("WALK_VERBOSE")) {
        std::printf("state %s: %s:", scene.c_str(), PathLabel(path).c_str());
        for (const WalkPress& c : controls) std::printf(" %s", c.Label().c_str());
        std::printf("\n");
      }
      for (const WalkPress& press : controls) {
        WalkPath next = path;
        next.push_back(press);
        Replay r = replay(path);
        current_ = next;
        Step(*r.world, press);
        ++report_.presses;
        const View after = r.See();
        if (after != control) {
          if (static_cast<int>(next.size()) < maxDepth_) open.push_back(next);
        } else if (!press.key && !excepted(scene, press, frozen)) {
          report_.faults.push_back(build_ + " " + scene + ": " + press.Label() + " does nothing (after " +
                                   PathLabel(path) + ")");
        }
      }
    }
    return report_;
  }

 private:
  // What a player sees, compared between two replays.
  struct View {
    std::vector<std::string> events, end;
    bool operator==(const View&) const = default;
  };

  // What the trace listener keeps of a replay.
  struct Record {
    std::vector<std::string> events;           // seen events since the mark
    std::map<std::string, std::string> prefs;  // saved values since start
    bool marking = false;
  };

  struct Replay {
    std::shared_ptr<Record> record = std::make_shared<Record>();
    std::unique_ptr<eng::World> world;

    View See() const {
      View v;
      v.events = record->events;
      v.end.push_back("scene " + world->activeSceneName());
      char scale[32];
      std::snprintf(scale, sizeof scale, "timescale %g", eng::Time::timeScale());
      v.end.push_back(scale);
      for (const auto& [key, value] : record->prefs) v.end.push_back("pref " + key + " = " + value);
      std::set<const eng::GameObject*> objects;
      for (eng::Component* c : world->FindObjectsOfType<eng::Component>()) objects.insert(&c->gameObject());
      std::vector<std::string> lines;
      for (const eng::GameObject* o : objects) {
        const eng::Vector3 p = o->transform().position();
        char at[96];
        std::snprintf(at, sizeof at, " at %.2f %.2f %.2f", p.x, p.y, p.z);
        std::string line = o->name() + at;
        if (auto* t = o->GetComponent<eng::Text>()) line += " text " + t->text;
        if (auto* i = o->GetComponent<eng::Image>()) {
          char fill[32];
          std::snprintf(fill, sizeof fill, " fill %.3f", i->fillAmount());
          line += " image " + i->sprite.name + fill;
        }
        if (auto* t = o->GetComponent<eng::Toggle>()) line += t->isOn() ? " on" : " off";
        lines.push_back(std::move(line));
      }
      std::sort(lines.begin(), lines.end());
      v.end.insert(v.end.end(), lines.begin(), lines.end());
      return v;
    }
  };

  static std::string Signature(eng::World& world) {
    std::string signature = world.activeSceneName();
    for (const WalkPress& c : LiveControls(world)) signature += "|" + c.Label();
    return signature;
  }

  // The controls of one object: its button or toggle and its pointer triggers.
  struct Control {
    eng::GameObject* object = nullptr;
    eng::Button* button = nullptr;
    eng::Toggle* toggle = nullptr;
    eng::EventTrigger* trigger = nullptr;

    bool Live() const {
      return (button && button->IsInteractable()) || (toggle && eng::CanInteract(*toggle, toggle->interactable)) ||
             (trigger && eng::CanInteract(*trigger, true));
    }
  };

  // Every active object with a control, in creation order.
  static std::vector<Control> Controls(eng::World& world) {
    std::vector<Control> out;
    for (eng::Component* c : world.FindObjectsOfType<eng::Component>()) {
      auto* b = dynamic_cast<eng::Button*>(c);
      auto* t = dynamic_cast<eng::Toggle*>(c);
      auto* e = dynamic_cast<eng::EventTrigger*>(c);
      if (!b && !t && !e) continue;
      if (out.empty() || out.back().object != &c->gameObject()) out.push_back({&c->gameObject()});
      Control& k = out.back();
      if (b && !k.button) k.button = b;
      if (t && !k.toggle) k.toggle = t;
      if (e && !k.trigger) k.trigger = e;
    }
    return out;
  }

  static std::vector<WalkPress> LiveControls(eng::World& world) {
    std::vector<WalkPress> out;
    std::map<std::string, int> count;
    for (const Control& k : Controls(world)) {
      const int nth = count[k.object->name()]++;
      if (k.Live()) out.push_back({k.object->name(), nth});
    }
    out.push_back({"Escape", 0, true});
    return out;
  }

  // One step and its settle frames. A finger on a control goes down, stays
  // for half the frames, and comes up with the click.
  static void Step(eng::World& world, const WalkPress& press) {
    const int frames = press.frames ? press.frames : kSettleFrames;
    if (press.load >= 0) world.RequestLoad(press.load);
    if (press.key) world.input().QueueKeyPress(press.name);
    if (press.wait || press.load >= 0 || press.key) {
      world.RunFrames(frames, kFrame);
      return;
    }
    eng::Ref<eng::EventTrigger> trigger;
    eng::Ref<eng::Button> button;
    eng::Ref<eng::Toggle> toggle;
    int nth = 0;
    for (const Control& k : Controls(world))
      if (k.object->name() == press.name && nth++ == press.nth) {
        trigger = k.trigger;
        button = k.button;
        toggle = k.toggle;
        break;
      }
    const eng::PointerEventData finger;
    if (trigger) {
      trigger->SendPointerDown(finger);
      world.RunFrames(frames / 2, kFrame);
      if (trigger) trigger->SendPointerUp(finger);
    }
    if (button) button->Press();
    else if (toggle) toggle->Press();
    world.RunFrames(trigger ? frames - frames / 2 : frames, kFrame);
  }

  Replay replay(const WalkPath& path) {
    ++report_.replays;
    current_ = path;
    Replay r;
    eng::ResetProgram();
    r.world = std::make_unique<eng::World>();
    r.world->trace().SetListener([this, rp = r.record](const eng::TraceEvent& e) {
      if (e.kind == "log") checkLog(std::string(e.text));
      if (e.kind == "pref") {
        const size_t eq = e.text.find(" = ");
        const std::string key(e.text.substr(0, eq));
        if (e.text.ends_with("(deleted)")) rp->prefs.erase(key);
        else rp->prefs[key] = std::string(e.text.substr(eq + 3));
      }
      static const std::set<std::string> seenKinds = {"scene", "object", "ad",        "url",
                                                      "share", "quit",   "timescale", "native"};
      const bool sound = e.kind == "audio" && e.text.find(": buttonSound") == std::string::npos;
      if (rp->marking && (sound || seenKinds.count(std::string(e.kind))))
        rp->events.push_back(std::string(e.kind) + " " + std::string(e.text));
    });
    r.world->SetBuild(scenes_);
    r.world->LoadSceneNow(0);
    r.world->RunFrame(1.0f / 60.0f);
    r.world->RunFrames(kSettleFrames, kFrame);
    for (const WalkPress& p : path) Step(*r.world, p);
    r.record->marking = true;
    return r;
  }

  void runSettle(Replay& r) { r.world->RunFrames(kSettleFrames, kFrame); }

  void checkLog(const std::string& line) {
    static const char* kBad[] = {"no scene", "missing reference", "not found", "has no operation", "has no routine",
                                 "failed to build"};
    for (const char* bad : kBad)
      if (line.find(bad) != std::string::npos) {
        if (loggedLines_.insert(line).second)
          report_.faults.push_back(build_ + " log: " + line + " (at " + PathLabel(current_) + ")");
      }
  }

  const WalkException* excepted(const std::string& scene, const WalkPress& press, bool frozen) const {
    for (const WalkException& e : exceptions_)
      if (e.build == build_ && e.control == press.Label() && (frozen || !e.frozen) &&
          std::find(e.scenes.begin(), e.scenes.end(), scene) != e.scenes.end())
        return &e;
    return nullptr;
  }

  eng::Build scenes_;
  std::string build_;
  int maxDepth_, maxStates_;
  std::vector<WalkException> exceptions_;
  WalkReport report_;
  WalkPath current_;  // the replay under way, for log faults
  std::set<std::string> loggedLines_;
};

}  // namespace scenetest
