#include "scenes/CarTransporter.h"
#include "scenes/CityLevels.h"
#include "scenes/CityStreets.h"
#include "scenes/DriveEnds.h"
#include "scenes/LevelScaffold.h"
#include "scenes/ParkedCar.h"
#include "scenes/RobotStreet.h"
#include "scenes/SwapPoint.h"

namespace scenes {

// Build index 8: the side streets.
void BuildLevel5(eng::World& w) {
  BuildMissionLevel(w);
  CityStreets s = BuildCityStreets(w);
  PlaceSideStreetGangsters(w, s);
  BuildParkedCar(w, {{-9.0f, 0.55f, -2.0f}, CarDriver::Empty, "CarEmty"});
  BuildFinish(w, {-9.0f, 1.0f, 40.0f});
  BuildSwapPoint(w, 3, {-5.2f, 1.0f, 1.5f});
  PlaceRobotStreet(w, s);
  PlaceCarTransporter(w, {20.0f, 0.75f, 8.0f});
}

}  // namespace scenes
