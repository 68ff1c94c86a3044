/*
 * Turns each contact into a one-shot of `clip`; an object without an audio source stays silent.
 */
#include "missions/FinishLine.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"

ENG_NO_OPERATIONS(FinishLine, eng::Component)

void FinishLine::OnCollisionEnter(const eng::Collision&) {
  if (auto* source = GetComponent<eng::AudioSource>()) source->PlayOneShot(clip);
}
