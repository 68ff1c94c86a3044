#pragma once
// The laser alarm, built into a robot-mission level with the robot and the
// streets (see scenes/BombSite.h, whose robot parts it adds).
// PlaceLaserField lays the beam "ArmyMan1_Hit" (LazerHit, a trigger 8 wide
// across z) at `at`; its guard "ArmyGuard" stands 3 units to the left and the
// runner "ArmyRunner" 6 units beyond the beam: soldiers with a body,
// animator, navigation agent, goal follower on the robot, path follower and
// lookatplayer (those three off) and the streets' minimap icon. The alarm
// soldiers "AlarmSoldier1".."3" (hidden), the speaker "AlarmSpeaker" (audio
// off) and the walls "LaserWall1".."3" that go off when the robot is caught.
#include "engine/math/Vector3.h"

namespace eng {
class World;
}  // namespace eng
class LazerHit;

namespace scenes {

LazerHit* PlaceLaserField(eng::World& w, const eng::Vector3& at);

}  // namespace scenes
