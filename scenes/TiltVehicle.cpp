/*
 * Builds the vehicle first, because its PlayerControl is the target of every button added
 * afterwards to the hub's controls and nitro offer. The control in turn gets references to its
 * flame, nitro button and store text, and is returned to the caller.
 */
#include "scenes/TiltVehicle.h"

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "player/PlayerControl.h"
#include "scenes/LevelScaffold.h"
#include "shell/GameDialogs_qx08.h"

namespace scenes {

PlayerControl& BuildTiltVehicle(eng::World& w, GameDialogs_qx08& hub, const eng::Vector3& at, int nitro) {
  eng::GameObject& v = w.CreateObject("NitroVehicle");
  v.transform().setPosition(at);
  auto* body = v.AddComponent<eng::Rigidbody>();
  body->setMass(50.0f);
  body->setDrag(1.0f);
  body->setUseGravity(false);
  body->setConstraints(eng::kFreezeRotation);
  v.AddComponent<eng::BoxCollider>()->setSize({2.0f, 1.0f, 4.0f});
  auto* control = v.AddComponent<PlayerControl>();
  control->forwardForce = 3000.0f;
  control->NitroValue = nitro;
  control->NitroParticals = &w.CreateObject("NitroFlame", &v.transform());
  control->NitroParticals->SetActive(false);

  eng::GameObject* controls = hub.GameControls.get();
  // Handlers are named by string, so spellings such as "MoveUpRelase" must match the names
  // PlayerControl exposes.
  AddHoldButton(w, "Btn_MoveUp", controls, control, "MoveUpPress", "MoveUpRelase");
  AddHoldButton(w, "Btn_MoveDown", controls, control, "MoveDownPress", "MoveDownRelase");
  // The hold button's object also gets a Button component, and that component is what the control
  // keeps in Nitro.
  control->Nitro = AddHoldButton(w, "Btn_Nitro", controls, control, "NitroPress", "NitroRelease")
                       .AddComponent<eng::Button>();
  // Without in-level controls the text is created with no parent.
  eng::GameObject& text = w.CreateObject("NitroText", controls ? &controls->transform() : nullptr);
  control->NitroText = text.AddComponent<eng::Text>();
  // The text starts from the same `nitro` value as NitroValue, so the display and the store agree
  // from the start.
  control->NitroText->text = std::to_string(nitro);
  eng::GameObject* offer = hub.GetMoreNitros.get();
  AddButton(w, "Btn_5stars", offer, control, "_5stars");
  AddButton(w, "Btn_10stars", offer, control, "_10stars");
  AddButton(w, "Btn_15stars", offer, control, "_15stars");
  return *control;
}

}  // namespace scenes
