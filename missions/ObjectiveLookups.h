#pragma once
// The look-ups the objective components share. Each throws MissingReference
// when the thing is missing, which stops the rest of the callback (the
// dispatcher logs it).
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/MissingReference.h"

class GameDialogs_qx08;
class VehicleManager;

namespace objectives {

// The first active object with `tag`.
eng::GameObject& Tagged(std::string_view tag);
// The dialog hub on the object tagged "MainCamera".
GameDialogs_qx08& MainHub();
// The vehicle manager on the object tagged "VManager".
VehicleManager& Manager();

// The first component of type T on `o`.
template <class T>
T& Need(eng::GameObject& o) {
  return eng::Require(o.GetComponent<T>());
}

}  // namespace objectives
