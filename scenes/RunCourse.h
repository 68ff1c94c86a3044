#pragma once
// Builders of a dog-run scene: the runner with its controller and turn
// controls, the score store, and the course, a chain of legs with a bend at
// the end of each.
//
// A leg runs from its start point along its heading. It holds the three lane
// triggers "Left Collider", "Center Collider" and "Right Collider", centred
// on the leg's lanes (-6.06, 0, 6.06 across the heading, 6.06 wide), from 10
// units after the start to 10 units beyond the bend, so that the runner is
// inside a lane trigger wherever it runs and a lane change under way at a
// bend still ends on a lane; then at the bend, the corner zone (the last 27
// units before the turn point), the turn point across the whole road, and 12
// units beyond it the wall that ends a missed turn. Triggers of two legs never
// meet, so a lane's flag never drops while the runner is inside its lane.
// After a turn the runner crosses the old leg's lanes, which snap it across
// its new heading: it comes out of a bend on the new leg's inner lane, or on
// its centre lane from the old outer lane. The runner starts on the first
// leg, at 20 units, heading 0.
// From a turn point's exit to the next corner zone the runner covers the next
// leg's length less about 38 units: more than 0.5 s at any speed below twice
// that distance a second.
#include <vector>

#include "engine/math/Vector3.h"

namespace eng {
class World;
class GameObject;
}  // namespace eng
class SwatControllertest;
class CoinsUpdate;

namespace scenes {

enum class Turn { Left, Right };

// The course's layers: lane triggers, markers and pickups, and the ground
// touch only the runner, not each other.
inline constexpr int kRunLaneLayer = 8;
inline constexpr int kRunMarkerLayer = 9;
inline constexpr int kRunGroundLayer = 10;

struct RunLeg {
  float length;
  Turn turn;  // at the leg's end
};

struct RunParts {
  eng::GameObject* controller = nullptr;  // "PlayerAni_Con"
  SwatControllertest* control = nullptr;
  eng::GameObject* body = nullptr;  // "Player"
  eng::GameObject* panel = nullptr;  // "Player_Panel", with "TurnLeft" and "TurnRight"
  CoinsUpdate* store = nullptr;      // on "Score_update"
};

// The score and coin store on "Score_update" (with the reward counters), its
// texts on `canvas`.
CoinsUpdate* BuildScoreStore(eng::World& w, eng::GameObject& canvas);

// The runner, its controller, store, chaser and panel, on a scene that has
// the level scaffold. `speed` is the forward mover's first speed.
RunParts BuildRunner(eng::World& w, float speed);

// A leg from `start` with heading `heading` (degrees); returns its end point.
eng::Vector3 BuildRunLeg(eng::World& w, int index, const eng::Vector3& start, float heading, const RunLeg& leg);

// A whole dog-run scene: the level scaffold (no vehicle manager), the
// runner, and the legs in order; the ground covers them all. Legs that close
// a loop bring the runner back to its start leg. With `withPickups` the
// run's pickups and their shared pieces are there too (scenes/RunPickups.h),
// with `withHazards` the hazards and track pieces (scenes/RunHazards.h).
RunParts BuildRunScene(eng::World& w, float speed, const std::vector<RunLeg>& legs, bool withPickups = false,
                       bool withHazards = false);

}  // namespace scenes
