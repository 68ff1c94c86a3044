/*
 * Turns pointer events on a wheel image into a steering value and a matching rotation of the
 * image. Start binds the handlers and measures the image's centre; after that the handlers build
 * up wheelAngle from the change between successive pointer angles, and Update unwinds it while the
 * wheel is not held. A press has to come before the first drag, because it sets the reference
 * angle that the drag subtracts.
 */
#include "player/StearingWheel.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/MissingReference.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/time/Time.h"
#include "player/Controlshorizontal.h"

ENG_NO_OPERATIONS(StearingWheel, eng::Component)

void StearingWheel::Start() {
  eng::GameObject& image = *UI_Element;
  wheel_ = &eng::Require(image.GetComponent<eng::RectTransform>(), "the wheel image has no rect transform");
  eng::EventTrigger* events = image.GetComponent<eng::EventTrigger>();
  if (!events) events = image.AddComponent<eng::EventTrigger>();
  events->trigger(eng::EventTriggerType::PointerDown).AddListener([this](const eng::PointerEventData& d) {
    PressEvent(d);
  });
  events->trigger(eng::EventTriggerType::Drag).AddListener([this](const eng::PointerEventData& d) { DragEvent(d); });
  events->trigger(eng::EventTriggerType::PointerUp).AddListener([this](const eng::PointerEventData& d) {
    ReleaseEvent(d);
  });
  eng::Vector3 c[4];
  wheel_->GetWorldCorners(c);
  // The corners run bottom left, top left, top right, so the centre lies half a width right of
  // c[1] and half a height below it. It is measured once, here.
  const float width = c[2].x - c[1].x;
  const float height = c[1].y - c[0].y;
  centre_ = {c[1].x + width / 2.0f, c[1].y - height / 2.0f};
}

// The angle carries no side: a point level with the centre gives 90 on the left as well as on the
// right, so DragEvent chooses the sign from x.
float StearingWheel::angleOf(eng::Vector2 p) const { return eng::Vector2::Angle({0.0f, 1.0f}, p - centre_); }

void StearingWheel::publish(float v) {
  // Without a tagged camera or a control on it, the static below still gets the value.
  if (eng::GameObject* cam = eng::GameObject::FindWithTag("MainCamera"))
    if (auto* steer = cam->GetComponent<Controlshorizontal>()) steer->Steeringtemp = v;
  Controlshorizontal::SteeringEular = v;
}

void StearingWheel::PressEvent(const eng::PointerEventData& data) {
  wheelBeingHeld = true;
  wheelPrevAngle = angleOf(data.position);
}

void StearingWheel::DragEvent(const eng::PointerEventData& data) {
  const float angle = angleOf(data.position);
  if (eng::Vector2::Distance(data.position, centre_) > 20.0f) {
    // Clockwise is positive on both sides: on the right a move from 80 to 90 adds 10, on the left
    // a move from 90 to 80 also adds 10.
    if (data.position.x > centre_.x)
      wheelAngle += angle - wheelPrevAngle;
    else
      wheelAngle -= angle - wheelPrevAngle;
    publish(wheelAngle / 100.0f);
  }
  wheelAngle = eng::Mathf::Clamp(wheelAngle, -maximumSteeringAngle, maximumSteeringAngle);
  // This is updated near the centre too, so leaving that zone does not add the whole angle crossed
  // inside it in one jump.
  wheelPrevAngle = angle;
}

void StearingWheel::ReleaseEvent(const eng::PointerEventData& data) {
  // The last pointer position counts as a drag before the hold ends, so the unwinding starts from
  // the final angle.
  DragEvent(data);
  wheelBeingHeld = false;
}

void StearingWheel::Update() {
  if (!wheelBeingHeld && !eng::Mathf::Approximately(wheelAngle, 0.0f)) {
    const float step = wheelReleasedSpeed * eng::Time::deltaTime();
    // Stops the return from overshooting: at 200 degrees per second and 0.02 s the step is 4, so
    // an angle of 3 goes to 0 and not to -1.
    if (std::abs(step) > std::abs(wheelAngle)) {
      wheelAngle = 0.0f;
      publish(0.0f);
    } else {
      wheelAngle += wheelAngle > 0.0f ? -step : step;
      publish(wheelAngle / 100.0f);
    }
  }
  if (eng::RectTransform* w = wheel_.get())
    w->transform().setLocalRotation(eng::Quaternion::Euler(0.0f, 0.0f, -wheelAngle));
}
