#pragma once
// The race's lap trigger. When the object tagged "Player" enters: `missionend`
// shown, `Lapno` + 1 shown in `Laptext`, and the trigger's own object
// switched off, so each lap trigger counts once per scene. Others are
// ignored. No lap count ends the race.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Statics.h"
#include "engine/ui/Text.h"

class MissionCompleteTrue : public eng::Component {
  ENG_COMPONENT(MissionCompleteTrue)
 public:
  // Scene-editor fields.
  eng::Ref<eng::GameObject> missionend;
  eng::Ref<eng::Text> Laptext;

  // The race's lap count; the runner's controller and the revive offer's
  // end set it to 0.
  static inline eng::Static<int> Lapno{0};

  void OnTriggerEnter(eng::Collider& other) override;
};
