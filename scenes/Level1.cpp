#include "scenes/BreakableCar.h"
#include "scenes/CityLevels.h"
#include "scenes/CityStreets.h"
#include "scenes/LevelScaffold.h"

namespace scenes {

// Build index 4, the rate-us index, in every group: car smashing on the parked
// cars along the far side of the street.
void BuildLevel1(eng::World& w) {
  BuildMissionLevel(w);
  CityStreets s = BuildCityStreets(w);
  PlaceSideStreetGangsters(w, s);
  for (int i = 0; i < 3; ++i)
    BuildBreakableCar(w, "ParkedCar" + std::to_string(i + 1), {-20.0f, 0.75f, 10.0f + 12.0f * static_cast<float>(i)});
}

}  // namespace scenes
