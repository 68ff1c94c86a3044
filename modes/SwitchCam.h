#pragma once
// A race camera trigger; what it does is chosen by its own object's name,
// when the object tagged "Player" enters (anything else is ignored):
// - "ChangeCam1": the camera controller on `MainCam` fixed on `cam1`;
// - "ChangeCam2": the controller following;
// - "LookAtCage": the controller fixed on `CageCam`, and "cagecamoff" 2 s
//   later following again;
// - "SlowDown": the AbsoluteTime on its own object enabled, and
//   "SlowDownoff" 1.5 s later disabling it.
// The controller is enabled each time. The trigger stays armed: every entry
// repeats its switch and starts a new routine. Waits are scaled.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class SwitchCam : public eng::Component {
  ENG_COMPONENT(SwitchCam)
 public:
  // Scene-editor fields.
  eng::Ref<eng::GameObject> MainCam, cam1, CageCam;

  void OnTriggerEnter(eng::Collider& other) override;

  // Routines.
  eng::Routine cagecamoff();
  eng::Routine SlowDownoff();

 private:
  void fixOn(const eng::Ref<eng::GameObject>& point);
  void follow();
};
