#include "scenes/CarTransporter.h"
#include "scenes/CityLevels.h"
#include "scenes/CityStreets.h"
#include "scenes/DriveEnds.h"
#include "scenes/LevelScaffold.h"
#include "scenes/ParkedCar.h"
#include "scenes/RobotStreet.h"
#include "scenes/SwapPoint.h"

namespace scenes {

// Build index 8. Cars: the empty car driven to the finish, and swap point 3.
// Objectives: the car transporter. Street: the enemy robots.
void BuildLevel5(eng::World& w) {
  BuildMissionLevel(w);
  CityStreets s = BuildCityStreets(w);
  PlaceSideStreetGangsters(w, s);
  const MissionGroup group = ChosenMissionGroup();
  if (group == MissionGroup::Cars) {
    BuildParkedCar(w, {{-9.0f, 0.55f, -2.0f}, CarDriver::Empty, "CarEmty"});
    BuildFinish(w, {-9.0f, 1.0f, 40.0f});
    BuildSwapPoint(w, 3, {-5.2f, 1.0f, 1.5f});
  } else if (group == MissionGroup::Objectives) {
    PlaceCarTransporter(w, {20.0f, 0.75f, 8.0f});
  } else {
    PlaceRobotStreet(w, s);
  }
}

}  // namespace scenes
