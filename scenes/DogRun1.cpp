#include "scenes/DogRunLevels.h"
#include "scenes/RunCourse.h"

namespace scenes {

// A square of four left bends, 160 units a side.
void BuildDogRun1(eng::World& w) {
  BuildRunScene(w, 20.0f, {{160, Turn::Left}, {160, Turn::Left}, {160, Turn::Left}, {160, Turn::Left}}, true, true);
}

}  // namespace scenes
