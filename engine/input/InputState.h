#pragma once
// Scripted input. The driver queues events between frames; they become
// visible in step 1 of the next frame.
//
// Edges ("went down", "went up") of keys, virtual buttons and pointer buttons:
// - read in a frame callback (Update, LateUpdate, GUI, routines), they are the
//   edges of this frame and clear at its end;
// - read inside a physics step (FixedUpdate, contact and trigger callbacks,
//   routines resumed by the step), they are the edges since the previous
//   physics step: a press in a frame with no step is seen by the next step,
//   once; in a frame with two steps only the first sees it.
// Held state is the same everywhere.
//
// The pointer: its position follows the first touch, or scripted pointer
// moves when there is no touch. Button 0 follows the first touch; buttons 1
// (secondary) and 2 (middle) are scripted. The axes "Mouse X" and "Mouse Y"
// are the pointer's movement since the previous frame times
// kPointerAxisPerPixel (0 in the frame a touch begins), plus any value the
// driver set for them with SetAxis.
#include <array>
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

enum class CursorLockMode { None, Locked, Confined };

// What game code last asked of the desktop cursor; nothing else reads it.
struct CursorState {
  CursorLockMode lockState = CursorLockMode::None;
  bool visible = true;
};

// Axis units per pixel of pointer movement ("Mouse X", "Mouse Y").
inline constexpr float kPointerAxisPerPixel = 0.1f;
inline constexpr int kPointerButtons = 3;

class InputState {
 public:
  // Driver side.
  void QueueKeyDown(std::string_view key);
  void QueueKeyUp(std::string_view key);
  // Down in the next frame, up in the frame after.
  void QueueKeyPress(std::string_view key);
  void QueueButton(std::string_view name, bool down);
  // Pointer button 1 or 2 (button 0 follows the first touch); any other
  // button is refused with a log line.
  void QueueMouseButton(int button, bool down);
  // One pointer position per coming frame (screen pixels, y up); touches in
  // the same frame take precedence.
  void QueuePointerMoves(const std::vector<Vector2>& positions);
  void QueuePointerMove(const Vector2& position) { QueuePointerMoves({position}); }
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
  Vector3 mousePosition() const { return mousePosition_; }
  // Pointer movement since the previous frame, in pixels.
  Vector2 pointerDelta() const { return pointerDelta_; }
  // Buttons outside 0..2 read as up.
  bool GetMouseButton(int button) const;
  bool GetMouseButtonDown(int button) const;
  bool GetMouseButtonUp(int button) const;
  Vector3 acceleration() const { return acceleration_; }
  // The click position of this frame, if the pointer went down in it.
  bool pointerDownThisFrame() const { return mouse_[0].down; }
  CursorState& cursor() { return cursor_; }
  const CursorState& cursor() const { return cursor_; }

  // World side.
  void BeginFrame();
  // Around each physics step: edges read in between are the step's.
  void BeginPhysicsStep() { inStep_ = true; }
  void EndPhysicsStep();
  void EndFrame();
  void Reset();

 private:
  struct Switch {
    std::string name;
    bool held = false;
    bool down = false;  // this frame
    bool up = false;
    bool stepDown = false;  // since the previous physics step
    bool stepUp = false;
    void Set(bool on);
    bool Down(bool inStep) const { return inStep ? stepDown : down; }
    bool Up(bool inStep) const { return inStep ? stepUp : up; }
  };
  enum class Source { Key, Button, Mouse };
  struct Event {
    Source source;
    std::string name;
    int button;
    bool down;
  };
  static const Switch* find(const std::vector<Switch>& list, std::string_view name);
  static Switch& findOrAdd(std::vector<Switch>& list, std::string_view name);
  const Switch* mouse(int button) const;
  void movePointer();

  std::vector<Switch> keys_;
  std::vector<Switch> buttons_;
  std::array<Switch, kPointerButtons> mouse_;
  std::vector<std::pair<std::string, float>> axes_;
  std::vector<Event> queued_;
  std::vector<std::string> releaseNext_;
  std::deque<std::vector<Touch>> touchFrames_;
  std::deque<Vector2> pointerMoves_;
  std::vector<Touch> touches_;
  Vector3 acceleration_;
  Vector3 mousePosition_;
  Vector2 pointerDelta_;
  CursorState cursor_;
  bool inStep_ = false;
};

}  // namespace eng
