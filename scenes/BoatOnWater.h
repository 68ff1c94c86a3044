#pragma once
// The player's boat on wave water, beside the level's ground.
//
// The water "Water" is a box trigger 200 x 10 x 200 whose top is at y = 0,
// centred at `water` (WaterSurface with its default waves); the boat
// "PlayerBoat" (a 3 x 3 x 6 box with its rigid body, BoatController with its
// engine sound "boatEngine") is dropped in 1 unit above the water's top at
// `boat`. "Vertical" is its throttle and "Horizontal" its rudder.
#include "engine/math/Vector3.h"

namespace eng {
class World;
}  // namespace eng
class BoatController;

namespace scenes {

BoatController& BuildBoatOnWater(eng::World& w, const eng::Vector3& water, const eng::Vector3& boat);

}  // namespace scenes
