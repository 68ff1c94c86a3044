#pragma once
// Builders of the dog run's hazards and track pieces, placed on a leg of
// the course (positions across and along the leg, from its start).
//
// Shared pieces (BuildRunHazardParts): the pause dialog "PauseDialog" with
// its pause button "PauseBtn" on "Player_Panel" and the panel "runpaused"
// ("Resume", "MainMenuBtn", "Restart"); the main camera's audio listener;
// the level-end pieces on the canvas ("successcontent", "LevelMagicbox" with
// "LevelMagicboxIn", the text "openlevelno") and the end view "EndView"; the
// camera points of the milk stop ("milkcam", "fxdcam"); the stage contents
// "L1contents".."L4contents" on the sky "Sky"; the dog model "DogModel"
// under Robot1, dressed by its `PlayerManager` with the coats "Coat1".."Coat3";
// the chaser "Police" behind the runner on the chosen animal.
//
// Obstacles lie on the marker layer, so they touch only the runner. A
// solid obstacle is a lane wide and 2 high; a trigger spans its lane too.
#include <string>

#include "engine/math/Vector3.h"

namespace eng {
class World;
class GameObject;
}  // namespace eng

namespace scenes {

struct RunParts;

struct RunHazardParts {
  eng::GameObject* pause = nullptr;  // "PauseDialog", with Paused
  eng::GameObject* pausePanel = nullptr;  // "runpaused"
  eng::GameObject* successcontent = nullptr;
  eng::GameObject* magicbox = nullptr;
  eng::GameObject* magicboxin = nullptr;
  eng::GameObject* endView = nullptr;
  eng::GameObject* milkcam = nullptr;
  eng::GameObject* fxdcam = nullptr;
  eng::GameObject* sky = nullptr;  // "Sky", with SkyCont
  eng::GameObject* stage[4] = {};  // "L1contents".."L4contents"
  eng::GameObject* dogModel = nullptr;
  eng::GameObject* police = nullptr;
  // What the pieces' fields point at.
  eng::GameObject* body = nullptr;
  eng::GameObject* robot1 = nullptr;
  eng::GameObject* robot2 = nullptr;
  eng::GameObject* panel = nullptr;
  eng::GameObject* camera = nullptr;
};

// The shared pieces, on a scene that has the runner and the pickups' parts.
RunHazardParts BuildRunHazardParts(eng::World& w, const RunParts& runner);

// An obstacle named `name` (a Playerhit): solid, or a trigger.
eng::GameObject& PlaceObstacle(eng::World& w, const RunHazardParts& h, eng::GameObject& leg, const std::string& name,
                               float across, float along, bool trigger);
// A water or fire volume named "WaterCollider" or "Fire" (a WaterAndFire).
eng::GameObject& PlaceHazardVolume(eng::World& w, eng::GameObject& leg, const std::string& name, float across,
                                   float along);
// A ramp trigger across the road.
eng::GameObject& PlaceRamp(eng::World& w, eng::GameObject& leg, float along);
// The train: its start trigger across the road at `along`, eight cars beside
// the road at `across` rolling along the leg at `speed`, and the drop
// trigger across the road at `dropAlong`.
eng::GameObject& PlaceTrain(eng::World& w, eng::GameObject& leg, float along, float across, float speed,
                            float dropAlong);
// The milk stop "milkpoint" in a lane.
eng::GameObject& PlaceMilkStop(eng::World& w, const RunHazardParts& h, eng::GameObject& leg, float across,
                               float along);
// A water zone across the road from `along` for `length` units.
eng::GameObject& PlaceWaterZone(eng::World& w, const RunHazardParts& h, eng::GameObject& leg, float along,
                                float length);
// The end markers across the road: "Complete1" (trigger) and, `gap` units
// on, "Complete2" (solid).
void PlaceEndMarkers(eng::World& w, const RunHazardParts& h, eng::GameObject& leg, float along, float gap);
// Three scenery segments of leg `index`, culled by distance, and the point
// at 15 units of the leg that hides the segments of leg `index` - 1.
void PlaceSegments(eng::World& w, eng::GameObject& leg, int index, float length);

}  // namespace scenes

namespace scenes {

enum class Turn;

// The hazards of leg `index` (1 on) of length `length` that ends in a
// `turn` bend. Side hazards lie in the leg's outer lane (the right lane
// before a left bend), or as said:
// - 1st of four: in the right lane a "Fire" at 75 and a death
//   "Failed collider (12)" at 125; in the left lane a capture
//   "Failed collider" at 85 and the milk stop at 120; across the road the
//   ramp at 100, the train's start at 104 (its cars beside the road on the
//   right) and its drop at 112;
// - 2nd: a "WaterCollider" obstacle (a Playerhit) at 90, a stumble trigger
//   "Stumble_Center_Right Collider" at 110;
// - 3rd: the burn obstacle (empty name) at 100, the push-back
//   "Failed collider_Run" at 110, a death "Failed collider (20)" at 120;
// - 4th: a "WaterCollider" volume (a WaterAndFire) at 60, a water zone
//   across the road from 75 to 90, and the end markers at the leg's
//   length - 32 and - 30.
// Every leg has its scenery segments (PlaceSegments).
void PlaceLegHazards(eng::World& w, const RunHazardParts& h, eng::GameObject& leg, int index, float length,
                     Turn turn);

}  // namespace scenes
