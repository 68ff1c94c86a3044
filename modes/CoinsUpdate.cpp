/*
 * Ticks the run's score through a repeating call made by name and redraws the score texts from it
 * each frame. Start has to zero the statics before it reads the save, because they serve as the
 * defaults of those reads. The tick changes only Score, and Update applies the multipliers, so a
 * new factor shows on the next frame without waiting for a tick.
 */
#include "modes/CoinsUpdate.h"

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "modes/CoinsCounter.h"
#include "modes/NumberText.h"
#include "shell/SaveKeys.h"

using eng::PlayerPrefs;

namespace {
// A text the scene leaves out is not written.
void setInt(const eng::Ref<eng::Text>& text, int value) {
  if (text) modes::SetIntText(text->text, value);
}
void setText(const eng::Ref<eng::Text>& text, const std::string& value) {
  if (text) text->text = value;
}
}  // namespace

const eng::ClassInfo& CoinsUpdate::StaticClass() {
  static const eng::ClassInfo info("CoinsUpdate", {eng::Op("ScoreUpdate", &CoinsUpdate::ScoreUpdate)},
                                   &eng::Component::StaticClass());
  return info;
}

void CoinsUpdate::Start() {
  Score = 0;
  towxScoreupdate = 1.0f;
  FivexScoreupdate = 1.0f;
  NumberOfcoins = 0;
  Totallcoins = 0;
  Totallcoins2 = 0;
  numberofkeys = 0;
  CoinsCounter::count1 = 0.0f;
  CoinsCounter::count2 = 0.0f;

  SaveKeys::CreateWithZero(SaveKeys::TotalKeys, Totallcoins);
  const int keys = PlayerPrefs::GetInt(SaveKeys::TotalKeys, numberofkeys);
  setInt(totalkeystxt, keys);
  setInt(totalkeystxt2, keys);
  CoinsCounter::count1 = static_cast<float>(PlayerPrefs::GetInt(SaveKeys::TotalCoins, Totallcoins));
  SaveKeys::CreateWithZero(SaveKeys::TotalCoins, Totallcoins);
  SaveKeys::CreateWithZero(SaveKeys::HighScore, Score);
  setInt(highscoretxt, PlayerPrefs::GetInt(SaveKeys::HighScore, Score));

  if (scorespeed > 0.0f) {
    // The string must match the name registered in StaticClass.
    InvokeRepeating("ScoreUpdate", 1.0, scorespeed);
  } else {
    eng::Log::Write("CoinsUpdate: scorespeed must be greater than 0; the score does not tick");
  }
}

void CoinsUpdate::Update() {
  const float shown = towxScoreupdate * static_cast<float>(Score) * FivexScoreupdate;
  // The empty text forces the first formatting, since a new run's 0 equals the initial
  // shownValue_. Later, Score 120 with a factor of 2 gives 240.
  if (shownText_.empty() || shown != shownValue_) {
    shownValue_ = shown;
    modes::SetFloatText(shownText_, shown);
  }
  setText(ScoreText, shownText_);
  setText(ScoreText2, shownText_);
  const int score = Score;
  // Without a saved record the default equals the score, so neither branch runs. Equality writes
  // nothing either: with a record of 100, the gap of 1 written at 99 stays at 100.
  const int high = PlayerPrefs::GetInt(SaveKeys::HighScore, score);
  if (high > score) setInt(highscoretxt2, high - score);
  if (high < score) {
    setInt(highscoretxt2, score - high);
    if (Congrates) Congrates->SetActive(true);
  }
}

void CoinsUpdate::ScoreUpdate() { Score += 1; }
