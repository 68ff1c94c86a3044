#pragma once
// Collision counter. On each contact with the object named "Sport Coupe",
// by `count` before it is raised: 0 or below, 1 and 2 log "nothing yet"; 4
// shows `Message` and hides it 10 s later; 3 and above 4 do nothing. Then
// `count` goes up, so the message shows on the fifth such contact only.
// Other contacts are not counted; `count` is never reset.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class ScriptUnknown : public eng::Component {
  ENG_COMPONENT(ScriptUnknown)
 public:
  eng::Ref<eng::GameObject> Message;
  int count = 0;

  void OnCollisionEnter(const eng::Collision& collision) override;

 private:
  eng::Routine hideMessage();
};
