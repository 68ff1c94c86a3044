#pragma once
// Scene triggers around the checkpoints, each reacting when a collider
// enters its volume.
// - pointresetscript: any collider: updatecheckpoint on the CheckpointController
//   of the object tagged "MainCamera", then `currentcheckpoint` = 0 (the
//   refresh runs with the index it had).
// - ArrowGroup: any collider: `Arrowgroup` on.
// - DestroyCheckpoint, ShowParking: an object tagged "Player" or with an empty
//   name: logs "name is:<own name>" and switches its own object off;
//   ShowParking first shows `Parkincar`.
// - Showswats: tagged "Player" or "char_shadow_child": its own box collider
//   off, `groupicon` destroyed, `swats` on.
// A missing scene object stops the rest of that callback.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class pointresetscript : public eng::Component {
  ENG_COMPONENT(pointresetscript)
 public:
  void OnTriggerEnter(eng::Collider& other) override;
};

class ArrowGroup : public eng::Component {
  ENG_COMPONENT(ArrowGroup)
 public:
  eng::Ref<eng::GameObject> Arrowgroup;
  void OnTriggerEnter(eng::Collider& other) override;
};

class DestroyCheckpoint : public eng::Component {
  ENG_COMPONENT(DestroyCheckpoint)
 public:
  void OnTriggerEnter(eng::Collider& other) override;
};

class ShowParking : public eng::Component {
  ENG_COMPONENT(ShowParking)
 public:
  eng::Ref<eng::GameObject> Parkincar;
  void OnTriggerEnter(eng::Collider& other) override;
};

class Showswats : public eng::Component {
  ENG_COMPONENT(Showswats)
 public:
  eng::Ref<eng::GameObject> groupicon;
  eng::Ref<eng::GameObject> swats;
  void OnTriggerEnter(eng::Collider& other) override;
};
