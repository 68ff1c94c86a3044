/*
 * Sends pointer events straight to the EventTrigger of a named object. Down and DragBegin both go
 * through press, which finds the trigger, picks the starting position and sends the pointer down;
 * later events go through send. Held objects are kept by name in held_, while the one drag has its
 * own slot, drag_, apart from that list.
 */
#include "app/UiPointer.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"

namespace app {

std::string UiPointer::press(const std::string& objectName, Pointer& out) {
  eng::GameObject* object = world_.Find(objectName);
  if (!object) return "no active object named " + objectName;
  eng::EventTrigger* trigger = object->GetComponent<eng::EventTrigger>();
  if (!trigger) return objectName + " has no pointer-event trigger";
  const auto& s = world_.platform().settings;
  eng::Vector2 position{s.screenWidth * 0.5f, s.screenHeight * 0.5f};
  if (auto* rect = object->GetComponent<eng::RectTransform>()) position = rect->screenRect().center();
  out = {objectName, trigger, position};
  if (!trigger->SendPointerDown({position, {}, 0})) return objectName + " does not take pointer events";
  return {};
}

void UiPointer::send(Pointer& p, eng::EventTriggerType type, eng::Vector2 delta) {
  p.position = p.position + delta;
  // The Ref gives null once the trigger is gone, and the event is then dropped.
  if (eng::EventTrigger* t = p.trigger.get()) t->Send(type, {p.position, delta, 0});
}

std::string UiPointer::Down(const std::string& objectName) {
  auto same = [&](const Pointer& p) { return p.name == objectName; };
  if (std::any_of(held_.begin(), held_.end(), same)) return objectName + " is already held";
  // Filled as a local, so a refused press leaves nothing in held_.
  Pointer p;
  if (std::string why = press(objectName, p); !why.empty()) return why;
  held_.push_back(std::move(p));
  return {};
}

std::string UiPointer::Up(const std::string& objectName) {
  auto it = std::find_if(held_.begin(), held_.end(), [&](const Pointer& p) { return p.name == objectName; });
  if (it == held_.end()) return objectName + " is not held";
  // Taken out of held_ first, so the list is already up to date when the trigger's handlers run.
  Pointer p = std::move(*it);
  held_.erase(it);
  send(p, eng::EventTriggerType::PointerUp);
  return {};
}

std::string UiPointer::DragBegin(const std::string& objectName, eng::Vector2 delta, int steps) {
  if (std::string why = press(objectName, drag_); !why.empty()) return why;
  // A delta of 100 in 4 steps moves 25 a step; a count below 1 is taken as 1, which avoids
  // dividing by zero.
  dragStep_ = delta / static_cast<float>(std::max(steps, 1));
  return {};
}

void UiPointer::DragStep() { send(drag_, eng::EventTriggerType::Drag, dragStep_); }

void UiPointer::DragEnd() {
  send(drag_, eng::EventTriggerType::PointerUp);
  drag_ = {};
}

}  // namespace app
