/*
 * Handles both end markers with one component, told apart by the object's name: the first marker
 * only swaps the camera, the second ends the level. The level end saves progress, shows the reward
 * content and then shuts down the runner part by part. It works from the level count that Start
 * read, so Start has to run before the collision.
 */
#include "modes/DogRunMissionComplete.h"

#include "engine/core/RequireTagged.h"
#include "engine/core/MissingReference.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/vehicle/VehicleCamera.h"
#include "modes/CoinsCounter.h"
#include "modes/CoinsUpdate.h"
#include "modes/NumberText.h"
#include "modes/PlayerLeftRight.h"
#include "modes/PlayerMover.h"
#include "modes/RobotUP.h"
#include "modes/SkyCont.h"
#include "modes/SwatControllertest.h"
#include "modes/SwipeScript.h"
#include "shell/GameDialogs_qx08.h"
#include "shell/SaveKeys.h"

using eng::GameObject;
using eng::PlayerPrefs;
using eng::Require;

namespace {
template <class T>
T& on(const GameObject& o) {
  return Require(o.GetComponent<T>(), "a run component is missing");
}
}  // namespace

void DogRunMissionComplete::Start() {
  // On a first run with `openlevels` at 0 the read gives 0, 1 is saved, and the read below then
  // returns 1.
  if (PlayerPrefs::GetInt(SaveKeys::Openedlevels, openlevels) == 0) PlayerPrefs::SetInt(SaveKeys::Openedlevels, 1);
  openlevels2 = PlayerPrefs::GetInt(SaveKeys::Openedlevels, openlevels);
}

void DogRunMissionComplete::OnTriggerEnter(eng::Collider& other) {
  if (!other.CompareTag("Player") || gameObject().name() != "Complete1") return;
  eng::VehicleCamera& camera = on<eng::VehicleCamera>(*MainCam);
  camera.SetMode(eng::VehicleCamera::kFixed);
  camera.fixedTarget = &cmpcam->transform();
  camera.setEnabled(true);
}

void DogRunMissionComplete::OnCollisionEnter(const eng::Collision& collision) {
  if (!collision.CompareTag("Player") || gameObject().name() != "Complete2") return;
  SwatControllertest::FiveHcoins = true;
  // Counting from the value read at Start makes repeated collisions save the same number: a saved
  // 3 becomes 4 each time, not 5.
  openlevels3 = openlevels2 + 1;
  PlayerPrefs::SetInt(SaveKeys::Openedlevels, openlevels3);
  modes::SetIntText(openlevelno->text, PlayerPrefs::GetInt(SaveKeys::Openedlevels, openlevels3));
  GameObject& scores = eng::RequireTagged("Score_update");
  on<CoinsCounter>(scores).magicboxbuttonss->SetActive(true);
  successcontent->SetActive(true);
  magicbox->SetActive(true);
  magicboxin->SetActive(true);
  on<GameDialogs_qx08>(eng::RequireTagged("MainCamera")).Dia_Failed();
  GameObject& body = *collision.gameObject;
  // The velocity is cleared and all axes are frozen before the movers go off, so neither leftover
  // motion nor a later contact carries the body on.
  eng::Rigidbody& rigidbody = on<eng::Rigidbody>(body);
  rigidbody.setVelocity(eng::Vector3::zero());
  rigidbody.setConstraints(eng::kFreezeAll);
  on<PlayerMover>(body).setEnabled(false);
  SwatControllertest& control = on<SwatControllertest>(eng::RequireTagged("PlayerAni_Con"));
  control.setEnabled(false);
  control.StopAll();
  GameObject& runner = eng::RequireTagged("Player");
  on<RobotUP>(runner).setEnabled(false);
  on<PlayerLeftRight>(runner).setEnabled(false);
  on<SwipeScript>(runner).setEnabled(false);
  // Stops the score ticks and the redraw, leaving the score texts as they are.
  on<CoinsUpdate>(scores).setEnabled(false);
  robotPanel->SetActive(false);
  // Collisions can repeat, and unlike the steps above, moving the stage builds on its own last
  // result, so it needs a guard.
  if (stageMoved_) return;
  stageMoved_ = true;
  SkyCont::loadlevelno = SkyCont::NextStage(SkyCont::loadlevelno);
}
