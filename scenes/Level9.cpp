#include "scenes/CityLevels.h"
#include "scenes/CityStreets.h"
#include "scenes/LevelScaffold.h"
#include "scenes/IntroDrop.h"

namespace scenes {

// Build index 12: the side streets; the level car drops in by parachute.
void BuildLevel9(eng::World& w) {
  BuildMissionLevel(w);
  CityStreets s = BuildCityStreets(w);
  PlaceSideStreetGangsters(w, s);
  BuildIntroDrop(w);
}

}  // namespace scenes
