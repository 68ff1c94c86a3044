#include "scenes/CityLevels.h"
#include "scenes/CityStreets.h"
#include "scenes/CivilianChase.h"
#include "scenes/IntroDrop.h"
#include "scenes/KillCountStreet.h"
#include "scenes/LevelScaffold.h"
#include "scenes/RoofLift.h"

namespace scenes {

// Build index 12. Cars: the level car's parachute drop, and the side-street
// gangsters for the kill count. Objectives: the roof lift. Street: a civilian
// to protect.
void BuildLevel9(eng::World& w) {
  BuildMissionLevel(w);
  CityStreets s = BuildCityStreets(w);
  const MissionGroup group = ChosenMissionGroup();
  PlaceSideStreetGangsters(w, s, group == MissionGroup::Cars ? SideStreetKills::All : SideStreetKills::GunmanOnly);
  if (group == MissionGroup::Cars) {
    BuildIntroDrop(w);
  } else if (group == MissionGroup::Objectives) {
    PlaceRoofLift(w, {15.0f, 1.0f, 0.0f});
  } else {
    PlaceCivilianChase(w, s, {-5.2f, 0.0f, -7.8f});
  }
}

}  // namespace scenes
