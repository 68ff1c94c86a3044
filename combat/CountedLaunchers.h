#pragma once
// Button launchers with a counted supply: FireTry (rockets, `rocketNo` 100)
// and BigMussileFire (big missiles, `BigMisleno` 2).
// - `Fire` (their button) first lowers the count by 1; while it is still 0 or
//   more a copy of the shot leaves the launcher's own pose, the fire audio
//   plays once and the count text shows the number left; otherwise only the
//   log line ("Rocket Finished" / "BulletNo Finished"). The count keeps
//   falling below 0 on further presses.
// - The Space key going down (seen in a physics step) fires FireTry and then
//   logs "Shoot"; on BigMussileFire it only logs "Shoot".
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class FireTry : public eng::Component {
  ENG_COMPONENT(FireTry)
 public:
  // Scene-editor fields.
  eng::Ref<eng::GameObject> bulletPrefab;
  eng::Ref<eng::AudioSource> FireAudio;
  eng::Ref<eng::Text> RocketNoText;
  int rocketNo = 100;

  void FixedUpdate() override;
  void Fire();
};

class BigMussileFire : public eng::Component {
  ENG_COMPONENT(BigMussileFire)
 public:
  // Scene-editor fields.
  eng::Ref<eng::GameObject> BigMissilePrefab;
  eng::Ref<eng::AudioSource> FireAudio;
  eng::Ref<eng::Text> BulletNoText;
  int BigMisleno = 2;

  void FixedUpdate() override;
  void Fire();
};
