#pragma once
// The shooting levels of the screens build: the helicopter list's "Heli1" ..
// "Heli4" and the jet list's "jet1" .. "jet4". Each is the level scaffold
// (its race start controller off, so the flag the cut-scene sets stays set)
// with the player's craft at (0, 10, 0) facing +z (scenes/ShootingCraft.h),
// a "Dolar" pickup 3 above it (the lift collects it), the water below, and
// its enemies (scenes/ShootingEnemies.h): one enemy craft whose path ends on
// the launcher's line of fire, and gunmen and helicopters on the flanks.
namespace eng {
class World;
}  // namespace eng

namespace scenes {

void BuildHeli1(eng::World& w);
void BuildHeli2(eng::World& w);
void BuildHeli3(eng::World& w);
void BuildHeli4(eng::World& w);
void BuildJet1(eng::World& w);
void BuildJet2(eng::World& w);
void BuildJet3(eng::World& w);
void BuildJet4(eng::World& w);

}  // namespace scenes
