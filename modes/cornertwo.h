#pragma once
// Turn point of a corner, behind its zone. Only an object tagged "Player"
// counts.
// - Entry: its position becomes the point of the next leg's centre line; if
//   the corner is open, a queued right turn and then a queued left turn are
//   carried out on the controller of PlayerAnimCont and cleared. While the
//   runner is inside, a turn control of the open corner turns at once.
// - Exit: the corner closes, and "CornerFalse" closes it again 0.5 s later
//   (a zone entered in between is closed too).
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Statics.h"

class cornertwo : public eng::Component {
  ENG_COMPONENT(cornertwo)
 public:
  // The controller object, carrying SwatControllertest.
  eng::Ref<eng::GameObject> PlayerAnimCont;

  // The runner is inside a turn point; reset when the controller starts.
  static inline eng::Static<bool> AtTurnPoint{false};

  void OnTriggerEnter(eng::Collider& other) override;
  void OnTriggerExit(eng::Collider& other) override;

  eng::Routine CornerFalse();
};
