#pragma once
// The chaser. At its start it takes as its target the entry of
// `selectedPlayer` at the saved "SelectedHorse" (default 0); with no such
// entry it keeps its scene target. Every frame it moves straight toward the
// target by at most `speed` x scaled dt, never past it, and faces it with
// the world's up.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class PoliceMover : public eng::Component {
  ENG_COMPONENT_NO_OPS(PoliceMover, eng::Component)
 public:
  // Scene-editor fields.
  eng::Ref<eng::Transform> target;
  float speed = 0;
  std::vector<eng::Ref<eng::GameObject>> selectedPlayer;

  void Start() override;
  void Update() override;
};
