/*
 * Two launchers spend a limited supply through one helper, FireCounted(). It takes the count by
 * reference, so each component keeps its own, and receives the shot, sound, text and log line that
 * differ between them. FireTry can be fired by the key or its operation; BigMussileFire fires only
 * through its operation.
 */
#include "combat/CountedLaunchers.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"

const eng::ClassInfo& FireTry::StaticClass() {
  static const eng::ClassInfo info("FireTry", {eng::Op("Fire", &FireTry::Fire)}, &eng::Component::StaticClass());
  return info;
}
const eng::ClassInfo& BigMussileFire::StaticClass() {
  static const eng::ClassInfo info("BigMussileFire", {eng::Op("Fire", &BigMussileFire::Fire)},
                                   &eng::Component::StaticClass());
  return info;
}

namespace {
constexpr const char* kFireKey = "Space";

// One press of a counted launcher on `self`.
void FireCounted(eng::Component& self, int& left, eng::GameObject& shot, eng::AudioSource* audio,
                 const eng::Ref<eng::Text>& text, const char* finished) {
  // Lowered before the test, so a supply of 2 fires on the presses that leave 1 and 0. The third
  // makes it -1 and only logs, and the text stays at "0".
  --left;
  if (left < 0) {
    eng::Log::Write(finished);
    return;
  }
  eng::Instantiate(shot, self.transform().position(), self.transform().rotation());
  eng::Require(audio).Play();
  text->text = std::to_string(left);
}
}  // namespace

void FireTry::FixedUpdate() {
  if (!eng::Input::GetKeyDown(kFireKey)) return;
  Fire();
  eng::Log::Write("Shoot");
}

void FireTry::Fire() { FireCounted(*this, rocketNo, *bulletPrefab, FireAudio.get(), RocketNoText, "Rocket Finished"); }

void BigMussileFire::FixedUpdate() {
  if (eng::Input::GetKeyDown(kFireKey)) eng::Log::Write("Shoot");
}

void BigMussileFire::Fire() {
  FireCounted(*this, BigMisleno, *BigMissilePrefab, FireAudio.get(), BulletNoText, "BulletNo Finished");
}
