/*
 * The race start is a chain of named routines: ShowNo counts down and starts DelayEndd, which
 * launches the race and starts FollowOlayer. SkipCounter cancels the countdown and joins the chain
 * at DelayEndd, so both ways share one launch. The names registered in StaticClass must match the
 * strings given to StartCoroutine.
 */
#include "modes/startmission_qx08.h"

#include "filler/FillerProgram.h"
#include "engine/core/RequireTagged.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/MissingReference.h"
#include "engine/nav/NavAgent.h"
#include "engine/path/PositionTween.h"
#include "engine/vehicle/VehicleCamera.h"
#include "missions/thegoal_qx08.h"
#include "modes/CoinsUpdate.h"
#include "modes/dogstartmove.h"

using eng::GameObject;
using eng::Require;

namespace {
constexpr double kCount = 1.0;
constexpr double kFollowAfter = 3.0;

// For components the launch cannot do without. Optional ones, such as a rival's walker, are
// fetched with GetComponent and tested for null instead.
template <class T>
T& on(const GameObject& o) {
  return Require(o.GetComponent<T>(), "a race start component is missing");
}
}  // namespace

const eng::ClassInfo& startmission_qx08::StaticClass() {
  using S = startmission_qx08;
  static const eng::ClassInfo info("startmission_qx08",
                                   {
                                       eng::Op("StartMission", &S::StartMission),
                                       eng::Op("SkipCounter", &S::SkipCounter),
                                       eng::Op("ShowNo", &S::ShowNo),
                                       eng::Op("DelayEndd", &S::DelayEndd),
                                       eng::Op("FollowOlayer", &S::FollowOlayer),
                                       eng::Op("RunHostPattern", &S::RunHostPattern),
                                   },
                                   &eng::Component::StaticClass());
  return info;
}

void startmission_qx08::Start() {
  eng::Log::Write("race start");
  isMissionStarted = false;
  CoinsUpdate::NumberOfcoins = 0;
}

void startmission_qx08::StartMission() {
  StartCoroutine("ShowNo");
  playbtn->SetActive(true);
}

eng::Routine startmission_qx08::ShowNo() {
  co_await eng::NextFrame();
  N3->SetActive(true);
  co_await eng::Wait(kCount);
  N3->SetActive(false);
  N2->SetActive(true);
  co_await eng::Wait(kCount);
  // N3 is already hidden by now. Each step hides all the earlier images again, so what it shows
  // does not depend on the step before.
  N3->SetActive(false);
  N2->SetActive(false);
  N1->SetActive(true);
  co_await eng::Wait(kCount);
  N3->SetActive(false);
  N2->SetActive(false);
  N1->SetActive(false);
  Ngo->SetActive(true);
  co_await eng::Wait(kCount);
  N3->SetActive(false);
  N2->SetActive(false);
  N1->SetActive(false);
  Ngo->SetActive(false);
  // The four waits of 1 s put this about 4 s of scaled time after N3 appeared, and DelayEndd adds
  // one more frame.
  StartCoroutine("DelayEndd");
}

void startmission_qx08::SkipCounter() {
  // This has to come first. A ShowNo still waiting would go on showing numbers and start a second
  // DelayEndd, and a DelayEndd started before this call would be stopped with the rest.
  StopAllCoroutines();
  N3->SetActive(false);
  N2->SetActive(false);
  N1->SetActive(false);
  Ngo->SetActive(false);
  StartCoroutine("DelayEndd");
  // DelayEndd hides the button only after its gate test, so this line is what hides it when the
  // countdown is skipped in a scene without a gate.
  playbtn->SetActive(false);
}

eng::Routine startmission_qx08::DelayEndd() {
  co_await eng::NextFrame();
  // The robot missions carry the countdown without a race to launch.
  if (!OpenGate) co_return;
  on<eng::Animator>(*OpenGate).setEnabled(true);
  playbtn->SetActive(false);
  robotpanel->SetActive(true);
  eng::AudioSource& ambience = on<eng::AudioSource>(*Environment);
  ambience.setEnabled(true);
  ambience.Play();
  barksound->SetActive(false);
  on<eng::PositionTween>(*IntroCam).setEnabled(true);
  GameObject& dog = eng::RequireTagged("Player");
  eng::Animator& run = on<eng::Animator>(dog);
  run.setEnabled(true);
  run.Play("Running");
  on<eng::Animator>(*Enjoyanim).setEnabled(false);
  // The follower may sit above the tagged dog, so it is looked up through the parents, as it is
  // for the cage. The rivals carry theirs on their own object.
  Require(dog.GetComponentInParent<thegoal_qx08>(), "no goal follower on the player's dog").setEnabled(true);
  Require(cage->GetComponentInParent<thegoal_qx08>(), "no goal follower on the cage").setEnabled(true);
  // The list holds pointers to the fields, so the first dereference gives the Ref and the second
  // its object. None of the seven is tested for null, so a scene with a gate needs them all
  // assigned.
  for (eng::Ref<GameObject>* rival : {&Edog1, &Edog2, &Edog3, &Edog4, &Edog5, &Edog6, &Edog7}) {
    GameObject& r = **rival;
    on<eng::NavAgent>(r).setEnabled(true);
    on<thegoal_qx08>(r).setEnabled(true);
    on<eng::Animator>(r).Play("Running");
    // From here on the agent moves the rival.
    if (auto* walker = r.GetComponent<dogstartmove>()) walker->setEnabled(false);
  }
  on<eng::Animator>(*Robot).setEnabled(true);
  on<CoinsUpdate>(eng::RequireTagged("Score_update")).setEnabled(true);
  missionDialoge->SetActive(false);
  gamecontrols->SetActive(true);
  StartCoroutine("FollowOlayer");
}

eng::Routine startmission_qx08::FollowOlayer() {
  co_await eng::Wait(kFollowAfter);
  // The mode is set before the camera is enabled, so a camera that was off comes on already
  // following.
  eng::VehicleCamera& camera = on<eng::VehicleCamera>(*MainCam);
  camera.SetMode(eng::VehicleCamera::kFollow);
  camera.setEnabled(true);
}

void startmission_qx08::RunHostPattern() { filler::RunHostPattern(*this, filler::Host::startmission_qx08); }
