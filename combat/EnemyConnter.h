#pragma once
// The laser level's objective: destroy every target. Every frame it counts
// the active objects tagged "Enemy" and logs "Enemies Count<n>" and then
// "<n>". The first frame the count is 0 it switches off the audio source of
// the "Player", sets `win` and, 2 s of game time later, calls Dia_Success of
// the hub on "Main Camera"; this happens once. A scene that starts with no
// target succeeds 2 s after its start.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class EnemyConnter : public eng::Component {
  ENG_COMPONENT(EnemyConnter)
 public:
  // Run-time state.
  bool win = false;

  void Update() override;

 private:
  eng::Routine success();
};
