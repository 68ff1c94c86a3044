#pragma once
// The train's start trigger: the entry of the runner body (tagged "Player")
// switches on the TrainMovers of the eight cars `tr1`..`tr8`, in that order.
// Nothing switches them off again, so a second entry changes nothing.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class TrainController : public eng::Component {
  ENG_COMPONENT_NO_OPS(TrainController, eng::Component)
 public:
  // Scene-editor fields.
  eng::Ref<eng::GameObject> tr1, tr2, tr3, tr4, tr5, tr6, tr7, tr8;

  void OnTriggerEnter(eng::Collider& other) override;
};
