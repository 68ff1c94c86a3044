#pragma once
// Roof parking, built into a level with the vehicle manager and the
// canvas. The car "RoofCar" (scenes/MissionCar.h) waits 14 units before the
// spot "RoofParking1_1" (switchonParking, a trigger 4 x 2 x 6 at `at`) with
// its marker "LiftMarker1" (LiftCheckpoint); under the spot the lift
// "Lift1" (tag "Lift1UP": a kinematic platform 5 x 0.4 x 10 with its top at
// the road, RoofParking off, an audio source) rises beside the roof "Roof"
// (top 6 units up, from 6 units beyond the spot), whose trigger "LiftTop"
// (SwitchoffLift) 2 units in gives the controls back. The spot's fixed camera point
// "RoofCam"; the ring "LiftRing" (tag "Healthbar", hidden, Healthbar of 7 s
// off) on the canvas; the Up buttons "UpButton1" and "UpButton2" (hidden;
// pointer down and up raise and stop the lift).
#include "engine/math/Vector3.h"

namespace eng {
class World;
}  // namespace eng
class switchonParking;

namespace scenes {

switchonParking* PlaceRoofLift(eng::World& w, const eng::Vector3& at);

}  // namespace scenes
