#pragma once
// Touch-drag mover on the screen plane. `player` is its own transform, taken
// when it starts. Every frame:
// - pointer down: `offset` = pointer world point (main camera) minus the
//   object's position, in x and y; `isDragging` = true; the move runs too.
// - pointer up: `offset` = 0, `isDragging` = false; no move.
// - while dragging: the object's (x, y) blends towards pointer point minus
//   `offset` by `speed` x frame time (clamped to 0..1), with z set to 0.
// Without a main camera nothing moves.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"

class PlayerController11 : public eng::Component {
  ENG_COMPONENT(PlayerController11)
 public:
  eng::Ref<eng::Transform> player;
  float speed = 0.0f;
  bool isDragging = false;
  eng::Vector2 offset;

  void Start() override;
  void Update() override;
};
