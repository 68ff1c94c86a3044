#pragma once
// Marks the static colliders of its object and of its children as walkable
// ground for the navigation mesh built at scene start. Other static solid
// colliders of the scene are obstacles the mesh is carved around; triggers
// and colliders on rigid bodies take no part.
#include "engine/core/Component.h"

namespace eng {

class NavWalkable : public Component {
  ENG_COMPONENT(NavWalkable)

 protected:
  // Makes sure the scene's navigation world exists to build at scene start.
  void EngineEnabled() override;
};

}  // namespace eng
