// The race buttons of the runner's controller.
#include "engine/core/MissingReference.h"
#include "engine/nav/NavAgent.h"
#include "modes/SwatControllertest.h"

namespace {
constexpr float kRun = 21.5f;
constexpr float kWalk = 5.0f;
constexpr float kNitro = 23.5f;
constexpr float kAfterNitroWalk = 13.0f;
constexpr double kNitroTime = 2.0;
constexpr double kCooldown = 8.0;
}  // namespace

// Gives both agents the same speed, so the cage keeps pace with the dog.
void SwatControllertest::setRaceSpeed(float speed) {
  eng::GameObject& dog = eng::Require(eng::GameObject::FindWithTag("Player"), "no player's dog");
  eng::Require(dog.GetComponent<eng::NavAgent>(), "no agent on the player's dog").speed = speed;
  eng::Require(cage->GetComponent<eng::NavAgent>(), "no agent on the cage").speed = speed;
}

void SwatControllertest::DogRunnpress() {
  setRaceSpeed(kRun);
  DogRun = true;
}

void SwatControllertest::DogRunnRelease() {
  setRaceSpeed(kWalk);
  DogRun = false;
}

void SwatControllertest::Nitrodogpress() {
  if (!DogRun) return;
  setRaceSpeed(kNitro);
  StartCoroutine("DogNitrooff");
}

void SwatControllertest::NitrodogRelease() {
  // With the run button already let go, the speed set by DogRunnRelease stays.
  if (!DogRun) return;
  setRaceSpeed(kRun);
}

eng::Routine SwatControllertest::DogNitrooff() {
  co_await eng::Wait(kNitroTime);
  // DogRun is read after the wait, so the button's state at that moment decides. If run is let go
  // 1 s into a boost, the speed drops to 5 at once and becomes 13 at 2 s.
  setRaceSpeed(DogRun ? kRun : kAfterNitroWalk);
  // The cooling look starts when the boost ends, so the button returns 10 s after the press.
  nitrobtn1->SetActive(false);
  nitrobtn2->SetActive(true);
  StartCoroutine("DogNitrobtntrue");
}

eng::Routine SwatControllertest::DogNitrobtntrue() {
  co_await eng::Wait(kCooldown);
  nitrobtn1->SetActive(true);
  nitrobtn2->SetActive(false);
}
