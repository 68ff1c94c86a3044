#pragma once
// The laser level of the screens build ("level4", the car list's fourth):
// the hub scaffold; the laser robot "LaserRobot" (tag "Player", its engine
// hum on an audio source, the radar overlay over the "Enemy" targets) with
// the laser weapon "LaserGun" at the bottom of the 2D field aiming up
// (LaserBeam: 20 long, laserDamage 25, 4 s shots), its firing animation and
// its effects; three targets "Target1".."Target3" (tag "Enemy", Health 40,
// so 1.6 s of beam each) stacked up the beam at y 6, 10 and 14; and the
// objective (EnemyConnter). A tap anywhere fires: the firing animation
// opens the beam 0.3 s into its clip.
namespace eng {
class World;
}

namespace scenes {

void BuildLaserLevel(eng::World& w);

}  // namespace scenes
