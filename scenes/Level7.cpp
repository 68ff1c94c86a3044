#include "scenes/CityLevels.h"
#include "scenes/CityStreets.h"
#include "scenes/LevelScaffold.h"
#include "scenes/BombSite.h"

namespace scenes {

// Build index 10: the side streets.
void BuildLevel7(eng::World& w) {
  BuildMissionLevel(w);
  CityStreets s = BuildCityStreets(w);
  PlaceSideStreetGangsters(w, s);
  PlaceArmyCar(w, {-5.2f, 0.75f, 6.0f}, {-5.2f, 0.75f, 12.0f});
}

}  // namespace scenes
