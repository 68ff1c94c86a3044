#pragma once
// The four dog-run levels, "Dog Run1" to "Dog Run4": closed loops of legs,
// so a run goes on for as long as the runner makes its turns.

namespace eng {
class World;
}

namespace scenes {

void BuildDogRun1(eng::World& w);
void BuildDogRun2(eng::World& w);
void BuildDogRun3(eng::World& w);
void BuildDogRun4(eng::World& w);

}  // namespace scenes
