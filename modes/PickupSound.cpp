/*
 * Plays the shared pickup sound, finding its source by tag at each call, so callers need no
 * reference to it.
 */
#include "modes/PickupSound.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/MissingReference.h"

namespace modes {

void PlayPickupSound() {
  eng::GameObject& prize = eng::Require(eng::GameObject::FindWithTag("Get_Prize"), "no object tagged Get_Prize");
  eng::Require(prize.GetComponent<eng::AudioSource>(), "no pickup sound on Get_Prize").Play();
}

}  // namespace modes
