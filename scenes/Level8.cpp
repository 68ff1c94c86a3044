#include "scenes/CityLevels.h"
#include "scenes/CityStreets.h"
#include "scenes/KillCountStreet.h"
#include "scenes/LevelScaffold.h"
#include "scenes/StreetLife.h"

namespace scenes {

// Build index 11: the side streets and a kill-count street, a gangster of
// every kind up the robot's run; traffic and pedestrians beside it.
void BuildLevel8(eng::World& w) {
  BuildMissionLevel(w);
  CityStreets s = BuildCityStreets(w);
  PlaceSideStreetGangsters(w, s);
  PlaceKillCountStreet(w, s, {-5.2f, 0.0f, -7.8f});
  PlaceStreetLife(w);
}

}  // namespace scenes
