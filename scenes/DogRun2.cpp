#include "scenes/DogRunLevels.h"
#include "scenes/RunCourse.h"

namespace scenes {

// A square of four right bends, 200 units a side.
void BuildDogRun2(eng::World& w) {
  BuildRunScene(w, 22.0f, {{200, Turn::Right}, {200, Turn::Right}, {200, Turn::Right}, {200, Turn::Right}}, true, true);
}

}  // namespace scenes
