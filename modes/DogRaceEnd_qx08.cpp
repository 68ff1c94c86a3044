/*
 * Settles the race at the finish line and moves the scene into its win or lose state. The trigger
 * entry picks the branch, and both branches reach the runner, its controller and the score store
 * through their tags, so those objects must be active and tagged when the race ends. A win lets
 * the dog coast until the Absolutetrue routine stops it, while a loss stops it within the same
 * call. Only a win touches the saved tournament stages.
 */
#include "modes/DogRaceEnd_qx08.h"

#include "engine/core/RequireTagged.h"
#include "engine/anim/Animator.h"
#include "engine/core/MissingReference.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "filler/FillerProgram.h"
#include "engine/ui/Text.h"
#include "engine/vehicle/VehicleCamera.h"
#include "modes/CoinsCounter.h"
#include "modes/CoinsUpdate.h"
#include "modes/KeysControl.h"
#include "modes/NumberText.h"
#include "modes/SwatControllertest.h"
#include "modes/dogstartmove.h"
#include "shell/GameDialogs_qx08.h"
#include "shell/ManageTourment_qx08.h"
#include "shell/SaveKeys.h"

using eng::GameObject;
using eng::Require;

namespace {
constexpr float kCoast = 5.0f;
constexpr double kStopAfter = 2.5;

template <class T>
T& on(const GameObject& o) {
  return Require(o.GetComponent<T>(), "a race finish component is missing");
}

// The capsule and gravity of the dog off.
void lift(GameObject& dog) {
  // Gravity goes off together with the capsule; with gravity alone left on, the body would have no
  // capsule to rest on and could sink.
  on<eng::CapsuleCollider>(dog).setEnabled(false);
  on<eng::Rigidbody>(dog).setUseGravity(false);
}

void stopController() {
  SwatControllertest& control = on<SwatControllertest>(eng::RequireTagged("PlayerAni_Con"));
  // Disabling ends the per-frame work, and the routines already waiting are stopped separately so
  // that none of them acts on the runner after the finish.
  control.setEnabled(false);
  control.StopAllCoroutines();
}
}  // namespace

const eng::ClassInfo& DogRaceEnd_qx08::StaticClass() {
  static const eng::ClassInfo info("DogRaceEnd_qx08", {eng::Op("Absolutetrue", &DogRaceEnd_qx08::Absolutetrue),
                                    eng::Op("RunHostPattern", &DogRaceEnd_qx08::RunHostPattern)},
                                   &eng::Component::StaticClass());
  return info;
}

void DogRaceEnd_qx08::Start() { youwin = true; }

void DogRaceEnd_qx08::OnTriggerEnter(eng::Collider& other) {
  if (decided) return;
  const bool player = other.CompareTag("Player");
  // This test comes before `decided` is set, so a stray object does not use up the single
  // decision.
  if (!player && !dogstartmove::IsRivalName(other.name())) return;
  decided = true;
  if (player) {
    // With `youwin` off, a player's arrival still decides the race and still stops the dog later,
    // but shows no win content and records nothing.
    if (youwin) win(other.gameObject());
    StartCoroutine("Absolutetrue");
  } else {
    lose();
  }
}

void DogRaceEnd_qx08::win(GameObject& dog) {
  loss->SetActive(false);
  successs->SetActive(true);
  winparticles->SetActive(true);
  robotPanel->SetActive(false);
  lift(dog);
  // The agent keeps moving at this speed until Absolutetrue sets it to 0, so win relies on its
  // caller to start that routine.
  on<eng::NavAgent>(eng::RequireTagged("Player")).speed = kCoast;
  eng::VehicleCamera& camera = on<eng::VehicleCamera>(*MainCam);
  camera.SetMode(eng::VehicleCamera::kFixed);
  // The camera keeps a pointer to this transform, so `raceendcam` has to outlive the end view.
  camera.fixedTarget = &raceendcam->transform();
  camera.setEnabled(true);
  stopController();
  GameObject& store = eng::RequireTagged("Score_update");
  KeysControl& offer = on<KeysControl>(store);
  // The offer is enabled before its routine is started on it.
  offer.setEnabled(true);
  offer.StartCoroutine("delay1");
  on<CoinsCounter>(store).finalcounter = true;
  RecordTournamentWin(eng::SceneManager::GetActiveScene().buildIndex);
  on<eng::Collider>(gameObject()).setEnabled(false);
}

void DogRaceEnd_qx08::lose() {
  robotPanel->SetActive(false);
  GameObject& dog = eng::RequireTagged("Player");
  lift(dog);
  on<eng::NavAgent>(dog).speed = 0.0f;
  stopController();
  on<GameDialogs_qx08>(eng::RequireTagged("MainCamera")).Dia_Failed();
  successs->SetActive(false);
  nxtbtn->SetActive(false);
  loss->SetActive(true);
  // The in-memory balance is the fallback when no balance has been saved yet.
  CoinsUpdate::Totallcoins3 = eng::PlayerPrefs::GetInt(SaveKeys::TotalCoins, CoinsUpdate::Totallcoins);
  CoinsUpdate& store = on<CoinsUpdate>(eng::RequireTagged("Score_update"));
  modes::SetIntText(store.TotalCoinss->text, CoinsUpdate::Totallcoins3);
  modes::SetIntText(store.countercoinstxt->text, 0);
  on<eng::Collider>(gameObject()).setEnabled(false);
  on<eng::NavAgent>(eng::RequireTagged("Player")).speed = 0.0f;
  on<eng::Animator>(eng::RequireTagged("Player")).setEnabled(false);
}

eng::Routine DogRaceEnd_qx08::Absolutetrue() {
  co_await eng::Wait(kStopAfter);
  GameObject& dog = eng::RequireTagged("Player");
  on<eng::NavAgent>(dog).speed = 0.0f;
  on<eng::Animator>(dog).setEnabled(false);
}

void DogRaceEnd_qx08::RecordTournamentWin(int buildIndex) {
  eng::Static<int>* stages[3] = {&ManageTourment_qx08::OpenTournment1, &ManageTourment_qx08::OpenTournment2,
                                 &ManageTourment_qx08::OpenTournment3};
  // Build index 5 gives 1, which selects OpenTournment2 and its key. The range check must come
  // before either array is indexed.
  const int t = buildIndex - 4;
  if (t < 0 || t > 2) return;
  const std::string_view key = SaveKeys::OpenTournment[t];
  eng::Static<int>& stage = *stages[t];
  // The saved stage wins over the static, which is only the default. A saved 2 is loaded, raised
  // to 3 and written back.
  stage = eng::PlayerPrefs::GetInt(key, stage);
  stage = stage + 1;
  eng::PlayerPrefs::SetInt(key, stage);
  // Back to 0, so that the next read of a missing key does not start from this tournament's count.
  stage = 0;
}

void DogRaceEnd_qx08::RunHostPattern() { filler::RunHostPattern(*this, filler::Host::DogRaceEnd_qx08); }
