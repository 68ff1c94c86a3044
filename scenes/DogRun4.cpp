#include "scenes/DogRunLevels.h"
#include "scenes/RunCourse.h"

namespace scenes {

// A wide rectangle of right bends: 180 out, 300 across.
void BuildDogRun4(eng::World& w) {
  BuildRunScene(w, 26.0f, {{180, Turn::Right}, {300, Turn::Right}, {180, Turn::Right}, {300, Turn::Right}}, true, true);
}

}  // namespace scenes
