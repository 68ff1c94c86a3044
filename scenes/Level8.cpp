#include "scenes/CityLevels.h"
#include "scenes/CityStreets.h"
#include "scenes/DriveEnds.h"
#include "scenes/KillCountStreet.h"
#include "scenes/LevelScaffold.h"
#include "scenes/ParkedCar.h"
#include "scenes/StreetLife.h"

namespace scenes {

// Build index 11, traffic and pedestrians in every group. Cars: a gun driver's
// car and the robbery chase. Street: a kill-count street, a gangster of every
// kind up the robot's run.
void BuildLevel8(eng::World& w) {
  BuildMissionLevel(w);
  CityStreets s = BuildCityStreets(w);
  PlaceSideStreetGangsters(w, s);
  PlaceStreetLife(w);
  const MissionGroup group = ChosenMissionGroup();
  if (group == MissionGroup::Cars) {
    const ParkedCar taken = BuildParkedCar(w, {{-9.0f, 0.55f, -2.0f}, CarDriver::Gun, "RobbaryCar_Player", s.shot});
    if (taken.car) TagForTraffic(*taken.car);
    BuildRobberyChase(w, {-9.0f, 0.55f, 25.0f}, 2.0f, 200.0f, {-9.0f, 2.0f, 80.0f}, {60.0f, 10.0f, 240.0f});
  } else {
    PlaceKillCountStreet(w, s, {-5.2f, 0.0f, -7.8f});
  }
}

}  // namespace scenes
