#pragma once
// The car list's levels of the screens build that are more than stand-ins:
// "Car1" holds the tilt-steered nitro vehicle (scenes/TiltVehicle.h) and
// "Car2" the boat on wave water (scenes/BoatOnWater.h), each on the level
// scaffold (hub, manager, ground) with its in-level controls shown.
#include <functional>
#include <string_view>

namespace eng {
class World;
}  // namespace eng

namespace scenes {

void BuildTiltVehicleLevel(eng::World& w);
void BuildBoatLevel(eng::World& w);

// The builder of a car-list level by its scene name; empty for a stand-in.
std::function<void(eng::World&)> CarListLevel(std::string_view scene);

}  // namespace scenes
