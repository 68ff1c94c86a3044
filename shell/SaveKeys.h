#pragma once
// Every preference-store key the game shell and the ad layer read or write,
// and the two value rules that recur on their screens.
#include <string>
#include <string_view>

namespace SaveKeys {

// Opened levels of mission groups 0 to 3.
inline constexpr std::string_view MissionLevelOpen[4] = {"Missio1_levelOpen", "Missio2_levelOpen",
                                                         "Missio3_levelOpen", "Missio4_levelOpen"};
inline constexpr std::string_view MissionOpen = "MissionOpen";
inline constexpr std::string_view SelectedPlayer = "SelectedPlayer";
inline constexpr std::string_view TotalCoins = "TotalCoins";
inline constexpr std::string_view UnlockTournment[3] = {"UnlockTournment1", "UnlockTournment2", "UnlockTournment3"};
inline constexpr std::string_view OpenTournment[3] = {"OpenTournment1", "OpenTournment2", "OpenTournment3"};
inline constexpr std::string_view DogSelection = "dogSelection";
inline constexpr std::string_view BuyDog[3] = {"BuyDog2", "BuyDog3", "BuyDog4"};
inline constexpr std::string_view Carpref = "Carpref";
inline constexpr std::string_view Enemy1 = "enemy1";
inline constexpr std::string_view Truck1 = "Truck1";
inline constexpr std::string_view Heli1 = "Heli1";
inline constexpr std::string_view Jet1 = "jet1";
inline constexpr std::string_view Horse1 = "Horse1";
inline constexpr std::string_view SelectedHorse = "SelectedHorse";
inline constexpr std::string_view BundleIdentifier = "BundleIdentifier";
inline constexpr std::string_view PrivacyPolicy = "PrivacyPolicy";
inline constexpr std::string_view MoreApps = "MoreApps";
inline constexpr std::string_view EnableDelayForbuttonsOnDialogs = "EnableDelayForbuttonsOnDialogs";
inline constexpr std::string_view EnableDelayForLevelSelectionLoadingPanel = "EnableDelayForLevelSelectionLoadingPanel";
inline constexpr std::string_view StartAppID = "StartAppID";
inline constexpr std::string_view Stars = "Stars";
inline constexpr std::string_view Cash = "Cash";
inline constexpr std::string_view Dolar = "Dolar";
inline constexpr std::string_view PreviousPlayer = "PreviousPlayer";
inline constexpr std::string_view Instruction = "Instruction";
// The dog run's and race's own keys.
inline constexpr std::string_view TotalKeys = "TotalKeys";
inline constexpr std::string_view HighScore = "HighScore";
inline constexpr std::string_view Openedlevels = "Openedlevels";

// Clamp and write back, when a screen starts: a value at or below
// `lowAtOrBelow` is saved as `lowValue`, then a value above `highAbove` is
// saved as `highValue`; the value read a third time is returned.
struct ClampRule {
  int lowAtOrBelow;
  int lowValue;
  int highAbove;
  int highValue;
};
inline constexpr ClampRule LevelOpenRule{0, 1, 7, 8};     // Missio1..4_levelOpen
inline constexpr ClampRule MissionOpenRule{1, 1, 8, 9};   // MissionOpen
inline constexpr ClampRule SmallLevelsRule{0, 1, 4, 4};   // Carpref, enemy1, Truck1, Heli1, jet1, Horse1

int ClampAndWriteBack(std::string_view key, const ClampRule& rule);

// Created with 0 when missing: reads the key with the matching static as
// default and saves 0 when the value read equals that default.
void CreateWithZero(std::string_view key, int staticDefault);

// The opened-level key of a mission group, or empty for a group outside 0..3.
std::string_view LevelOpenKey(int group);

}  // namespace SaveKeys
