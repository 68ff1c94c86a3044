#include "scenes/CityLevels.h"
#include "scenes/CityStreets.h"
#include "scenes/LevelScaffold.h"
#include "scenes/BombSite.h"
#include "scenes/LaserField.h"

namespace scenes {

// Build index 9: the side streets.
void BuildLevel6(eng::World& w) {
  BuildMissionLevel(w);
  CityStreets s = BuildCityStreets(w);
  PlaceSideStreetGangsters(w, s);
  PlaceBombSite(w, {-4.2f, 1.0f, -4.0f});
  PlaceLaserField(w, {-5.2f, 1.0f, 4.0f});
}

}  // namespace scenes
