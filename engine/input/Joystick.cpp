/*
 * Turns a stick's held axis into per-frame events and delivers them to subscribed handlers. Hold
 * and Release only record state; the next Update reads it and calls Raise, so the driver's own
 * call runs no handler. While a raise is running no entry is erased, so indexes stay valid when
 * handlers subscribe or unsubscribe.
 */
#include "engine/input/Joystick.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/math/Mathf.h"

namespace eng {

uint64_t JoystickEvents::Subscribe(JoystickEventKind kind, Handler handler) {
  const uint64_t id = nextId_++;
  entries_.push_back({id, kind, std::make_shared<const Handler>(std::move(handler))});
  return id;
}

void JoystickEvents::Unsubscribe(uint64_t id) {
  auto it = std::find_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; });
  if (it == entries_.end()) return;
  if (raising_ > 0) {
    it->id = 0;  // swept when the outermost raise ends
  } else {
    entries_.erase(it);
  }
}

size_t JoystickEvents::handlerCount() const {
  return std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.id != 0; });
}

void JoystickEvents::Raise(const Component& source, JoystickEventKind kind, const JoystickMove& event) {
  World& world = World::Get();
  ++raising_;
  const size_t count = entries_.size();  // handlers added meanwhile wait for the next event
  for (size_t i = 0; i < count; ++i) {
    if (entries_[i].id == 0 || entries_[i].kind != kind) continue;
    const auto handler = entries_[i].handler;  // the list may grow during the call
    world.Guard(&source, "joystick event", [&] { (*handler)(event); });
  }
  // A handler can raise another event, so only the outermost call, where the count returns to 0,
  // may close the gaps; an inner sweep would shift entries under the outer loop.
  if (--raising_ == 0)
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.id == 0; }),
                   entries_.end());
}

ENG_NO_OPERATIONS(Joystick, Component)

void Joystick::Hold(Vector2 axis) {
  axis_ = {Mathf::Clamp(axis.x, -1.0f, 1.0f), Mathf::Clamp(axis.y, -1.0f, 1.0f)};
  held_ = true;
  // Holding again before the next Update cancels the waiting end, so handlers see one unbroken
  // hold.
  endPending_ = false;
}

void Joystick::Release() {
  if (held_) endPending_ = true;
  held_ = false;
  axis_ = {};
}

void Joystick::Update() {
  if (!held_ && !endPending_) return;
  auto& events = World::Get().System<JoystickEvents>();
  if (held_) {
    events.Raise(*this, JoystickEventKind::Move, {joystickName, axis_});
  } else {
    endPending_ = false;
    events.Raise(*this, JoystickEventKind::MoveEnd, {joystickName, Vector2{}});
  }
}

}  // namespace eng
