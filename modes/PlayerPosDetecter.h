#pragma once
// Lane trigger: "Left Collider", "Center Collider" or "Right Collider".
// Only an object tagged "Player" counts.
// - Entry: the entering object's side mover off, the lane's flag up, and the
//   body snapped to the lane (SnapToLane). A body without a side mover stops
//   the entry at its first step: no flag, no snap.
// - Exit: the lane's flag down. An entry clears no other flag.
// Lanes follow the heading: a snap sets the body's offset across its heading
// to -6.06, 0 or 6.06 from the centre line of the current leg (the line along
// the heading through LegPoint), keeping its height and its place along the
// heading. With heading 0 and the first leg that is the parent frame's x.
#include "engine/core/Component.h"
#include "engine/core/Statics.h"
#include "engine/math/Vector3.h"

namespace eng {
class Transform;
}

class PlayerPosDetecter : public eng::Component {
  ENG_COMPONENT(PlayerPosDetecter)
 public:
  static constexpr float kLaneOffset = 6.06f;

  // Lane flags; kept across scene loads, reset when the controller starts.
  static inline eng::Static<bool> P_AtCenter{true};
  static inline eng::Static<bool> P_AtRight{false};
  static inline eng::Static<bool> P_AtLeft{false};
  // A point of the current leg's centre line, in the body's parent frame:
  // the last turn point the runner entered; the origin on the first leg.
  static inline eng::Static<eng::Vector3> LegPoint{eng::Vector3{}};

  void OnTriggerEnter(eng::Collider& other) override;
  void OnTriggerExit(eng::Collider& other) override;

  // Sets the body's offset across its heading to `offset` (see above).
  static void SnapToLane(eng::Transform& body, float offset);
  // The lane flags and the leg of a run's start.
  static void ResetLanes();
};
