/*
 * Maps a car-list scene name to its level builder. Both builders lay the scaffold first, and the
 * vehicle needs the scaffold's hub. Other names yield an empty function, so test the result before
 * calling it.
 */
#include "scenes/CarListLevels.h"

#include "engine/core/World.h"
#include "scenes/BoatOnWater.h"
#include "scenes/LevelScaffold.h"
#include "scenes/TiltVehicle.h"
#include "shell/GameDialogs_qx08.h"

namespace scenes {

void BuildTiltVehicleLevel(eng::World& w) {
  LevelParts parts = BuildLevelScaffold(w);
  BuildTiltVehicle(w, *parts.hub, {0.0f, 2.0f, 10.0f}, 100);
}

void BuildBoatLevel(eng::World& w) {
  BuildLevelScaffold(w);
  BuildBoatOnWater(w, {400.0f, 0.0f, 0.0f}, {400.0f, 0.0f, 0.0f});
}

std::function<void(eng::World&)> CarListLevel(std::string_view scene) {
  if (scene == "Car1") return BuildTiltVehicleLevel;
  if (scene == "Car2") return BuildBoatLevel;
  return {};
}

}  // namespace scenes
