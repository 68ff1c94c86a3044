#include "scenes/CityLevels.h"
#include "scenes/CityStreets.h"
#include "scenes/LevelScaffold.h"
#include "scenes/ParkedCar.h"
#include "scenes/StuntCamera.h"

namespace scenes {

// Build index 7, in every group: a parked car with a fist driver, its enter
// zone round the robot's start, and the stunt camera up the street.
void BuildLevel4(eng::World& w) {
  BuildMissionLevel(w);
  CityStreets s = BuildCityStreets(w);
  PlaceSideStreetGangsters(w, s);
  BuildParkedCar(w, {-9.0f, 0.55f, -2.0f});
  BuildStuntCamera(w, {-9.0f, 0.0f, 70.0f});  // up the street the car is driven
}

}  // namespace scenes
