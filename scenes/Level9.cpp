#include "scenes/CityLevels.h"
#include "scenes/CityStreets.h"
#include "scenes/LevelScaffold.h"
#include "scenes/RoofLift.h"

namespace scenes {

// Build index 12: the side streets.
void BuildLevel9(eng::World& w) {
  BuildMissionLevel(w);
  CityStreets s = BuildCityStreets(w);
  PlaceSideStreetGangsters(w, s);
  PlaceRoofLift(w, {15.0f, 1.0f, 0.0f});
}

}  // namespace scenes
