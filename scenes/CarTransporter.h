#pragma once
// The car transport mission, built into a level with the vehicle manager
// and the checkpoint gates on the main camera (scenes/CityStreets.h).
// The transporter "Transporter" (a static box 16 wide, with Parking) stands
// at `at`; the four cars "Car blue_1" .. "Car blue_4" (scenes/MissionCar.h)
// wait 16 units before it, 4 apart across x from its left end, facing it.
// On its bed the hidden parked copies "ParkedCopy1".."4"; beside it the
// hidden figures "Civilian2".."4" (tags "civilian2".."4", animators); the
// fly-by points "TruckCam1" and "TruckCam2" (tags "truckCam1",
// "truckCam2", position tweens, off); the 24 hidden markers "P2_L1" ..
// "P4_L8" under "TransportMarkers". The main camera gets a follow camera
// (SmoothFollow, off) when it has none.
#include "engine/math/Vector3.h"

namespace eng {
class World;
}  // namespace eng
class Parking;

namespace scenes {

Parking* PlaceCarTransporter(eng::World& w, const eng::Vector3& at);

}  // namespace scenes
