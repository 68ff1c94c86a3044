/*
 * Writes a finished run's record and coins to PlayerPrefs for the run-end routines.
 */
#include "modes/RunEnd.h"

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "modes/CoinsUpdate.h"
#include "modes/NumberText.h"
#include "shell/SaveKeys.h"

using eng::PlayerPrefs;

namespace modes {

bool SaveHighScore(CoinsUpdate& store) {
  const int score = CoinsUpdate::Score;
  // With no saved record the default makes both sides equal, so the result is false and nothing is
  // written.
  if (PlayerPrefs::GetInt(SaveKeys::HighScore, score) >= score) return false;
  store.Congrates->SetActive(true);
  PlayerPrefs::SetInt(SaveKeys::HighScore, score);
  return true;
}

void BankRunCoins(CoinsUpdate& store) {
  // With 35 run coins and 200 saved, 235 is stored; a second call would add 35 again.
  CoinsUpdate::Totallcoins = CoinsUpdate::NumberOfcoins + PlayerPrefs::GetInt(SaveKeys::TotalCoins, CoinsUpdate::Totallcoins);
  eng::Log::Write("totalcoins value", CoinsUpdate::Totallcoins);
  PlayerPrefs::SetInt(SaveKeys::TotalCoins, CoinsUpdate::Totallcoins);
  CoinsUpdate::Totallcoins3 = PlayerPrefs::GetInt(SaveKeys::TotalCoins, CoinsUpdate::Totallcoins);
  eng::Log::Write("totalcoins3 value", CoinsUpdate::Totallcoins3);
  SetIntText(store.TotalCoinss->text, CoinsUpdate::Totallcoins3);
}

}  // namespace modes
