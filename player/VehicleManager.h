#pragma once
// The scene's vehicle manager, on the object tagged "VManager".
// Start: defaultVehicle := preference "SelectedPlayer" (0 when absent); the
// input component of the other play mode on this object is switched off;
// every vehicle is disabled (throttle 0, brake 1), every entry of
// ourvehicles but the one at defaultVehicle deactivated (all of them when
// there is none there), and vehicle defaultVehicle selected.
// Select i: an index not below the number of vehicles changes nothing;
// otherwise the current vehicle is disabled and i (when >= 0) enabled: its
// input and telemetry components set up (the common ones on this object
// take over with overrideVehicleComponents) and the camera pointed at it.
// PageUp selects the previous vehicle, PageDown or Tab the next (wrapping).
// selectoffvehicle / selectonvehicle freeze and free the body of
// ourvehicles[defaultVehicle]; without that entry they do nothing.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/vehicle/VehicleCamera.h"
#include "engine/vehicle/VehicleController.h"
#include "engine/vehicle/VehicleKeyboardInput.h"
#include "engine/vehicle/VehicleTelemetry.h"
#include "player/Vechiclemmobileinputs.h"

class VehicleManager : public eng::Component {
  ENG_COMPONENT(VehicleManager)
 public:
  enum class PlayMode { input, touch };

  std::vector<eng::Ref<eng::VehicleController>> vehicles;
  std::vector<eng::Ref<eng::GameObject>> ourvehicles;
  int defaultVehicle = 0;
  PlayMode playmode = PlayMode::touch;
  std::string previousVehicleKey = "PageUp";
  std::string nextVehicleKey = "PageDown";
  std::string alternateNextVehicleKey = "Tab";
  eng::Ref<eng::VehicleCamera> cameraController;
  bool overrideVehicleComponents = true;

  void OnEnable() override;
  void Start() override;
  void Update() override;

  void SelectVehicle(int index);
  void SelectNextVehicle();
  void SelectPreviousVehicle();
  void getnextvechicle() { SelectNextVehicle(); }
  void getprevechicle() { SelectPreviousVehicle(); }

  // The rigid body of the selected vehicle becomes kinematic (frozen in place).
  void selectoffvehicle();
  // That rigid body becomes non-kinematic again.
  void selectonvehicle();

  int currentIndex() const { return current_; }
  eng::VehicleController* currentVehicle() const { return currentVehicle_.get(); }

 private:
  void enableVehicle(eng::VehicleController& v);
  void disableVehicle(eng::VehicleController& v);
  void setupComponents(eng::VehicleController& v, bool on);
  void setFrozen(bool frozen);

  int current_ = -1;
  eng::Ref<eng::VehicleController> currentVehicle_;
  eng::Ref<eng::VehicleKeyboardInput> commonKeyboard_;
  eng::Ref<Vechiclemmobileinputs> commonTouch_;
  eng::Ref<eng::VehicleTelemetry> commonTelemetry_;
};
