#pragma once
// The truck delivery, built into a level with the vehicle manager and the
// canvas. The truck "DeliveryTruck" (scenes/MissionCar.h) waits at `at`
// facing +z with its cab collider "Basee" in front and `drums` drums
// "Cylinder021" on its bed (child colliders of its body); the delivery site
// "DeliverySite" (Failsucess, a trigger 6 x 3 x 3) stands `distance` units
// ahead, with the texts "TruckText" and "DrumText" on the canvas. Driving
// the truck into the site delivers the truck and its drums.
// The fences are loaded first: the carriers "FenceOnHead1".."3" (kinematic,
// path followers) walk from the right to the bed trigger "TruckBed"
// (FenceColl) on the truck's right side; each shows its copy
// "FenceOnTruck1".."3" on the bed and drops its "CarriedFence1".."3"; the
// third shows the drive buttons "TruckUp", "TruckDown" (forward and
// reverse), "TruckLeft" and "TruckRight" (steering), which press the touch
// pedals' controls.
#include "engine/math/Vector3.h"

namespace eng {
class World;
class GameObject;
}  // namespace eng

namespace scenes {

eng::GameObject* PlaceTruckDelivery(eng::World& w, const eng::Vector3& at, int drums, float distance);

}  // namespace scenes
