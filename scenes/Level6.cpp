#include "scenes/BombSite.h"
#include "scenes/CityLevels.h"
#include "scenes/CityStreets.h"
#include "scenes/LaserField.h"
#include "scenes/LevelScaffold.h"
#include "scenes/ParkedCar.h"
#include "scenes/RobotStreet.h"
#include "scenes/SwapPoint.h"

namespace scenes {

// Build index 9. Cars: a stick driver's car, and swap point 2. Objectives: the
// bomb site and the laser alarm. Street: the SWAT post.
void BuildLevel6(eng::World& w) {
  BuildMissionLevel(w);
  CityStreets s = BuildCityStreets(w);
  PlaceSideStreetGangsters(w, s);
  const MissionGroup group = ChosenMissionGroup();
  if (group == MissionGroup::Cars) {
    BuildParkedCar(w, {{-9.0f, 0.55f, -2.0f}, CarDriver::Stick});
    BuildSwapPoint(w, 2, {-5.2f, 1.0f, 1.5f});
  } else if (group == MissionGroup::Objectives) {
    PlaceBombSite(w, {-4.2f, 1.0f, -4.0f});
    PlaceLaserField(w, {-5.2f, 1.0f, 4.0f});
  } else {
    PlaceSwatPost(w, s, {-22.0f, 0.0f, 70.0f}, 90.0f);
  }
}

}  // namespace scenes
