#include "engine/input/InputState.h"

#include <string>

#include "engine/core/MissingReference.h"

namespace eng {

const InputState::Switch* InputState::find(const std::vector<Switch>& list, std::string_view name) {
  for (const auto& s : list)
    if (s.name == name) return &s;
  return nullptr;
}

InputState::Switch& InputState::findOrAdd(std::vector<Switch>& list, std::string_view name) {
  for (auto& s : list)
    if (s.name == name) return s;
  list.push_back(Switch{std::string(name)});
  return list.back();
}

void InputState::apply(std::vector<Switch>& list, std::string_view name, bool down) {
  Switch& s = findOrAdd(list, name);
  if (down && !s.held) {
    s.held = true;
    s.down = true;
  } else if (!down && s.held) {
    s.held = false;
    s.up = true;
  }
}

void InputState::QueueKeyDown(std::string_view key) { queued_.push_back({true, std::string(key), true}); }
void InputState::QueueKeyUp(std::string_view key) { queued_.push_back({true, std::string(key), false}); }
void InputState::QueueKeyPress(std::string_view key) {
  QueueKeyDown(key);
  releaseNext_.emplace_back(key);
}
void InputState::QueueButton(std::string_view name, bool down) {
  queued_.push_back({false, std::string(name), down});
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

void InputState::QueueTap(const Vector2& position) {
  Touch began{0, position, {}, TouchPhase::Began};
  Touch ended{0, position, {}, TouchPhase::Ended};
  QueueTouchFrames({{began}, {ended}});
}

void InputState::QueueSwipe(const Vector2& from, const Vector2& to, int frames) {
  if (frames < 2) frames = 2;
  std::vector<std::vector<Touch>> seq;
  Vector2 prev = from;
  for (int i = 0; i < frames; ++i) {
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
  return s && s->down;
}
bool InputState::GetKeyUp(std::string_view key) const {
  const Switch* s = find(keys_, key);
  return s && s->up;
}
bool InputState::GetButton(std::string_view name) const {
  const Switch* s = find(buttons_, name);
  return s && s->held;
}
bool InputState::GetButtonDown(std::string_view name) const {
  const Switch* s = find(buttons_, name);
  return s && s->down;
}
bool InputState::GetButtonUp(std::string_view name) const {
  const Switch* s = find(buttons_, name);
  return s && s->up;
}
float InputState::GetAxis(std::string_view name) const {
  for (const auto& [n, v] : axes_)
    if (n == name) return v;
  return 0.0f;
}

const Touch& InputState::GetTouch(int index) const {
  if (index < 0 || index >= touchCount())
    throw MissingReference("touch index " + std::to_string(index) + " out of range");
  return touches_[static_cast<size_t>(index)];
}

bool InputState::GetMouseButton(int button) const { return button == 0 && mouseHeld_; }
bool InputState::GetMouseButtonDown(int button) const { return button == 0 && mouseDown_; }
bool InputState::GetMouseButtonUp(int button) const { return button == 0 && mouseUp_; }

void InputState::BeginFrame() {
  for (const Event& e : queued_) apply(e.isKey ? keys_ : buttons_, e.name, e.down);
  queued_.clear();
  if (!touchFrames_.empty()) {
    touches_ = std::move(touchFrames_.front());
    touchFrames_.pop_front();
  } else {
    touches_.clear();
  }
  if (!touches_.empty()) {
    const Touch& t = touches_.front();
    mousePosition_ = {t.position.x, t.position.y, 0.0f};
    if (t.phase == TouchPhase::Began && !mouseHeld_) {
      mouseHeld_ = true;
      mouseDown_ = true;
    } else if ((t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) && mouseHeld_) {
      mouseHeld_ = false;
      mouseUp_ = true;
    }
  } else if (mouseHeld_) {
    mouseHeld_ = false;
    mouseUp_ = true;
  }
}

void InputState::EndFrame() {
  for (auto& s : keys_) s.down = s.up = false;
  for (auto& s : buttons_) s.down = s.up = false;
  mouseDown_ = mouseUp_ = false;
  for (const auto& k : releaseNext_) QueueKeyUp(k);
  releaseNext_.clear();
}

void InputState::Reset() { *this = InputState(); }

}  // namespace eng
