#pragma once
// On-screen joystick kit. A Joystick component stands for one named stick on
// the screen; the driver (a test or the runner) holds it at an axis value
// with Hold and lets go with Release.
//
// Events, raised from the joystick's own Update (step 4 of the frame):
// - move, every frame the stick is held, with its name and axis values;
// - move end, once in the frame after it was let go, with axis (0, 0).
// A switched-off or inactive joystick raises nothing; held while off, it
// carries on when it comes back on.
//
// Handlers subscribe per world through JoystickEvents (World::System) and get
// an id to unsubscribe with; subscribe in OnEnable and unsubscribe in
// OnDisable. A handler may unsubscribe (itself or others) while an event is
// raised; handlers added meanwhile hear the next event. Each handler runs in
// the callback guard of the raising joystick. The event's name refers to the
// joystick and is valid only during the call.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/WorldSystem.h"
#include "engine/math/Vector2.h"

namespace eng {

class World;

struct JoystickMove {
  std::string_view joystickName;
  Vector2 axis;
};

enum class JoystickEventKind { Move, MoveEnd };

class JoystickEvents : public WorldSystem {
 public:
  using Handler = std::function<void(const JoystickMove&)>;
  explicit JoystickEvents(World&) {}

  // Returns an id above 0.
  uint64_t Subscribe(JoystickEventKind kind, Handler handler);
  // Unknown or already removed ids are ignored.
  void Unsubscribe(uint64_t id);
  void Raise(const Component& source, JoystickEventKind kind, const JoystickMove& event);
  size_t handlerCount() const;

 private:
  struct Entry {
    uint64_t id;
    JoystickEventKind kind;
    std::shared_ptr<const Handler> handler;
  };
  std::vector<Entry> entries_;
  uint64_t nextId_ = 1;
  int raising_ = 0;
};

class Joystick : public Component {
  ENG_COMPONENT(Joystick)
 public:
  std::string joystickName = "Joystick";

  void Update() override;

  // Driver side: hold the stick at an axis value (each part clamped to -1..1).
  void Hold(Vector2 axis);
  void Release();

  bool held() const { return held_; }
  Vector2 axis() const { return axis_; }

 private:
  Vector2 axis_;
  bool held_ = false;
  bool endPending_ = false;
};

}  // namespace eng
