#include "scenes/CityLevels.h"
#include "scenes/CityStreets.h"
#include "scenes/IntroDrop.h"
#include "scenes/LevelScaffold.h"

namespace scenes {

// Build index 12: the side streets.
void BuildLevel9(eng::World& w) {
  BuildMissionLevel(w);
  CityStreets s = BuildCityStreets(w);
  PlaceSideStreetGangsters(w, s);
  BuildIntroDrop(w);
}

}  // namespace scenes
