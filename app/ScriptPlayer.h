#pragma once
// Plays script lines on a world at a fixed frame time.
//
// - Every input or action line is followed by one frame so its effect shows
//   (a tap two, a swipe five, a drag six); `wait` and `frames` run frames.
// - A line that cannot be carried out is counted, written to the error
//   stream and traced as "script line N: why"; the script goes on.
// - One line may ask at most kMostFramesPerLine frames and kLongestWait
//   seconds. Playing stops at `quit` or when the game asks to quit.
// - Before every frame the held touches are fed to the input and a tilt
//   ramp under way moves the accelerometer on (it reaches its end on the
//   last frame of its time; a later tilt line replaces it); while an HTTP
//   transfer is under way frames are paced to real time (FramePacer).
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "app/FramePacer.h"
#include "app/Script.h"
#include "app/TouchFeed.h"
#include "app/UiPointer.h"
#include "engine/math/Vector3.h"

namespace eng {
class World;
}

namespace app {

class ScriptPlayer {
 public:
  static constexpr int kMostFramesPerLine = 1000000;
  static constexpr double kLongestWait = 3600.0;

  // `afterFrame` (may be empty) runs after every frame.
  ScriptPlayer(eng::World& world, float frameTime, std::ostream& err, std::function<void()> afterFrame);

  void Play(const std::vector<ScriptLine>& lines);
  // One frame, fed and paced like the script's own.
  void RunFrame();

  int errors() const { return errors_; }
  bool quit() const;
  const FramePacer& pacer() const { return pacer_; }
  void PaceToRealTime() { pacer_.PaceAlways(); }

 private:
  void frames(int n);
  std::string execute(const ScriptLine& line);
  std::string load(const std::string& scene);
  std::string joystick(const std::vector<std::string>& args);
  std::string tilt(const std::vector<std::string>& args);
  void rampTilt();

  eng::World& world_;
  float frameTime_;
  std::ostream& err_;
  std::function<void()> afterFrame_;
  FramePacer pacer_;
  TouchFeed touches_;
  UiPointer pointer_;
  // The tilt ramp: from, to, its time and how much of it has run.
  struct TiltRamp {
    eng::Vector3 from, to;
    double seconds = 0, done = 0;
    bool running = false;
  } tilt_;
  int errors_ = 0;
  bool quit_ = false;
};

}  // namespace app
