#include "engine/core/World.h"
#include "scenes/CityLevels.h"
#include "scenes/CityStreets.h"
#include "scenes/CollectRun.h"
#include "scenes/LevelScaffold.h"

namespace scenes {

// Build index 6. Objectives: collect and break. Street: a kill street, gunmen 2
// and 3 up the robot's street, each with his zones close around him.
void BuildLevel3(eng::World& w) {
  BuildMissionLevel(w);
  CityStreets s = BuildCityStreets(w);
  PlaceSideStreetGangsters(w, s);
  const MissionGroup group = ChosenMissionGroup();
  if (group == MissionGroup::Objectives) {
    PlaceCollectRun(w, {15.0f, 0.55f, -10.0f}, 18);
  } else {
    for (int n = 2; n <= 3; ++n) {
      const float k = static_cast<float>(n - 2);
      const eng::Vector3 at(-5.2f + 1.2f * k, 0.0f, 10.0f + 2.0f * k);
      PlaceGunmanZones(w, PlaceGangster(w, s, GangsterKind::Gunman, n, at, 180.0f), at, n, 6.0f);
    }
  }
}

}  // namespace scenes
