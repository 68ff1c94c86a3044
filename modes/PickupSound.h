#pragma once
// The pickup sound of the run: the audio source on the object tagged
// "Get_Prize" plays. Without that object or its source the caller's handling
// stops here (a missing reference).
namespace modes {

void PlayPickupSound();

}  // namespace modes
