#pragma once
// Salesmen: from scene start the hub's in-level controls are hidden
// (`ClearUI` of the hub on "MainCamera"; no hub is ignored) until a salesman
// reaches this trigger: "Model_M_Salesman1" hides `Enterbutton` and
// `civilian1`, "Model_M_Salesman2" to "..4" hide `civilian2` to `civilian4`;
// each then calls the hub's `ShowUI`. Entries are logged.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class CivilianOnHit : public eng::Component {
  ENG_COMPONENT(CivilianOnHit)
 public:
  eng::Ref<eng::GameObject> civilian1, civilian2, civilian3, civilian4;
  eng::Ref<eng::GameObject> Enterbutton;

  void Start() override;
  void OnTriggerEnter(eng::Collider& other) override;
};
