#include "scenes/CityLevels.h"
#include "scenes/CityStreets.h"
#include "scenes/LevelScaffold.h"
#include "scenes/CarTransporter.h"

namespace scenes {

// Build index 8: the side streets.
void BuildLevel5(eng::World& w) {
  BuildMissionLevel(w);
  CityStreets s = BuildCityStreets(w);
  PlaceSideStreetGangsters(w, s);
  PlaceCarTransporter(w, {20.0f, 0.75f, 8.0f});
}

}  // namespace scenes
