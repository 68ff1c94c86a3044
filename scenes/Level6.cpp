#include "scenes/CityLevels.h"
#include "scenes/CityStreets.h"
#include "scenes/LevelScaffold.h"

namespace scenes {

// Build index 9: the side streets.
void BuildLevel6(eng::World& w) {
  BuildMissionLevel(w);
  CityStreets s = BuildCityStreets(w);
  PlaceSideStreetGangsters(w, s);
}

}  // namespace scenes
