/*
 * Counts collisions with one named object and, at a set count, shows a message that a routine
 * later hides.
 */
#include "missions/ScriptUnknown.h"

#include "engine/core/Log.h"
#include "engine/physics/Collision.h"

const eng::ClassInfo& ScriptUnknown::StaticClass() {
  static const eng::ClassInfo info("ScriptUnknown", {eng::Op("hideMessage", &ScriptUnknown::hideMessage)},
                                   &eng::Component::StaticClass());
  return info;
}

void ScriptUnknown::OnCollisionEnter(const eng::Collision& collision) {
  if (collision.name() != "Sport Coupe") return;
  if (count <= 2) {
    eng::Log::Write("nothing yet");
  } else if (count == 4) {
    if (eng::GameObject* m = Message.get()) m->SetActive(true);
    StartCoroutine(hideMessage());
  }
  // Raised after the tests, so contacts one to five see 0 to 4.
  ++count;
}

eng::Routine ScriptUnknown::hideMessage() {
  co_await eng::Wait(10.0);
  // Read again after the wait, as the reference may have become empty meanwhile.
  if (eng::GameObject* m = Message.get()) m->SetActive(false);
}
