#pragma once
// A point the runner passes on the track: the entry of the runner body
// (tagged "Player") switches off the passed segments `back1`..`back3`, in
// that order, for good. The other fields serve nothing.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class ShowPaths : public eng::Component {
  ENG_COMPONENT_NO_OPS(ShowPaths, eng::Component)
 public:
  // Scene-editor fields.
  eng::Ref<eng::GameObject> front1, front2, front3, back1, back2, back3, frontenv, backenv;
  float EnvposZ = 0;

  void OnTriggerEnter(eng::Collider& other) override;
};
