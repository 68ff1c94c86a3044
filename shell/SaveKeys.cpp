/*
 * Repairs stored integers as they are read and maps mission groups to their keys, keeping no state
 * of its own.
 */
#include "shell/SaveKeys.h"

#include "engine/prefs/PlayerPrefs.h"

namespace SaveKeys {

int ClampAndWriteBack(std::string_view key, const ClampRule& rule) {
  using eng::PlayerPrefs;
  if (PlayerPrefs::GetInt(key, 0) <= rule.lowAtOrBelow) PlayerPrefs::SetInt(key, rule.lowValue);
  if (PlayerPrefs::GetInt(key, 0) > rule.highAbove) PlayerPrefs::SetInt(key, rule.highValue);
  return PlayerPrefs::GetInt(key, 0);
}

void CreateWithZero(std::string_view key, int staticDefault) {
  // With default 0, a stored 3 differs and survives, while a missing key reads as 0 and is
  // created.
  if (eng::PlayerPrefs::GetInt(key, staticDefault) == staticDefault) eng::PlayerPrefs::SetInt(key, 0);
}

std::string_view LevelOpenKey(int group) {
  if (group < 0 || group > 3) return {};
  return MissionLevelOpen[group];
}

}  // namespace SaveKeys
