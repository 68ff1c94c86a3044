#pragma once
// The ride of the level cut-scene "AnimationScene": the car "CutSceneCar"
// (tag "AnimatedCar", MoveTowards at 8 a second) waits for its two riders
// "Rider1" and "Rider2" (its children, tag "AnimatedGangester"), who walk 1.5
// units to its doors at 5 a second and vanish; it then drives from z = -20
// through its waypoints at z = -12, -4, 4 and 10: past the second the
// explosion "CarExplosion" shows, past the third the follow camera of
// "MainCamera" goes on, and past the last Play of the cut-scene loads the
// level. The car keeps its hidden "ActionCamera" and its clip "Car1".
namespace eng {
class World;
class GameObject;
}  // namespace eng

namespace scenes {

// Builds the car, its riders and their paths; `camera` is "MainCamera".
eng::GameObject& BuildCutSceneRide(eng::World& w, eng::GameObject& camera);

}  // namespace scenes
