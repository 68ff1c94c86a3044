/*
 * Casts a ray through the pointer each frame and sounds the horn on a matching press.
 */
#include "player/Horn.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/MissingReference.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"

ENG_NO_OPERATIONS(Horn, eng::Component)

void Horn::Update() {
  eng::RaycastHit hit;
  if (!eng::Physics::ScreenRaycast(eng::Input::mousePosition(), hit)) return;
  // Tested after the ray, so the ray is cast even in frames without a press.
  if (!eng::Input::GetMouseButtonDown(0)) return;
  const std::string& tapped = hit.gameObject->name();
  eng::Log::Write(tapped);
  // Objects are compared by name, so another object with the horn's name sounds it too.
  if (tapped != eng::Require(horn.get(), "the horn has no object").name()) return;
  eng::Require(GetComponent<eng::AudioSource>(), "the horn has no audio source").PlayOneShot(Pahn);
}
