/*
 * Ties joystick events to the player object between OnEnable and OnDisable. Start finds the
 * player, and the two handlers test for it because events may arrive without one.
 */
#include "player/JoystickEvent.h"

#include "engine/anim/Animation.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Joystick.h"

ENG_NO_OPERATIONS(JoystickEvent, eng::Component)

void JoystickEvent::Start() { Player = eng::GameObject::FindWithTag("Player"); }

void JoystickEvent::OnEnable() {
  auto& events = eng::World::Get().System<eng::JoystickEvents>();
  // The callbacks capture this, so the ids must be kept and released before the component goes
  // away.
  moveId_ = events.Subscribe(eng::JoystickEventKind::Move, [this](const eng::JoystickMove& m) { moved(m); });
  endId_ = events.Subscribe(eng::JoystickEventKind::MoveEnd, [this](const eng::JoystickMove& m) { moveEnded(m); });
}

void JoystickEvent::OnDisable() { unsubscribe(); }
void JoystickEvent::OnDestroy() { unsubscribe(); }

void JoystickEvent::unsubscribe() {
  // May run twice, from OnDisable and then OnDestroy; zeroed ids make the second call do nothing.
  // The world can already be gone at that point.
  eng::World* world = eng::World::Current();
  if (world && (moveId_ || endId_)) {
    auto& events = world->System<eng::JoystickEvents>();
    events.Unsubscribe(moveId_);
    events.Unsubscribe(endId_);
  }
  moveId_ = endId_ = 0;
}

void JoystickEvent::moved(const eng::JoystickMove& move) {
  if (move.joystickName != "RightJoy" || !Player) return;
  eng::Transform& t = Player->transform();
  eng::Vector3 p = t.localPosition();
  if (p.y < maxlowlevel) p.y = maxlowlevel;
  // The ceiling is applied last and wins if the limits cross: with floor 5 and ceiling 3, a height
  // of 4 becomes 5, then 3.
  if (p.y > maxHeight) p.y = maxHeight;
  t.setLocalPosition(p);
}

void JoystickEvent::moveEnded(const eng::JoystickMove& move) {
  if (move.joystickName != "LeftJoy" || !Player) return;
  if (auto* clips = Player->GetComponent<eng::Animation>()) clips->Stop();
}
