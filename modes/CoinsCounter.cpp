/*
 * Counts reward numbers up on screen and credits coins to the saved total. The buttons set a rate
 * and a running flag, and Update then advances whichever counters are flagged. The rate, the
 * enabled state and the texts are reached through the object tagged "Score_update", which must
 * carry both this component and CoinsUpdate. The collect path continues in two chained routines.
 */
#include "modes/CoinsCounter.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/MissingReference.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "modes/CoinsUpdate.h"
#include "modes/NumberText.h"
#include "modes/SwatControllertest.h"
#include "shell/SaveKeys.h"

using eng::PlayerPrefs;
using eng::Require;

namespace {
constexpr float kFinalLimit = 300.0f;
// Equals the four box values together: 500 + 250 + 600 + 400.
constexpr int kShownReward = 1750;
constexpr int kSavedReward = 500;
constexpr double kCountStart = 0.6;
constexpr double kAnimStop = 1.5;

CoinsUpdate& store() {
  eng::GameObject& o = Require(eng::GameObject::FindWithTag("Score_update"), "no object tagged Score_update");
  return Require(o.GetComponent<CoinsUpdate>(), "no CoinsUpdate on Score_update");
}
CoinsCounter& counters() {
  eng::GameObject& o = Require(eng::GameObject::FindWithTag("Score_update"), "no object tagged Score_update");
  return Require(o.GetComponent<CoinsCounter>(), "no CoinsCounter on Score_update");
}
// One step of a running counter; true once it has reached `limit`.
void step(float& value, bool running, bool belowOnly, float limit, float delta, eng::Ref<eng::Text> CoinsUpdate::*text) {
  if (!running) return;
  // The limit is tested before the step is added. With `belowOnly` a value equal to the limit
  // stops; without it, that value takes one more step.
  if (belowOnly ? value >= limit : value > limit) return;
  value += delta;
  // The text is looked up only when a counter really moves.
  modes::SetIntText((store().*text)->text, static_cast<int>(value));
}
}  // namespace

const eng::ClassInfo& CoinsCounter::StaticClass() {
  using C = CoinsCounter;
  static const eng::ClassInfo info("CoinsCounter",
                                   {eng::Op("magibox1btn", &C::magibox1btn), eng::Op("magibox22btn", &C::magibox22btn),
                                    eng::Op("magibox33btn", &C::magibox33btn), eng::Op("magibox44btn", &C::magibox44btn),
                                    eng::Op("magibox2btn", &C::magibox2btn),
                                    eng::Op("coinscounstart", &C::coinscounstart), eng::Op("animstop", &C::animstop)},
                                   &eng::Component::StaticClass());
  return info;
}

void CoinsCounter::Update() {
  // One rate drives all running counters, so opening a 125-a-second box while the 500 counter
  // still runs at 250 halves that counter's pace too.
  const float delta = eng::Time::unscaledDeltaTime() * speed;
  // `count2` is a static wrapper and step needs a plain float reference, so the value is copied
  // out and written back.
  float finalValue = count2;
  step(finalValue, finalcounter, false, kFinalLimit, delta, &CoinsUpdate::countercoinstxt);
  count2 = finalValue;
  step(count500, counter500, true, 501.0f, delta, &CoinsUpdate::countercoinstxt500);
  step(count250, counter250, true, 251.0f, delta, &CoinsUpdate::countercoinstxt250);
  step(count600, counter600, true, 601.0f, delta, &CoinsUpdate::countercoinstxt600);
  step(count400, counter400, true, 401.0f, delta, &CoinsUpdate::countercoinstxt400);
}

void CoinsCounter::openBox(eng::Ref<eng::GameObject>& closed, eng::Ref<eng::GameObject>& open, float rate, bool& flag) {
  closed->SetActive(false);
  open->SetActive(true);
  skipcounter += 1.0f;
  CoinsCounter& shared = counters();
  shared.speed = rate;
  flag = true;
  shared.setEnabled(true);
  // Small whole numbers are exact in a float, so the equality test holds. Later presses do not
  // show the button again.
  if (skipcounter == 4.0f) magicboxbtn2->SetActive(true);
}

// Each rate is half the box's value, so every box counts for about 2 s: 500 at 250 a second, 250
// at 125.
void CoinsCounter::magibox1btn() { openBox(close1, open1, 250.0f, counter500); }
void CoinsCounter::magibox22btn() { openBox(close2, open2, 300.0f, counter600); }
void CoinsCounter::magibox33btn() { openBox(close3, open3, 200.0f, counter400); }
void CoinsCounter::magibox44btn() { openBox(close4, open4, 125.0f, counter250); }

void CoinsCounter::magibox2btn() {
  if (!SwatControllertest::FiveHcoins) return;
  magicboxbtn1->SetActive(false);
  CoinsUpdate::NumberOfcoins += kShownReward;
  const int coins = CoinsUpdate::NumberOfcoins;
  eng::Log::Write("numberofcoins value" + std::to_string(coins));
  // The division is done in integers before the cast: 1751 coins give 875, not 875.5.
  counters().speed = static_cast<float>(coins / 2);
  // The stored balance is the base, and the total in memory serves only when the key is absent. A
  // saved 1200 becomes 1700.
  CoinsUpdate::Totallcoins = PlayerPrefs::GetInt(SaveKeys::TotalCoins, CoinsUpdate::Totallcoins) + kSavedReward;
  modes::SetIntText(store().CoinsText2->text, coins);
  eng::Log::Write("totalcoins value" + std::to_string(static_cast<int>(CoinsUpdate::Totallcoins)));
  PlayerPrefs::SetInt(SaveKeys::TotalCoins, CoinsUpdate::Totallcoins);
  // Read after the write, so it holds the new balance; placed above SetInt it would pick up the
  // old one.
  CoinsUpdate::Totallcoins3 = PlayerPrefs::GetInt(SaveKeys::TotalCoins, CoinsUpdate::Totallcoins);
  eng::Log::Write("totalcoins3 value" + std::to_string(static_cast<int>(CoinsUpdate::Totallcoins3)));
  StartCoroutine("coinscounstart");
}

eng::Routine CoinsCounter::coinscounstart() {
  co_await eng::WaitRealtime(kCountStart);
  finalcounter = true;
  // Update runs only while the component is enabled, so the flag alone would not start the count.
  // The rate was already set by magibox2btn.
  counters().setEnabled(true);
  Require(magicbuttonanim2->GetComponent<eng::Animator>(), "no animator on magicbuttonanim2").setEnabled(true);
  StartCoroutine("animstop");
}

eng::Routine CoinsCounter::animstop() {
  // The animation therefore stops about 2.1 s after the collect press: 0.6 s before it starts,
  // then 1.5 s.
  co_await eng::WaitRealtime(kAnimStop);
  Require(magicbuttonanim2->GetComponent<eng::Animator>(), "no animator on magicbuttonanim2").setEnabled(false);
}
