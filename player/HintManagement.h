#pragma once
// A hint zone: the first time the player (tag "Player") enters it, the
// ControlsTutorial on its parent shows `message`; when the player leaves,
// the hint hides and the zone removes itself.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "player/ControlsTutorial.h"

class HintManagement : public eng::Component {
  ENG_COMPONENT(HintManagement)
 public:
  std::string message;
  eng::Ref<eng::GameObject> player;
  bool used = false;
  eng::Ref<ControlsTutorial> manager;

  void Awake() override;
  void OnTriggerEnter(eng::Collider& other) override;
  void OnTriggerExit(eng::Collider& other) override;
};
