#include "modes/CoinsUpdate.h"

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "modes/CoinsCounter.h"
#include "modes/NumberText.h"
#include "shell/SaveKeys.h"

using eng::PlayerPrefs;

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
  modes::SetIntText(totalkeystxt->text, keys);
  modes::SetIntText(totalkeystxt2->text, keys);
  CoinsCounter::count1 = static_cast<float>(PlayerPrefs::GetInt(SaveKeys::TotalCoins, Totallcoins));
  SaveKeys::CreateWithZero(SaveKeys::TotalCoins, Totallcoins);
  SaveKeys::CreateWithZero(SaveKeys::HighScore, Score);
  modes::SetIntText(highscoretxt->text, PlayerPrefs::GetInt(SaveKeys::HighScore, Score));

  if (scorespeed > 0.0f) {
    InvokeRepeating("ScoreUpdate", 1.0, scorespeed);
  } else {
    eng::Log::Write("CoinsUpdate: scorespeed must be greater than 0; the score does not tick");
  }
}

void CoinsUpdate::Update() {
  const float shown = towxScoreupdate * static_cast<float>(Score) * FivexScoreupdate;
  modes::SetFloatText(ScoreText->text, shown);
  modes::SetFloatText(ScoreText2->text, shown);
  const int score = Score;
  const int high = PlayerPrefs::GetInt(SaveKeys::HighScore, score);
  if (high > score) modes::SetIntText(highscoretxt2->text, high - score);
  if (high < score) {
    modes::SetIntText(highscoretxt2->text, score - high);
    Congrates->SetActive(true);
  }
}

void CoinsUpdate::ScoreUpdate() { Score += 1; }
