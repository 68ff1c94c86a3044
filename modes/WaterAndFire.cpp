/*
 * Ends the run when the player touches water or fire. The entry handler stops the score, freezes
 * and hides the body, and starts a delay after which the failed dialog opens and the high score is
 * saved.
 */
#include "modes/WaterAndFire.h"

#include <string>

#include "engine/core/RequireTagged.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MissingReference.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "modes/CoinsUpdate.h"
#include "modes/PlayerMover.h"
#include "modes/RunEnd.h"
#include "modes/SwatControllertest.h"
#include "shell/GameDialogs_qx08.h"

using eng::GameObject;
using eng::Require;

namespace {
constexpr double kRunEnd = 1.5;

template <class T>
T& on(const GameObject& o) {
  return Require(o.GetComponent<T>(), "a run component is missing");
}
}  // namespace

const eng::ClassInfo& WaterAndFire::StaticClass() {
  static const eng::ClassInfo info("WaterAndFire", {eng::Op("delay1", &WaterAndFire::delay1)},
                                   &eng::Component::StaticClass());
  return info;
}

void WaterAndFire::OnTriggerEnter(eng::Collider& other) {
  if (!other.CompareTag("Player")) return;
  const std::string& name = gameObject().name();
  const bool water = name == "WaterCollider";
  // Objects with any other name are ignored before anything is changed.
  if (!water && name != "Fire") return;
  // A missing panel does not keep the run from ending.
  if (GameObject* panel = GameObject::FindWithTag("Player_Panel")) panel->SetActive(false);
  on<CoinsUpdate>(eng::RequireTagged("Score_update")).setEnabled(false);
  eng::Log::Write(water ? "Fall in water" : "Burn player");
  GetComponent<eng::AudioSource>()->Play();
  GameObject& body = other.gameObject();
  eng::Rigidbody& rigidbody = on<eng::Rigidbody>(body);
  rigidbody.setVelocity(eng::Vector3::zero());
  rigidbody.setConstraints(eng::kFreezeAll);
  on<PlayerMover>(body).setEnabled(false);
  // Comes after the component lookups and changes on the body, which is hidden as a whole.
  body.SetActive(false);
  // The routine belongs to this hazard and not to the body just deactivated, so hiding the runner
  // does not take the delay with it.
  StartCoroutine("delay1");
}

eng::Routine WaterAndFire::delay1() {
  co_await eng::Wait(kRunEnd);
  on<GameDialogs_qx08>(eng::RequireTagged("MainCamera")).Dia_Failed();
  modes::SaveHighScore(on<CoinsUpdate>(eng::RequireTagged("Score_update")));
  // The heading is static and SwatControllertest::Start does not reset it, so a run that ended
  // after a turn would otherwise pass its heading on.
  SwatControllertest::yRotation = 0.0f;
}
