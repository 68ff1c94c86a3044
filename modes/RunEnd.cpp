#include "modes/RunEnd.h"

#include <charconv>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "modes/CoinsUpdate.h"
#include "modes/NumberText.h"
#include "shell/SaveKeys.h"

using eng::PlayerPrefs;

namespace modes {

bool SaveHighScore(CoinsUpdate& store) {
  const int score = CoinsUpdate::Score;
  if (PlayerPrefs::GetInt(SaveKeys::HighScore, score) >= score) return false;
  store.Congrates->SetActive(true);
  PlayerPrefs::SetInt(SaveKeys::HighScore, score);
  return true;
}

namespace {
// "<label><value>" written to the log from pieces.
void logValue(std::string_view label, int value) {
  char digits[16];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  eng::Log::Write({label, std::string_view(digits, static_cast<size_t>(end - digits))});
}
}  // namespace

void BankRunCoins(CoinsUpdate& store) {
  CoinsUpdate::Totallcoins = CoinsUpdate::NumberOfcoins + PlayerPrefs::GetInt(SaveKeys::TotalCoins, CoinsUpdate::Totallcoins);
  logValue("totalcoins value", CoinsUpdate::Totallcoins);
  PlayerPrefs::SetInt(SaveKeys::TotalCoins, CoinsUpdate::Totallcoins);
  CoinsUpdate::Totallcoins3 = PlayerPrefs::GetInt(SaveKeys::TotalCoins, CoinsUpdate::Totallcoins);
  logValue("totalcoins3 value", CoinsUpdate::Totallcoins3);
  SetIntText(store.TotalCoinss->text, CoinsUpdate::Totallcoins3);
}

}  // namespace modes
