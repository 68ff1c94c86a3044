#include "scenes/CityLevels.h"
#include "scenes/CityStreets.h"
#include "scenes/DriveEnds.h"
#include "scenes/LevelScaffold.h"
#include "scenes/ParkedCar.h"

namespace scenes {

// Build index 11: the side streets.
void BuildLevel8(eng::World& w) {
  BuildMissionLevel(w);
  CityStreets s = BuildCityStreets(w);
  PlaceSideStreetGangsters(w, s);
  BuildParkedCar(w, {{-9.0f, 0.55f, -2.0f}, CarDriver::Gun, "RobbaryCar_Player", s.shot});
  BuildRobberyChase(w, {-9.0f, 0.55f, 25.0f}, 2.0f, 200.0f, {-9.0f, 2.0f, 80.0f}, {60.0f, 10.0f, 240.0f});
}

}  // namespace scenes
