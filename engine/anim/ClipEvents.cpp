/*
 * Puts a clip's events in the time order that ForEachPassedEvent scans, and delivers one passed
 * event to the components of the owner object.
 */
#include "engine/anim/ClipEvents.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace eng {

void SortClipEvents(std::vector<AnimationEvent>& events) {
  std::stable_sort(events.begin(), events.end(),
                   [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
}

void SendClipEvent(GameObject& owner, std::string_view clipName, const AnimationEvent& event) {
  bool heard = false;
  // A destroyed component does not count as a receiver, so an event that only it declares is
  // logged instead of sent.
  for (const auto& c : owner.components())
    if (!c->destroyed() && c->classInfo().Find(event.functionName)) heard = true;
  if (heard) {
    owner.SendMessage(event.functionName, event.argument);
    return;
  }
  Log::Write(owner.name() + ": event " + event.functionName + " of clip " + std::string(clipName) +
             " has no receiver");
}

}  // namespace eng
