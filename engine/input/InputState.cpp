/*
 * Turns queued script events into per-frame input state. BeginFrame applies the queued switches,
 * takes one entry from the touch queue, moves the pointer and derives button 0 from the first
 * touch. Each switch keeps two sets of edges: EndFrame clears the frame set and EndPhysicsStep the
 * step set, so neither kind of reader consumes the other's edges.
 */
#include "engine/input/InputState.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/MissingReference.h"

namespace eng {

// Null for a name that has had no event yet, which the getters read as up.
const InputState::Switch* InputState::find(const std::vector<Switch>& list, std::string_view name) {
  for (const auto& s : list)
    if (s.name == name) return &s;
  return nullptr;
}

// The reference lasts only until the next addition, since push_back may move the list.
InputState::Switch& InputState::findOrAdd(std::vector<Switch>& list, std::string_view name) {
  for (auto& s : list)
    if (s.name == name) return s;
  list.push_back(Switch{std::string(name)});
  return list.back();
}

void InputState::Switch::Set(bool on) {
  // Repeating the current state makes no edge, so a second key-down while held is not a new press.
  if (on == held) return;
  held = on;
  if (on) {
    // Edges add up until cleared: a down and an up applied in one frame leave held false with both
    // down and up true.
    down = stepDown = true;
  } else {
    up = stepUp = true;
  }
}

const InputState::Switch* InputState::mouse(int button) const {
  if (button < 0 || button >= kPointerButtons) return nullptr;
  return &mouse_[static_cast<size_t>(button)];
}

void InputState::QueueKeyDown(std::string_view key) { queued_.push_back({Source::Key, std::string(key), 0, true}); }
void InputState::QueueKeyUp(std::string_view key) { queued_.push_back({Source::Key, std::string(key), 0, false}); }
void InputState::QueueKeyPress(std::string_view key) {
  QueueKeyDown(key);
  // The release waits here until EndFrame queues it. Queued now, it would be applied in the same
  // BeginFrame as the press, and the key would never read as held.
  releaseNext_.emplace_back(key);
}
void InputState::QueueButton(std::string_view name, bool down) {
  queued_.push_back({Source::Button, std::string(name), 0, down});
}

void InputState::QueueMouseButton(int button, bool down) {
  // BeginFrame indexes mouse_ with this number unchecked, so the range is enforced here.
  if (button != 1 && button != 2) {
    Log::Write("input: pointer button " + std::to_string(button) + " cannot be scripted (only 1 and 2)");
    return;
  }
  queued_.push_back({Source::Mouse, {}, button, down});
}

void InputState::QueuePointerMoves(const std::vector<Vector2>& positions) {
  pointerMoves_.insert(pointerMoves_.end(), positions.begin(), positions.end());
}

void InputState::SetAxis(std::string_view name, float value) {
  for (auto& [n, v] : axes_)
    if (n == name) {
      v = value;
      return;
    }
  axes_.emplace_back(std::string(name), value);
}

void InputState::QueueTouchFrames(const std::vector<std::vector<Touch>>& frames) {
  for (const auto& f : frames) touchFrames_.push_back(f);
}

// Button 0 follows along: down in the first frame, up in the second.
void InputState::QueueTap(const Vector2& position) {
  Touch began{0, position, {}, TouchPhase::Began};
  Touch ended{0, position, {}, TouchPhase::Ended};
  QueueTouchFrames({{began}, {ended}});
}

void InputState::QueueSwipe(const Vector2& from, const Vector2& to, int frames) {
  // One frame would make the division by frames - 1 below a division by zero.
  if (frames < 2) frames = 2;
  std::vector<std::vector<Touch>> seq;
  Vector2 prev = from;
  for (int i = 0; i < frames; ++i) {
    // With 3 frames from x 0 to x 10, t is 0, 0.5 and 1: positions 0, 5, 10, deltas 0, 5, 5,
    // phases Began, Moved, Ended.
    float t = static_cast<float>(i) / static_cast<float>(frames - 1);
    Vector2 p = from + (to - from) * t;
    TouchPhase phase = i == 0 ? TouchPhase::Began : (i == frames - 1 ? TouchPhase::Ended : TouchPhase::Moved);
    seq.push_back({Touch{0, p, p - prev, phase}});
    prev = p;
  }
  QueueTouchFrames(seq);
}

bool InputState::GetKey(std::string_view key) const {
  const Switch* s = find(keys_, key);
  return s && s->held;
}
bool InputState::GetKeyDown(std::string_view key) const {
  const Switch* s = find(keys_, key);
  return s && s->Down(inStep_);
}
bool InputState::GetKeyUp(std::string_view key) const {
  const Switch* s = find(keys_, key);
  return s && s->Up(inStep_);
}
bool InputState::GetButton(std::string_view name) const {
  const Switch* s = find(buttons_, name);
  return s && s->held;
}
bool InputState::GetButtonDown(std::string_view name) const {
  const Switch* s = find(buttons_, name);
  return s && s->Down(inStep_);
}
bool InputState::GetButtonUp(std::string_view name) const {
  const Switch* s = find(buttons_, name);
  return s && s->Up(inStep_);
}
float InputState::GetAxis(std::string_view name) const {
  // Pointer movement and a set value add up: 30 pixels give 3.0, and with SetAxis at 0.5 the
  // result is 3.5. An unknown name gives 0.
  float value = 0.0f;
  if (name == "Mouse X") value = pointerDelta_.x * kPointerAxisPerPixel;
  if (name == "Mouse Y") value = pointerDelta_.y * kPointerAxisPerPixel;
  for (const auto& [n, v] : axes_)
    if (n == name) return value + v;
  return value;
}

const Touch& InputState::GetTouch(int index) const {
  if (index < 0 || index >= touchCount())
    throw MissingReference("touch index " + std::to_string(index) + " out of range");
  return touches_[static_cast<size_t>(index)];
}

bool InputState::GetMouseButton(int button) const {
  const Switch* s = mouse(button);
  return s && s->held;
}
bool InputState::GetMouseButtonDown(int button) const {
  const Switch* s = mouse(button);
  return s && s->Down(inStep_);
}
bool InputState::GetMouseButtonUp(int button) const {
  const Switch* s = mouse(button);
  return s && s->Up(inStep_);
}

void InputState::BeginFrame() {
  // Applied in queue order, so the last event for a switch decides its held state.
  for (const Event& e : queued_) {
    switch (e.source) {
      case Source::Key: findOrAdd(keys_, e.name).Set(e.down); break;
      case Source::Button: findOrAdd(buttons_, e.name).Set(e.down); break;
      case Source::Mouse: mouse_[static_cast<size_t>(e.button)].Set(e.down); break;
    }
  }
  queued_.clear();
  if (!touchFrames_.empty()) {
    touches_ = std::move(touchFrames_.front());
    touchFrames_.pop_front();
  } else {
    touches_.clear();
  }
  // Needs this frame's touches already in place, as the first touch sets the position.
  movePointer();
  Switch& primary = mouse_[0];
  if (!touches_.empty()) {
    const TouchPhase phase = touches_.front().phase;
    // Only Began presses and only Ended or Canceled releases; Moved and Stationary leave the
    // button as it was.
    if (phase == TouchPhase::Began) primary.Set(true);
    if (phase == TouchPhase::Ended || phase == TouchPhase::Canceled) primary.Set(false);
  } else {
    // With no touch left, button 0 is let go even if the script sent no Ended.
    primary.Set(false);
  }
}

void InputState::movePointer() {
  const Vector2 before{mousePosition_.x, mousePosition_.y};
  Vector2 after = before;
  if (!pointerMoves_.empty()) {
    after = pointerMoves_.front();
    // Taken even when a touch overrides it below, so the queue keeps to one position per frame.
    pointerMoves_.pop_front();
  }
  if (!touches_.empty()) after = touches_.front().position;
  mousePosition_ = {after.x, after.y, 0.0f};
  const bool touchBegan = !touches_.empty() && touches_.front().phase == TouchPhase::Began;
  // A new touch may land far from the old position; that jump is not movement, so the delta is
  // zero.
  pointerDelta_ = touchBegan ? Vector2{} : after - before;
}

// The frame edges stay untouched, so Update still sees a press that this step has read.
void InputState::EndPhysicsStep() {
  inStep_ = false;
  for (auto& s : keys_) s.stepDown = s.stepUp = false;
  for (auto& s : buttons_) s.stepDown = s.stepUp = false;
  for (auto& s : mouse_) s.stepDown = s.stepUp = false;
}

// Step edges survive here, so a press in a frame without a physics step waits for the next step.
void InputState::EndFrame() {
  for (auto& s : keys_) s.down = s.up = false;
  for (auto& s : buttons_) s.down = s.up = false;
  for (auto& s : mouse_) s.down = s.up = false;
  // Goes into the queue that the next BeginFrame applies, which puts the release one frame after
  // the press.
  for (const auto& k : releaseNext_) QueueKeyUp(k);
  releaseNext_.clear();
}

// Drops everything, including pending events, axis values and cursor state. Held switches vanish
// without an up edge.
void InputState::Reset() { *this = InputState(); }

}  // namespace eng
