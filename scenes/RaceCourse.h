#pragma once
// Builders of a dog-race scene: the course with its start line, gate and
// trigger volumes, and a whole race scene from a short setup (the dogs come
// from scenes/RaceDogs.h).
//
// The course is a U of three legs: from the start line at the origin north
// (+z) for `length`, east for `width`, then south past the finish line, which
// lies across the third leg 20 units short of the start's level. Every dog's
// goal follower starts on the first corner; a waypoint at each corner hands
// on the next one, the last lying beyond the finish so the dogs run through
// the line. Along the first leg: the jump trigger "Jumpp" (0.3 of it), the
// camera triggers "ChangeCam1" (0.45), "ChangeCam2" (0.6) and "LookAtCage"
// (0.75); along the second: the lap trigger "Lap1" (0.25), the slow-motion
// trigger "SlowDown" (0.5); on the third: "Lap2" halfway. Triggers lie across
// the whole road, 40 wide.
//
// At the start the player's dog stands at the origin with the cage just
// behind it; the rivals "Dog1".."Dog7" stand 15 units back at 3-unit spacing
// and walk at 4 a second to "Startpoint", 2 units behind the line. Every dog
// moves on a navigation agent in a straight line (the course has no mesh);
// the dogs and the cage carry kinematic bodies so the triggers meet them.
#include <array>

#include "engine/math/Vector3.h"
#include "scenes/RaceDogs.h"

namespace eng {
class World;
class GameObject;
}  // namespace eng
class startmission_qx08;
class SwatControllertest;
class DogRaceEnd_qx08;
class GameDialogs_qx08;
class CoinsUpdate;

namespace scenes {

struct RaceSetup {
  float length = 200.0f;  // first leg
  float width = 80.0f;    // second leg
  // Agent speeds of Dog1..Dog7, units per second.
  std::array<float, 7> rivalSpeeds{20.0f, 19.0f, 18.0f, 17.0f, 16.0f, 15.0f, 14.0f};
};

struct RaceParts {
  eng::GameObject* camera = nullptr;
  GameDialogs_qx08* hub = nullptr;
  startmission_qx08* start = nullptr;
  SwatControllertest* control = nullptr;  // on "PlayerAni_Con"
  eng::GameObject* dog = nullptr;         // tagged "Player"
  eng::GameObject* cage = nullptr;
  std::array<eng::GameObject*, 7> rivals{};
  DogRaceEnd_qx08* finish = nullptr;
  CoinsUpdate* store = nullptr;  // on "Score_update"
  eng::GameObject* slowDown = nullptr;  // "SlowDown", with its AbsoluteTime
};

// A whole race scene: the level scaffold (no vehicle manager), the level
// intro, the race start, the runner's controller with the race buttons
// "RunBtn" and "nitrobtn1" (pointer down and up) in the in-race controls, the
// store, the dogs and the course.
RaceParts BuildRaceScene(eng::World& w, const RaceSetup& setup);

// The dog build's races.
void BuildQuickRace(eng::World& w);
void BuildTournamentRace1(eng::World& w);
void BuildTournamentRace2(eng::World& w);
void BuildTournamentRace3(eng::World& w);

}  // namespace scenes
