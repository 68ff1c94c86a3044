#pragma once
// Scripted input. The driver queues events between frames; they become
// visible in step 1 of the next frame. Edges ("went down this frame") stay
// visible to every physics step and every update of that frame and clear at
// its end.
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace eng {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vector2 position;
  Vector2 deltaPosition;
  TouchPhase phase = TouchPhase::Began;
  int tapCount = 1;
};

class InputState {
 public:
  // Driver side.
  void QueueKeyDown(std::string_view key);
  void QueueKeyUp(std::string_view key);
  // Down in the next frame, up in the frame after.
  void QueueKeyPress(std::string_view key);
  void QueueButton(std::string_view name, bool down);
  void SetAxis(std::string_view name, float value);
  void SetAcceleration(const Vector3& a) { acceleration_ = a; }
  // One entry per coming frame: the touches seen in that frame.
  void QueueTouchFrames(const std::vector<std::vector<Touch>>& frames);
  // A tap: began in the next frame, ended in the frame after.
  void QueueTap(const Vector2& position);
  // A straight drag over `frames` frames (at least 2).
  void QueueSwipe(const Vector2& from, const Vector2& to, int frames);

  // Game side.
  bool GetKey(std::string_view key) const;
  bool GetKeyDown(std::string_view key) const;
  bool GetKeyUp(std::string_view key) const;
  bool GetButton(std::string_view name) const;
  bool GetButtonDown(std::string_view name) const;
  bool GetButtonUp(std::string_view name) const;
  float GetAxis(std::string_view name) const;
  int touchCount() const { return static_cast<int>(touches_.size()); }
  // Throws MissingReference for an index outside 0..touchCount-1.
  const Touch& GetTouch(int index) const;
  // The primary pointer follows the first touch.
  Vector3 mousePosition() const { return mousePosition_; }
  bool GetMouseButton(int button) const;
  bool GetMouseButtonDown(int button) const;
  bool GetMouseButtonUp(int button) const;
  Vector3 acceleration() const { return acceleration_; }
  // The click position of this frame, if the pointer went down in it.
  bool pointerDownThisFrame() const { return mouseDown_; }

  // World side.
  void BeginFrame();
  void EndFrame();
  void Reset();

 private:
  struct Switch {
    std::string name;
    bool held = false;
    bool down = false;
    bool up = false;
  };
  struct Event {
    bool isKey;
    std::string name;
    bool down;
  };
  static const Switch* find(const std::vector<Switch>& list, std::string_view name);
  static Switch& findOrAdd(std::vector<Switch>& list, std::string_view name);
  static void apply(std::vector<Switch>& list, std::string_view name, bool down);

  std::vector<Switch> keys_;
  std::vector<Switch> buttons_;
  std::vector<std::pair<std::string, float>> axes_;
  std::vector<Event> queued_;
  std::vector<std::string> releaseNext_;
  std::deque<std::vector<Touch>> touchFrames_;
  std::vector<Touch> touches_;
  Vector3 acceleration_;
  Vector3 mousePosition_;
  bool mouseHeld_ = false;
  bool mouseDown_ = false;
  bool mouseUp_ = false;
};

}  // namespace eng
