#pragma once
// Height limits for a flying player worked by the on-screen joysticks.
// While enabled it listens to the joystick kit: every move of the stick
// named "RightJoy" keeps the player object's local height within
// maxlowlevel..maxHeight (raised to the floor first, then lowered to the
// ceiling; x and z kept); the end of a move of "LeftJoy" stops the player
// object's clip animation. Other sticks are ignored. `Player` is the object
// tagged "Player" when the scene starts; without one the events do nothing.
// HeliSpeeed is never written.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace eng {
struct JoystickMove;
}

class JoystickEvent : public eng::Component {
  ENG_COMPONENT(JoystickEvent)
 public:
  // Scene-editor fields.
  eng::Ref<eng::GameObject> Player;
  float maxlowlevel = 0.0f;
  float maxHeight = 0.0f;
  eng::Ref<eng::Text> HeliSpeeed;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void moved(const eng::JoystickMove& move);
  void moveEnded(const eng::JoystickMove& move);
  void unsubscribe();
  uint64_t moveId_ = 0;
  uint64_t endId_ = 0;
};
