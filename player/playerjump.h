#pragma once
// A jump zone: when a collider whose object is tagged "Player" enters it,
// `Robot1`'s animator goes off and `Robot2`'s on (its state restarted, then
// "jumping" played); 1 s later `Robot1`'s is on again and `Robot2`'s off.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class playerjump : public eng::Component {
  ENG_COMPONENT(playerjump)
 public:
  // Scene-editor fields.
  eng::Ref<eng::GameObject> Robot1, Robot2;

  void OnTriggerEnter(eng::Collider& other) override;

 private:
  eng::Routine jumpEnd();
};
