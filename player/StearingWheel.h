#pragma once
// The steering wheel image of the driving panel. At Start it hooks pointer
// down, drag and up on the image's event trigger (adding one if missing).
// Dragging more than 20 pixels from the centre turns the wheel by the change
// of the pointer's angle from screen up (mirrored left of the centre) and
// publishes wheelAngle / 100 before clamping it to +-maximumSteeringAngle;
// nearer the centre only the reference angle follows. Released, the wheel
// returns to 0 at wheelReleasedSpeed degrees per second. Published values go
// to Controlshorizontal (its static and the Steeringtemp of the one on the
// "MainCamera" object). The image turns by -wheelAngle about z every frame.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/RectTransform.h"

class StearingWheel : public eng::Component {
  ENG_COMPONENT(StearingWheel)
 public:
  eng::Ref<eng::GameObject> UI_Element;
  float maximumSteeringAngle = 200.0f;
  float wheelReleasedSpeed = 200.0f;

  float wheelAngle = 0.0f;
  float wheelPrevAngle = 0.0f;
  bool wheelBeingHeld = false;

  void Start() override;
  void Update() override;

  void PressEvent(const eng::PointerEventData& data);
  void DragEvent(const eng::PointerEventData& data);
  void ReleaseEvent(const eng::PointerEventData& data);

 private:
  float angleOf(eng::Vector2 p) const;
  static void publish(float v);
  eng::Ref<eng::RectTransform> wheel_;
  eng::Vector2 centre_;
};
