#pragma once
// The countdown ring shared by magnetbar and scoremultiplier: a radial image
// that runs down from full to empty over `time` seconds while enabled.
// - Start (once): the image's fill amount set to 1.
// - Every frame while enabled: the fill lowered by scaled dt / `time`; the
//   image keeps it within 0..1, so the ring stays empty once run out.
// - A `time` of 0 or less shows the ring empty at once.
// The ring never hides itself: its users wait `time` on their own, then hide,
// disable and refill it.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

class CountdownRing : public eng::Component {
  ENG_COMPONENT(CountdownRing)
 public:
  // Scene-editor fields.
  eng::Ref<eng::Image> circularSilder;
  // Run time in seconds, and the duration of the power-up that shows it.
  float time = 1.0f;

  void Start() override;
  void Update() override;

 protected:
  CountdownRing() = default;
};
