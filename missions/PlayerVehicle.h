#pragma once
// Whether a rigid body is the player's car: the vehicle manager's (tag
// "VManager") current vehicle, the vehicle it keeps (`ourvehicles` at
// `defaultVehicle`), or the car the player took (NavTarget::Car). Null or
// any other body is not.
namespace eng {
class Rigidbody;
}

bool IsPlayerVehicle(const eng::Rigidbody* body);
