#pragma once
// The player's boat. Every physics step after a step spent inside a
// WaterSurface volume: buoyancy by submersion (volume * s * g up, at a point
// shifted to the lower side and by the waves), the stern motor with its
// rudder (only while the stern is below the water top), water drag per
// local axis, a turning torque of up * (speed along the bow)^2 *
// rudderSensivity * rudder, and the engine sound's volume and pitch. The
// water is forgotten at the end of each step and found again while the boat
// stays in it. "Vertical" is the throttle and "Horizontal" the rudder.
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "player/WaterSurface.h"

class BoatController : public eng::Component {
  ENG_COMPONENT(BoatController)
 public:
  bool canControl = true;
  eng::AudioClip engineSound;
  eng::Ref<eng::Transform> engineSpume;
  float mass = 3000.0f;
  float motorForce = 10000.0f;
  int rudderSensivity = 45;
  float angularDrag = 0.8f;
  float cogY = -0.5f;
  int volume = 9000;
  eng::Vector3 size{3.0f, 3.0f, 6.0f};
  eng::Vector3 drag{6.0f, 4.0f, 0.2f};
  float rpmPitch = 0.0f;
  eng::Ref<WaterSurface> waterSurface;

  void Start() override;
  void FixedUpdate() override;
  void OnTriggerStay(eng::Collider& other) override;
};
