#pragma once
// The punch and fire controls. A punch hands the animation from the normal
// model ("char_shadow_child") to the fighting model ("OnlyFireplayer"),
// plays a blow and makes the fists live for 0.6 s; the fire control, after a
// 0.4 s draw, runs the gun ("Fireplayer") for a burst:
// - 0 s: fighting model on, `firebutton` off, `firebutton2` on;
// - 0.4 s: gun and its audio on, `shootsound` once;
// - 1.6 s: normal model on, fighting model off;
// - 1.7 s: gun and audio off, `firebutton` back.
// A release stops the gun at once (a release before 0.4 s does not stop
// the burst). Each press runs its own chain; an earlier chain's end steps
// may end a later one's window.
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class Shoot : public eng::Component {
  ENG_COMPONENT(Shoot)
 public:
  // Scene-editor fields. The fists carry a capsule collider and an audio source.
  eng::Ref<eng::GameObject> punch1, punch2;
  eng::Ref<eng::GameObject> punchButton1, punchButton2;
  eng::Ref<eng::GameObject> firebutton, firebutton2;
  eng::AudioClip shootsound;

  // Controls.
  void Attack1();
  void Attack2();
  void shootgun();
  void shootgunRelease();

 private:
  void punch(const char* state, bool secondFist);
  eng::Routine punchEnd();
  eng::Routine burst();
};
