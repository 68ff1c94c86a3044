#pragma once
// A simple health with a bar and a death effect. At start the health is full
// (`currentHealth` = `maxHealth`). Every frame the bar shows
// `currentHealth` / 100; at 0 or less the death sound plays once on the
// object's audio source (if any), a copy of `particles` appears at the
// object and `playerDead` becomes true, once.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

class PlayerHealth : public eng::Component {
  ENG_COMPONENT(PlayerHealth)
 public:
  // Scene-editor fields.
  float maxHealth = 100.0f;
  float currentHealth = 100.0f;
  eng::Ref<eng::Image> healthProgress;
  eng::AudioClip deathSound;
  eng::Ref<eng::GameObject> particles;
  // Run-time state.
  bool playerDead = false;

  void Start() override;
  void Update() override;

 private:
  bool explode = true;
  eng::Ref<eng::AudioSource> source_;
};
