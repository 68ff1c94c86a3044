#include "scenes/CityLevels.h"
#include "scenes/CityStreets.h"
#include "scenes/KillCountStreet.h"
#include "scenes/LevelScaffold.h"
#include "scenes/TruckDelivery.h"

namespace scenes {

// Build index 5. Objectives: the truck delivery. Street: the robot's run meets
// the axe man "Gangster1_Axeman" just ahead and right of its start, within
// reach of its right fist and in the line of its gun, and then passes the
// gunman "Gangster1_fire" waiting beside the street, left of its run, 28
// units on; he wakes when the robot enters his zone, so a robot that turns a
// few degrees left can shoot him from its start. Each has his hit counter,
// so the two deaths win the level; the gunman's shots count on the axe man
// too, so his line to the robot's start keeps clear of him. The axe man is
// number 2 so that gunman 1's gun is the only "Gangster1_shot".
void BuildLevel2(eng::World& w) {
  BuildMissionLevel(w);
  CityStreets s = BuildCityStreets(w);
  const MissionGroup group = ChosenMissionGroup();
  if (group == MissionGroup::Objectives) {
    PlaceSideStreetGangsters(w, s);
    PlaceTruckDelivery(w, {15.0f, 0.55f, -10.0f}, 5, 14.0f);
  } else {
    const Gangster axeMan =
        PlaceGangster(w, s, GangsterKind::AxeMan, 2, {-4.5f, 0.0f, -5.95f}, 180.0f, nullptr, "Gangster1_Axeman");
    AddMeleeHitCounter(axeMan);
    const eng::Vector3 at(-7.5f, 0.0f, 20.0f);
    PlaceGunmanZones(w, PlaceGangster(w, s, GangsterKind::Gunman, 1, at, 90.0f), at);
  }
}

}  // namespace scenes
