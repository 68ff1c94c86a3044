#include "scenes/CityLevels.h"
#include "scenes/CityStreets.h"
#include "scenes/LevelScaffold.h"
#include "scenes/RobotStreet.h"

namespace scenes {

// Build index 9: the side streets.
void BuildLevel6(eng::World& w) {
  BuildMissionLevel(w);
  CityStreets s = BuildCityStreets(w);
  PlaceSideStreetGangsters(w, s);
  PlaceSwatPost(w, s, {-22.0f, 0.0f, 70.0f}, 90.0f);
}

}  // namespace scenes
