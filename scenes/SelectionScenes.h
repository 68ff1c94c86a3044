#pragma once
// Scene builders of the animal chooser, the small level lists and the
// level cut-scene.
namespace eng {
class World;
}  // namespace eng
class SmallLevelList;

namespace scenes {

// Animal chooser: animals "Animal1".."Animal3", buttons "Next", "Previous",
// "Select" (ButtonNexLevel) and "Back".
void BuildAnimalSelection(eng::World& w);

// A small level list of type T (one of the six): level buttons
// "Level1".."Level4" locked as the list unlocks them, "Back", "loading".
template <class T>
void BuildSmallLevelList(eng::World& w);

// The cut-scene "AnimationScene": camera object "MainCamera" with the cut-scene,
// "LoadingScreen", "CarReachPoint" (z = 3.5, on the car's road), the ride of
// scenes/CutSceneRide.h, whose car's path end runs the cut-scene's Play; a
// trigger "CarTrigger" that starts the car clip.
void BuildAnimationScene(eng::World& w);

}  // namespace scenes
