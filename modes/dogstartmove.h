#pragma once
// The start-line walker, on each rival dog and on the start-line triggers.
// What it does is chosen by its own object's name:
// - "Dog1".."Dog7", every frame while enabled: forward along the object's
//   own forward axis at `speed` units per second (scaled time).
// - "Startpoint", a rival entering: the rival's walker switched off, "Idle"
//   played on its animator, the animator of `Gate1` enabled.
// - "Jumpp", a rival or the object tagged "Player" entering: "Jump" played
//   on the entering object's animator.
// Anything else does nothing. The launch switches the rivals' walkers off.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class dogstartmove : public eng::Component {
  ENG_COMPONENT(dogstartmove)
 public:
  // Scene-editor fields.
  eng::Ref<eng::GameObject> Gate1;
  float speed = 0;

  void Update() override;
  void OnTriggerEnter(eng::Collider& other) override;

  // "Dog1" to "Dog7": the names of the race's rival dogs.
  static bool IsRivalName(std::string_view name);
};
