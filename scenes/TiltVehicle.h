#pragma once
// The tilt-steered nitro vehicle, built into a level scaffold (the hub with
// its in-level controls "GameControls" and nitro offer "GetMoreNitros").
//
// "NitroVehicle" hovers at `at` facing +z: rigid body (mass 50, drag 1, no
// gravity, rotation frozen: the tilt sets it), box collider and
// PlayerControl (forwardForce 3000, a store of `nitro`), with its flame
// "NitroFlame" (hidden). On the in-level controls: the held buttons
// "Btn_MoveUp", "Btn_MoveDown" and "Btn_Nitro" (pointer down and up) and the
// store's text "NitroText". On the nitro offer: "Btn_5stars", "Btn_10stars"
// and "Btn_15stars".
#include "engine/math/Vector3.h"

namespace eng {
class World;
}  // namespace eng
class GameDialogs_qx08;
class PlayerControl;

namespace scenes {

PlayerControl& BuildTiltVehicle(eng::World& w, GameDialogs_qx08& hub, const eng::Vector3& at, int nitro);

}  // namespace scenes
