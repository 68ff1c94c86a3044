/*
 * Runs the robot's punches and gunfire as timed sequences. Each control switches animators, fists
 * or buttons at once, then leaves a coroutine to undo it after a delay. The models and the gun are
 * found by tag at every use, while the fists and buttons are scene fields. Both sequences switch
 * the same two animators, so a punch and a burst that overlap affect each other.
 */
#include "player/Shoot.h"

#include "engine/core/RequireTagged.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/MissingReference.h"
#include "engine/physics/Collider.h"
#include "player/playerfiremover.h"

using eng::GameObject;

const eng::ClassInfo& Shoot::StaticClass() {
  static const eng::ClassInfo info("Shoot",
                                   {
                                       eng::Op("Attack1", &Shoot::Attack1),
                                       eng::Op("Attack2", &Shoot::Attack2),
                                       eng::Op("shootgun", &Shoot::shootgun),
                                       eng::Op("shootgunRelease", &Shoot::shootgunRelease),
                                   },
                                   &eng::Component::StaticClass());
  return info;
}

namespace {
// The tag must be on the object that carries the animator itself, as children are not searched
// here.
eng::Animator& animatorOfTagged(const char* tag) {
  return eng::Require(eng::RequireTagged(tag).GetComponent<eng::Animator>(), "no animator on the tagged model");
}
// Restarts whatever state the animator is in.
void restartState(eng::Animator& a) { a.Play(a.currentState(), -1, 0.0f); }
void setFist(const eng::Ref<GameObject>& fist, bool on) {
  eng::Require(fist->GetComponent<eng::CapsuleCollider>(), "no capsule on the fist").setEnabled(on);
}
eng::AudioSource& audioOf(const eng::Ref<GameObject>& o) {
  return eng::Require(o->GetComponent<eng::AudioSource>(), "no audio source");
}
}  // namespace

// Shared by both attacks: state names the animation, and secondFist arms both fists and plays the
// sound from punch2 instead of punch1.
void Shoot::punch(const char* state, bool secondFist) {
  animatorOfTagged("char_shadow_child").setEnabled(false);
  eng::Animator& fighter = animatorOfTagged("OnlyFireplayer");
  // The state is chosen first and rewound after enabling, so a repeated punch starts from its
  // first frame and does not resume where the last one was cut off.
  fighter.Play(state);
  fighter.setEnabled(true);
  restartState(fighter);
  if (secondFist) {
    setFist(punch2, true);
    setFist(punch1, true);
    audioOf(punch2).Play();
  } else {
    setFist(punch1, true);
    eng::AudioSource& sound = audioOf(punch1);
    // punchEnd leaves this source enabled; only the fist capsules are switched off again.
    sound.setEnabled(true);
    sound.Play();
  }
  // The two buttons trade places for the length of the punch, and punchEnd swaps them back.
  punchButton1->SetActive(false);
  punchButton2->SetActive(true);
  StartCoroutine(punchEnd());
}

void Shoot::Attack1() { punch("melle2", false); }
void Shoot::Attack2() { punch("melle1", true); }

// Undoes punch for either attack, so it switches off both capsules even when only punch1 was
// armed.
eng::Routine Shoot::punchEnd() {
  co_await eng::Wait(0.6);
  animatorOfTagged("char_shadow_child").setEnabled(true);
  animatorOfTagged("OnlyFireplayer").setEnabled(false);
  setFist(punch1, false);
  setFist(punch2, false);
  punchButton1->SetActive(true);
  punchButton2->SetActive(false);
}

void Shoot::shootgun() { StartCoroutine(burst()); }

// The waits add up, 0.4 + 1.2 + 0.1, so the last steps come 1.7 s after the press.
eng::Routine Shoot::burst() {
  animatorOfTagged("char_shadow_child").setEnabled(false);
  eng::Animator& fighter = animatorOfTagged("OnlyFireplayer");
  fighter.setEnabled(true);
  // No state is chosen here, unlike in punch: the fighting model replays whichever state it is in.
  restartState(fighter);
  firebutton->SetActive(false);
  firebutton2->SetActive(true);
  co_await eng::Wait(0.4);
  {
    // Looked up again after every wait, so no reference to the gun is held while the coroutine
    // sleeps.
    GameObject& gun = eng::RequireTagged("Fireplayer");
    eng::Require(gun.GetComponent<playerfiremover>(), "no gun on the gun object").setEnabled(true);
    eng::AudioSource& sound = eng::Require(gun.GetComponent<eng::AudioSource>(), "no audio source on the gun");
    sound.setEnabled(true);
    sound.PlayOneShot(shootsound);
  }
  co_await eng::Wait(1.2);
  animatorOfTagged("char_shadow_child").setEnabled(true);
  animatorOfTagged("OnlyFireplayer").setEnabled(false);
  // The gun outlasts the fighting pose by this 0.1 s.
  co_await eng::Wait(0.1);
  {
    GameObject& gun = eng::RequireTagged("Fireplayer");
    eng::Require(gun.GetComponent<playerfiremover>(), "no gun on the gun object").setEnabled(false);
    eng::Require(gun.GetComponent<eng::AudioSource>(), "no audio source on the gun").setEnabled(false);
  }
  firebutton->SetActive(true);
  firebutton2->SetActive(false);
}

// Stops only the gun component. After a release at 0.8 s the sound source, the models and the
// buttons still wait for burst to reach its own steps.
void Shoot::shootgunRelease() {
  eng::Require(eng::RequireTagged("Fireplayer").GetComponent<playerfiremover>(), "no gun on the gun object").setEnabled(false);
}
