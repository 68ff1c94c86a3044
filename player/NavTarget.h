#pragma once
// The shared record of a car ride: the door trigger the robot entered last
// (TargetDoor), the car being driven (CarName, and Car for the exit), the door
// that began the ride and the driver pulled out (both only logged). Empty
// until written; kept across scene loads.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Statics.h"

class NavTarget : public eng::Component {
  ENG_COMPONENT(NavTarget)
 public:
  static inline eng::Static<eng::Ref<eng::GameObject>> TargetDoor{};
  static inline eng::Static<std::string> CarName{};
  static inline eng::Static<std::string> TargetName{};
  static inline eng::Static<std::string> Drivername{};
  // The car the ride began in; the exit restores it even when its name is
  // shared or it is gone.
  static inline eng::Static<eng::Ref<eng::GameObject>> Car{};
};
