/*
 * Hides the hub's controls at scene start and brings them back when a numbered salesman arrives,
 * removing the matching civilian on the way. The hub is looked up afresh for each use, and a
 * missing one skips that step.
 */
#include "missions/CivilianOnHit.h"

#include "combat/EnemySwitches.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "shell/GameDialogs_qx08.h"

ENG_NO_OPERATIONS(CivilianOnHit, eng::Component)

namespace {
GameDialogs_qx08* Hub() {
  eng::GameObject* cam = eng::GameObject::FindWithTag("MainCamera");
  return cam ? cam->GetComponent<GameDialogs_qx08>() : nullptr;
}
}  // namespace

void CivilianOnHit::Start() {
  if (GameDialogs_qx08* hub = Hub()) hub->ClearUI();
}

void CivilianOnHit::OnTriggerEnter(eng::Collider& other) {
  eng::Log::Write("Salesman trigger " + name() + " entered by " + other.name());
  const int n = Numbered(other.name(), "Model_M_Salesman", "");
  // The number is 1-based and 0 means another name: "Model_M_Salesman3" gives 3, which picks index
  // 2, `civilian3`.
  if (!n) return;
  if (n == 1) SwitchObject(Enterbutton.get(), false);
  eng::Ref<eng::GameObject>* civilians[] = {&civilian1, &civilian2, &civilian3, &civilian4};
  SwitchObject(civilians[n - 1]->get(), false);
  if (GameDialogs_qx08* hub = Hub()) hub->ShowUI();
}
