#include "scenes/BombSite.h"
#include "scenes/CityLevels.h"
#include "scenes/CityStreets.h"
#include "scenes/LevelScaffold.h"
#include "scenes/ParkedCar.h"
#include "scenes/SwapPoint.h"

namespace scenes {

// Build index 10. Cars: an axe driver's car, and swap point 1. Objectives: the
// army car and its gate. Street and cars: the side-street gangsters, each
// counting, so any three of the four kills win.
void BuildLevel7(eng::World& w) {
  BuildMissionLevel(w);
  CityStreets s = BuildCityStreets(w);
  const MissionGroup group = ChosenMissionGroup();
  PlaceSideStreetGangsters(w, s, group == MissionGroup::Objectives ? SideStreetKills::GunmanOnly : SideStreetKills::All);
  if (group == MissionGroup::Cars) {
    BuildParkedCar(w, {{-9.0f, 0.55f, -2.0f}, CarDriver::Axe});
    BuildSwapPoint(w, 1, {-5.2f, 1.0f, 1.5f});
  } else if (group == MissionGroup::Objectives) {
    PlaceArmyCar(w, {-5.2f, 0.75f, 6.0f}, {-5.2f, 0.75f, 12.0f});
  }
}

}  // namespace scenes
