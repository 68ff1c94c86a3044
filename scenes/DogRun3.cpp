#include "scenes/DogRunLevels.h"
#include "scenes/RunCourse.h"

namespace scenes {

// A long rectangle of left bends: 260 out, 140 across.
void BuildDogRun3(eng::World& w) {
  BuildRunScene(w, 24.0f, {{260, Turn::Left}, {140, Turn::Left}, {260, Turn::Left}, {140, Turn::Left}}, true, true);
}

}  // namespace scenes
