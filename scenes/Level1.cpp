#include "scenes/BreakableCar.h"
#include "scenes/CityLevels.h"
#include "scenes/CityStreets.h"
#include "scenes/LevelScaffold.h"

namespace scenes {

namespace {
constexpr int kParkedCars = 36;
constexpr float kRowX = -8.5f;       // a lane left of the robot's line: its walk, flights and shots pass the row
constexpr float kFirstCarZ = 46.0f;  // a short flight up the street
constexpr float kCarPitch = 2.1f;    // side by side, 0.1 apart
}  // namespace

// Build index 4, the rate-us index, in every group: car smashing on a row of
// parked cars, each standing across the street, side by side up a lane
// beside the robot's line.
void BuildLevel1(eng::World& w) {
  BuildMissionLevel(w);
  CityStreets s = BuildCityStreets(w);
  PlaceSideStreetGangsters(w, s);
  for (int i = 0; i < kParkedCars; ++i)
    BuildBreakableCar(w, "ParkedCar" + std::to_string(i + 1),
                      {kRowX, 0.75f, kFirstCarZ + kCarPitch * static_cast<float>(i)}, 90.0f);
}

}  // namespace scenes
