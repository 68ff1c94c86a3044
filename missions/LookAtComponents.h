#pragma once
// The world's look-at components. Each turns, every frame while enabled,
// with the shared full look-at (world up; a degenerate direction keeps the
// rotation); a missing target or turned object does nothing.
// - Lookat: its own object faces `player`.
// - lookatcar: `enemy` faces `playercar`.
// - lookatenemy: `enemy` faces `target`.
// - TargetPod: its own object faces `arrowTarget`.
// - helilocalrotation: sets its own local rotation to identity, so it keeps
//   its parent's orientation.
// - BillBoard: copies the main camera's world rotation onto its own object.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class Lookat : public eng::Component {
  ENG_COMPONENT(Lookat)
 public:
  eng::Ref<eng::GameObject> player;
  void Update() override;
};

class lookatcar : public eng::Component {
  ENG_COMPONENT(lookatcar)
 public:
  eng::Ref<eng::Transform> enemy, playercar;
  void Update() override;
};

class lookatenemy : public eng::Component {
  ENG_COMPONENT(lookatenemy)
 public:
  eng::Ref<eng::Transform> enemy, target;
  void Update() override;
};

class TargetPod : public eng::Component {
  ENG_COMPONENT(TargetPod)
 public:
  eng::Ref<eng::GameObject> arrowTarget;
  void Update() override;
};

class helilocalrotation : public eng::Component {
  ENG_COMPONENT(helilocalrotation)
 public:
  void Update() override;
};

class BillBoard : public eng::Component {
  ENG_COMPONENT(BillBoard)
 public:
  void Update() override;
};
