#pragma once
// The reward counters on "Score_update". Declared here with the statics and
// fields the run ends set; the counters come with the magic box.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Statics.h"

class CoinsCounter : public eng::Component {
  ENG_COMPONENT_NO_OPS(CoinsCounter, eng::Component)
 public:
  eng::Ref<eng::GameObject> magicbuttonanim2, magicboxbuttonss;
  float speed = 0;
  bool finalcounter = false;

  // The saved coin balance when the store starts; nothing reads it.
  static inline eng::Static<float> count1{0.0f};
  // The final counter's value.
  static inline eng::Static<float> count2{0.0f};
};
