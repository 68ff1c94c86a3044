/*
 * Turns the saved mission-group number into a group: 1 is Cars, 2 is Objectives, and a missing or
 * other number is Street.
 */
#include "scenes/CityLevels.h"

#include "engine/prefs/PlayerPrefs.h"
#include "shell/SaveKeys.h"

namespace scenes {

MissionGroup ChosenMissionGroup() {
  switch (eng::PlayerPrefs::GetInt(SaveKeys::SelectedPlayer, 0)) {
    case 1:
      return MissionGroup::Cars;
    case 2:
      return MissionGroup::Objectives;
    default:
      return MissionGroup::Street;
  }
}

}  // namespace scenes
