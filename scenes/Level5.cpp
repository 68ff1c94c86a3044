#include "scenes/CityLevels.h"
#include "scenes/CityStreets.h"
#include "scenes/LevelScaffold.h"
#include "scenes/RobotStreet.h"

namespace scenes {

// Build index 8: the side streets.
void BuildLevel5(eng::World& w) {
  BuildMissionLevel(w);
  CityStreets s = BuildCityStreets(w);
  PlaceSideStreetGangsters(w, s);
  PlaceRobotStreet(w, s);
}

}  // namespace scenes
