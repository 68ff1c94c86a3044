#pragma once
// The collect-and-break run, built into a level with the vehicle manager
// and the canvas. The car "CollectCar" (scenes/MissionCar.h, with PickUp and
// an audio source) waits at `at` facing +z; ahead of it, 3 units apart, the
// items "PickItem1".."PickItem<items>" (tag "Pick Up", triggers); after the
// sixth item the speed gate "SpeedGate" (VelocityCollider) and then the
// drum "Drum1" (DrumCollider, solid). "CountText" on the canvas shows the
// count, "PickExplosion" the pickups, "UpsHint" the lift hint.
#include "engine/math/Vector3.h"

namespace eng {
class World;
class GameObject;
}  // namespace eng

namespace scenes {

eng::GameObject* PlaceCollectRun(eng::World& w, const eng::Vector3& at, int items);

}  // namespace scenes
