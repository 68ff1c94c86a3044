#pragma once
// The robot's shot. On any contact it logs the other object's name and tag
// and destroys itself; on a body tagged "char_shadow_child", "Player",
// "Gangster1_Fire" or "Gangster2_Fire" it first leaves a copy of `blood` at
// the first contact point, its up axis along the contact normal, removed
// after 1 s. A contact with no points leaves no blood.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class player_bulletdestroy : public eng::Component {
  ENG_COMPONENT(player_bulletdestroy)
 public:
  // Scene-editor field: the blood effect template.
  eng::Ref<eng::GameObject> blood;

  void OnCollisionEnter(const eng::Collision& collision) override;
};
