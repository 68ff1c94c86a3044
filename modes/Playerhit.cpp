/*
 * Decides from the obstacle's name what a contact with the runner does, and carries it out through
 * small stop steps and delayed routines. Ending contacts stop parts of the run and then start
 * delay1, which closes the run, or keydelay, which opens the offer on KeysControl. Stumbles share
 * the static FirstStumble across obstacles: the first one raises it, and another before
 * StumbleFalse lowers it leads to capture. The routines run on the obstacle, so they go on after
 * the runner's object is switched off.
 */
#include "modes/Playerhit.h"

#include <string>
#include <string_view>

#include "engine/core/RequireTagged.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/MissingReference.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/PlayerPrefs.h"
#include "modes/CoinsCounter.h"
#include "modes/CoinsUpdate.h"
#include "modes/KeysControl.h"
#include "modes/NumberText.h"
#include "modes/PlayerLeftRight.h"
#include "modes/PlayerMover.h"
#include "modes/PlayerPosDetecter.h"
#include "modes/RobotUP.h"
#include "modes/RunEnd.h"
#include "modes/SwatControllertest.h"
#include "shell/GameDialogs_qx08.h"
#include "shell/Healthbar.h"
#include "shell/SaveKeys.h"

using eng::GameObject;
using eng::Require;

namespace {
constexpr double kKeyDelay = 1.0;
constexpr double kRunEnd = 1.5;
constexpr double kCountStart = 1.0;
constexpr double kAnimStop = 1.5;
constexpr double kStumbleEnd = 0.5;
constexpr double kStumbleMemory = 8.0;
constexpr double kBoxBack = 1.0;
constexpr float kPushBack = 50.0f;
constexpr int kSpeedFromCoins = 60;

constexpr std::string_view kCapture = "Failed collider";
constexpr std::string_view kPushBackName = "Failed collider_Run";
constexpr std::string_view kWater = "WaterCollider";
constexpr std::string_view kStumbleRight = "Stumble_Center_Right Collider";
constexpr std::string_view kStumbleLeft = "Stumble_Center_Left Collider";
constexpr std::string_view kStumbleCentre = "Stumble_RightLeft Collider";

// "Failed collider (10)" to "Failed collider (22)", read in place.
bool isDeathName(std::string_view name) {
  if (name.empty()) return true;
  constexpr std::string_view kFailed = "Failed collider (";
  // The length test comes first so that both digit reads stay inside the name. The prefix has 17
  // characters, so a match has 20; "Failed collider (9)" has 19 and is refused.
  if (name.size() != kFailed.size() + 3 || !name.starts_with(kFailed) || !name.ends_with(')')) return false;
  const char tens = name[kFailed.size()], ones = name[kFailed.size() + 1];
  if (tens < '0' || tens > '9' || ones < '0' || ones > '9') return false;
  // "Failed collider (17)" gives 1 * 10 + 7 = 17 and matches; (23) has the right shape but lies
  // outside the range.
  const int n = (tens - '0') * 10 + (ones - '0');
  return n >= 10 && n <= 22;
}
bool isStumbleName(std::string_view name) {
  return name == kStumbleRight || name == kStumbleLeft || name == kStumbleCentre;
}

// A missing component stops the calling method at this point, so the steps placed after the lookup
// do not run. Keep that in mind when reordering the stop steps.
template <class T>
T& on(const GameObject& o) {
  return Require(o.GetComponent<T>(), "a run component is missing");
}
}  // namespace

const eng::ClassInfo& Playerhit::StaticClass() {
  using P = Playerhit;
  // StartCoroutine and StopCoroutine find the routines by these strings. The "delay1" listed here
  // is separate from the one keydelay starts on KeysControl.
  static const eng::ClassInfo info(
      "Playerhit",
      {eng::Op("keydelay", &P::keydelay), eng::Op("delay1", &P::delay1), eng::Op("coinscounstart", &P::coinscounstart),
       eng::Op("animstop", &P::animstop), eng::Op("StumbleEnd", &P::StumbleEnd),
       eng::Op("StumbleFalse", &P::StumbleFalse), eng::Op("BoxCollidertrue", &P::BoxCollidertrue)},
      &eng::Component::StaticClass());
  return info;
}

void Playerhit::Start() {
  // The flag is static, so a death in an earlier run would otherwise still be set when this
  // scene's obstacles start.
  IsDeath = false;
  runner_ = GameObject::FindWithTag("Player");
}

GameObject& Playerhit::runner() {
  // Looks again only while the handle is empty; once found, the runner stays reachable even when
  // its object is inactive.
  if (!runner_) runner_ = GameObject::FindWithTag("Player");
  return *runner_;
}

// Step groups.

void Playerhit::scoreStop() { on<CoinsUpdate>(eng::RequireTagged("Score_update")).setEnabled(false); }

// Disabling a component does not end routines it has started, so the controller also gets StopAll.
// IsDeath goes up last, after both component lookups have succeeded.
void Playerhit::controlStop() {
  SwatControllertest& control = on<SwatControllertest>(eng::RequireTagged("PlayerAni_Con"));
  control.setEnabled(false);
  control.StopAll();
  on<RobotUP>(runner()).setEnabled(false);
  IsDeath = true;
}

// PlayerMover shifts the transform directly, so freezing the rigidbody alone would not halt the
// runner; the mover has to be disabled as well.
void Playerhit::runnerStop() {
  GameObject& body = runner();
  eng::Rigidbody& rigidbody = on<eng::Rigidbody>(body);
  rigidbody.setVelocity(eng::Vector3::zero());
  rigidbody.setConstraints(eng::kFreezeAll);
  on<PlayerMover>(body).setEnabled(false);
}

// The sound comes from the obstacle's own audio source, so switching the runner off does not cut
// it. The runner's object goes off last, after its parts have been stopped.
void Playerhit::runnerGone() {
  GetComponent<eng::AudioSource>()->Play();
  on<eng::CapsuleCollider>(runner()).setEnabled(false);
  runnerStop();
  runner().SetActive(false);
}

void Playerhit::capture() {
  scoreStop();
  controlStop();
  GameObject& body = runner();
  on<eng::CapsuleCollider>(body).setEnabled(false);
  runnerStop();
  on<PlayerLeftRight>(body).setEnabled(false);
  on<eng::Animator>(*robot1).setEnabled(false);
  eng::Animator& rest = on<eng::Animator>(*Robot2);
  rest.setEnabled(true);
  rest.Play("Rest", -1, 0.0f);
  robotPanel->SetActive(false);
  on<eng::BoxCollider>(gameObject()).setEnabled(false);
  // A StumbleEnd still pending on this obstacle would enable robot1's animator and disable
  // Robot2's, undoing the rest pose set above.
  StopCoroutine("StumbleEnd");
  StartCoroutine("keydelay");
}

// Stumble_RightLeft and any name not tested here give offset 0, the centre line. The snap moves
// charshadow's transform, not the object held by the runner handle.
void Playerhit::laneSnap() {
  const std::string& name = gameObject().name();
  const float lane = name == kStumbleRight  ? PlayerPosDetecter::kLaneOffset
                     : name == kStumbleLeft ? -PlayerPosDetecter::kLaneOffset
                                            : 0.0f;
  PlayerPosDetecter::SnapToLane(charshadow->transform(), lane);
}

void Playerhit::firstStumble(bool trigger) {
  const bool snaps = isStumbleName(gameObject().name());
  // Solid contacts get here only with one of the three stumble names, so they snap without a test
  // and leave both animators alone. A trigger can have any name, hence the `snaps` check further
  // down.
  if (!trigger) {
    StartCoroutine("BoxCollidertrue");
    StartCoroutine("StumbleEnd");
    StartCoroutine("StumbleFalse");
    FirstStumble = true;
    on<PlayerLeftRight>(runner()).setEnabled(false);
    laneSnap();
    return;
  }
  if (snaps) {
    laneSnap();
    on<PlayerLeftRight>(runner()).setEnabled(false);
  }
  // robot1 stands still while Robot2 shows the look-behind pose; StumbleEnd swaps the two
  // animators back 0.5 s later.
  on<eng::Animator>(*robot1).setEnabled(false);
  eng::Animator& behind = on<eng::Animator>(*Robot2);
  behind.setEnabled(true);
  behind.Play("look_behind_run_inPlace", -1, 0.0f);
  StartCoroutine("BoxCollidertrue");
  StartCoroutine("StumbleEnd");
  StartCoroutine("StumbleFalse");
  FirstStumble = true;
}

// Contacts.

void Playerhit::OnCollisionEnter(const eng::Collision& collision) {
  // The checks below are separate ifs rather than a chain, so a name that satisfies two of them
  // runs both blocks in the order written.
  if (!collision.CompareTag("Player")) return;
  const std::string& name = gameObject().name();
  if (name.empty()) {
    eng::Log::Write("Burn player");
    runnerGone();
  }
  if (isDeathName(name)) {
    controlStop();
    eng::Log::Write("Player deathhhh");
    scoreStop();
    runnerGone();
    // Started on the obstacle, which stays active: a routine on the runner would have ended when
    // runnerGone switched that object off.
    StartCoroutine("delay1");
  }
  if (name == kCapture) {
    scoreStop();
    controlStop();
    on<eng::AudioSource>(*Robot2).Play();
    on<eng::CapsuleCollider>(runner()).setEnabled(false);
    runnerStop();
    // Here robot1 itself takes the rest pose; capture() instead disables robot1's animator and
    // plays the pose on Robot2.
    on<eng::Animator>(*robot1).Play("Rest");
    robotPanel->SetActive(false);
    StartCoroutine("keydelay");
  }
  if (name == kPushBackName) {
    // These steps resemble controlStop but leave RobotUP as it is. runnerStop is not called
    // either, since its freeze on all axes would hold a body against a push.
    SwatControllertest& control = on<SwatControllertest>(eng::RequireTagged("PlayerAni_Con"));
    control.setEnabled(false);
    control.StopAll();
    on<eng::CapsuleCollider>(runner()).setEnabled(false);
    IsDeath = true;
    eng::Log::Write("Add Forceee");
    eng::Rigidbody& rigidbody = on<eng::Rigidbody>(*charshadow);
    rigidbody.setUseGravity(false);
    // One velocity change, whatever the body's mass.
    rigidbody.AddForce(transform().forward() * -kPushBack, eng::ForceMode::VelocityChange);
    StartCoroutine("keydelay");
  }
  if (isStumbleName(name)) {
    // The flag is read once before firstStumble raises it, so a single contact either stumbles or
    // captures, not both.
    if (FirstStumble)
      capture();
    else
      firstStumble(/*trigger=*/false);
  }
}

void Playerhit::OnTriggerEnter(eng::Collider& other) {
  if (!other.CompareTag("Player")) return;
  eng::Log::Write("Player Stumble");
  if (FirstStumble)
    capture();
  else
    firstStumble(/*trigger=*/true);
  // Water acts on top of the stumble or capture just made, so this check has to stay below that
  // choice. Every other name is finished here.
  if (gameObject().name() != kWater) return;
  scoreStop();
  eng::Log::Write("Fall in water");
  GetComponent<eng::AudioSource>()->Play();
  runnerStop();
  runner().SetActive(false);
  StartCoroutine("delay1");
}

// Routines.

eng::Routine Playerhit::keydelay() {
  co_await eng::Wait(kKeyDelay);
  KeysControl& offer = on<KeysControl>(eng::RequireTagged("Score_update"));
  offer.setEnabled(true);
  offer.StartCoroutine("delay1");
  offer.Keybar->SetActive(true);
  offer.keyhealth->SetActive(true);
  Healthbar& ring = on<Healthbar>(*offer.keyhealth);
  // The ring is emptied before its Healthbar is enabled, so a fill left from an earlier offer is
  // not where the new one starts.
  ring.circularSilder->setFillAmount(0.0f);
  ring.setEnabled(true);
}

eng::Routine Playerhit::delay1() {
  co_await eng::Wait(kRunEnd);
  GameObject& scores = eng::RequireTagged("Score_update");
  on<CoinsCounter>(scores).magicboxbuttonss->SetActive(true);
  eng::Log::Write("Magicbuttons true");
  on<GameDialogs_qx08>(eng::RequireTagged("MainCamera")).Dia_Failed();
  CoinsUpdate& store = on<CoinsUpdate>(scores);
  if (modes::SaveHighScore(store)) {
    // SaveHighScore has just written this key, so the read returns the new record; Score serves
    // only as the fallback.
    const int saved = eng::PlayerPrefs::GetInt(SaveKeys::HighScore, CoinsUpdate::Score);
    eng::Log::Write("High Score" + std::to_string(saved));
    modes::SetIntText(store.highscoretxt->text, saved);
  }
  // A second run end in the same scene finds coincount at 1 and skips the whole block, so the
  // coins are not added to the total twice.
  if (store.coincount == 0) {
    // Integer division: 75 coins give a counter speed of 37, while 60 or fewer leave the speed as
    // it was.
    if (CoinsUpdate::NumberOfcoins > kSpeedFromCoins)
      on<CoinsCounter>(scores).speed = static_cast<float>(CoinsUpdate::NumberOfcoins / 2);
    modes::BankRunCoins(store);
    // The coins are already banked here; the two flags only decide whether the counter display is
    // started.
    if (!SwatControllertest::FiveHcoins && !SwatControllertest::TenHcoins) StartCoroutine("coinscounstart");
    store.coincount = 1;
  }
  // The heading is static and SnapToLane reads it: a leftover 90 would make the next run's lanes
  // shift z instead of x.
  SwatControllertest::yRotation = 0.0f;
}

// Counted from the fatal contact, the dialog comes at 1.5 s, the counter and button animation
// start at 2.5 s, and animstop ends the animation at 4 s.
eng::Routine Playerhit::coinscounstart() {
  co_await eng::Wait(kCountStart);
  CoinsCounter& counters = on<CoinsCounter>(eng::RequireTagged("Score_update"));
  counters.setEnabled(true);
  on<eng::Animator>(*counters.magicbuttonanim2).setEnabled(true);
  StartCoroutine("animstop");
}

eng::Routine Playerhit::animstop() {
  co_await eng::Wait(kAnimStop);
  on<eng::Animator>(*on<CoinsCounter>(eng::RequireTagged("Score_update")).magicbuttonanim2).setEnabled(false);
}

eng::Routine Playerhit::StumbleEnd() {
  co_await eng::Wait(kStumbleEnd);
  on<eng::Animator>(*robot1).setEnabled(true);
  on<eng::Animator>(*Robot2).setEnabled(false);
}

// A stumble inside the 8 s goes to capture, which starts no new timer, so the memory is not
// extended.
eng::Routine Playerhit::StumbleFalse() {
  co_await eng::Wait(kStumbleMemory);
  FirstStumble = false;
}

eng::Routine Playerhit::BoxCollidertrue() {
  co_await eng::Wait(kBoxBack);
  on<eng::BoxCollider>(gameObject()).setEnabled(true);
}
