#pragma once
// Components the scenes carry that do nothing in play. PopupManagerr records
// itself in its static `Instance` when it starts (nothing reads it); Enable's
// trigger handler has no effect. PathShow draws its path in the editor only.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Statics.h"
#include "engine/ui/CanvasGroup.h"

#define INERT_COMPONENT(T)          \
  class T : public eng::Component { \
    ENG_COMPONENT_NO_OPS(T, eng::Component) \
  };

INERT_COMPONENT(Particleahandler)
INERT_COMPONENT(Pause)
INERT_COMPONENT(PlayerGetTags)
INERT_COMPONENT(activateUI)
INERT_COMPONENT(bridgeload)
INERT_COMPONENT(CountCar)
INERT_COMPONENT(FireCollider)
INERT_COMPONENT(GA)
INERT_COMPONENT(GravityController)
INERT_COMPONENT(EnemyMapicons)
INERT_COMPONENT(ArmymanHit)
INERT_COMPONENT(streetlightsforce)
INERT_COMPONENT(trafficLights)
INERT_COMPONENT(Minimap)

#undef INERT_COMPONENT

class PopupManagerr : public eng::Component {
  ENG_COMPONENT_NO_OPS(PopupManagerr, eng::Component)
 public:
  eng::Ref<eng::CanvasGroup> canvasgroup;
  static inline eng::Static<eng::Ref<PopupManagerr>> Instance{};
  void Start() override { Instance = eng::Ref<PopupManagerr>(this); }
};

class Enable : public eng::Component {
  ENG_COMPONENT_NO_OPS(Enable, eng::Component)
 public:
  eng::Ref<eng::GameObject> Left, Right, Up, Down;
};

class PathShow : public eng::Component {
  ENG_COMPONENT_NO_OPS(PathShow, eng::Component)
 public:
  std::vector<eng::Ref<eng::Transform>> AllPaths;
  bool Cgizmoz = false;
};
