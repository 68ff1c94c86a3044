/*
 * Passes input, telemetry and camera from one vehicle to another. Switches run through
 * SelectVehicle, which disables the old vehicle before enabling the new one; both steps meet in
 * setupComponents, where SetUp picks between the vehicle's own component and the shared one on
 * this object. OnEnable has to cache the shared components before Start makes its selection.
 * Freezing is separate: it works on ourvehicles at defaultVehicle, which switching leaves
 * unchanged.
 */
#include "player/VehicleManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/MissingReference.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/vehicle/VehicleDamage.h"
#include "engine/vehicle/VehicleViewConfig.h"

const eng::ClassInfo& VehicleManager::StaticClass() {
  static const eng::ClassInfo info("VehicleManager",
                                   {
                                       eng::Op("selectoffvehicle", &VehicleManager::selectoffvehicle),
                                       eng::Op("selectonvehicle", &VehicleManager::selectonvehicle),
                                       eng::Op("getnextvechicle", &VehicleManager::getnextvechicle),
                                       eng::Op("getprevechicle", &VehicleManager::getprevechicle),
                                   },
                                   &eng::Component::StaticClass());
  return info;
}

void VehicleManager::OnEnable() {
  // Only the active mode's component is cached; setupComponents branches on the same playmode, so
  // the other reference is not consulted there.
  if (playmode == PlayMode::input)
    commonKeyboard_ = GetComponent<eng::VehicleKeyboardInput>();
  else
    commonTouch_ = GetComponent<Vechiclemmobileinputs>();
  commonTelemetry_ = GetComponent<eng::VehicleTelemetry>();
}

void VehicleManager::Start() {
  defaultVehicle = eng::PlayerPrefs::GetInt("SelectedPlayer", 0);
  if (playmode == PlayMode::input) {
    if (auto* touch = GetComponent<Vechiclemmobileinputs>()) touch->setEnabled(false);
  } else if (auto* keys = GetComponent<eng::VehicleKeyboardInput>()) {
    keys->setEnabled(false);
  }
  // On a first selection currentVehicle_ is null and SelectVehicle disables nothing, so this pass
  // puts the whole list into the off state beforehand.
  for (auto& v : vehicles)
    if (v) disableVehicle(*v);
  for (size_t i = 0; i < ourvehicles.size(); ++i)
    if (static_cast<int>(i) != defaultVehicle && ourvehicles[i]) ourvehicles[i]->SetActive(false);
  SelectVehicle(defaultVehicle);
}

void VehicleManager::Update() {
  if (eng::Input::GetKeyDown(previousVehicleKey)) SelectPreviousVehicle();
  if (eng::Input::GetKeyDown(nextVehicleKey) || eng::Input::GetKeyDown(alternateNextVehicleKey)) SelectNextVehicle();
}

void VehicleManager::SelectVehicle(int index) {
  // The size is cast to int to keep the comparison signed; unsigned, -1 would become huge and be
  // refused. With 3 vehicles, 3 returns here, while -1 goes on and clears the selection.
  if (index >= static_cast<int>(vehicles.size())) return;
  // Disabling comes first because it sets a shared component's target to null; done after
  // enableVehicle it would wipe the new vehicle's link.
  if (eng::VehicleController* cur = currentVehicle_.get()) disableVehicle(*cur);
  currentVehicle_ = nullptr;
  if (index >= 0) {
    currentVehicle_ = vehicles[static_cast<size_t>(index)];
    if (eng::VehicleController* v = currentVehicle_.get()) enableVehicle(*v);
  }
  // The index is stored even when its entry is null, so next and previous can step past an empty
  // slot.
  current_ = index;
}

void VehicleManager::SelectNextVehicle() {
  const int n = static_cast<int>(vehicles.size());
  // With 3 vehicles, 2 wraps to 0 and -1 (nothing selected) also leads to 0. An empty list clears
  // the selection.
  SelectVehicle(n == 0 ? -1 : (current_ + 1 >= n ? 0 : current_ + 1));
}

void VehicleManager::SelectPreviousVehicle() {
  const int n = static_cast<int>(vehicles.size());
  if (n == 0) return;
  // With 3 vehicles, both 0 and -1 lead to 2.
  SelectVehicle(current_ - 1 < 0 ? n - 1 : current_ - 1);
}

namespace {

// One kind of component: the vehicle's own and the manager's common one.
template <class C>
void SetUp(C* own, C* common, eng::VehicleController& v, bool on, bool override) {
  // The vehicle's own component wins, and the shared one goes off whether the vehicle is being
  // enabled or disabled.
  if (own && common && !override) {
    own->setEnabled(on);
    common->setEnabled(false);
    return;
  }
  // With no shared component the override flag has no effect.
  if (own && !common) {
    own->setEnabled(on);
    return;
  }
  // The shared component takes over, also when the vehicle has none of its own. On disabling it
  // stays enabled and only loses its target.
  if (own) own->setEnabled(false);
  if (common) {
    common->setEnabled(true);
    common->target = on ? &v : nullptr;
  }
}

}  // namespace

void VehicleManager::setupComponents(eng::VehicleController& v, bool on) {
  if (playmode == PlayMode::input)
    SetUp(v.GetComponent<eng::VehicleKeyboardInput>(), commonKeyboard_.get(), v, on, overrideVehicleComponents);
  else
    SetUp(v.GetComponent<Vechiclemmobileinputs>(), commonTouch_.get(), v, on, overrideVehicleComponents);
  SetUp(v.GetComponent<eng::VehicleTelemetry>(), commonTelemetry_.get(), v, on, overrideVehicleComponents);
  if (auto* damage = v.GetComponent<eng::VehicleDamage>()) damage->enableRepairKey = on;
}

void VehicleManager::enableVehicle(eng::VehicleController& v) {
  setupComponents(v, true);
  eng::VehicleCamera* cam = cameraController.get();
  if (!cam) return;
  if (auto* view = v.GetComponent<eng::VehicleViewConfig>()) {
    cam->target = view->lookAtPoint ? view->lookAtPoint.get() : &v.transform();
    cam->fixedTarget = view->driverViewPoint;
    cam->followDistance = view->viewDistance;
    cam->followHeight = view->viewHeight;
    cam->followRotationDamping = view->viewDamping;
    cam->orbitDistance = view->viewDistance;
    cam->orbitMinDistance = view->viewMinDistance;
    cam->orbitMinVerticalAngle = view->viewMinHeight;
  } else {
    cam->target = &v.transform();
  }
  cam->ResetSmoothing();
}

void VehicleManager::disableVehicle(eng::VehicleController& v) {
  setupComponents(v, false);
  // The controller would otherwise keep the last values its input wrote.
  v.throttleInput = 0.0f;
  v.brakeInput = 1.0f;
}

void VehicleManager::setFrozen(bool frozen) {
  // The index is defaultVehicle, not current_, so after a switch this still addresses the vehicle
  // taken from the preference.
  if (defaultVehicle < 0 || defaultVehicle >= static_cast<int>(ourvehicles.size())) return;
  eng::GameObject& car = *ourvehicles[static_cast<size_t>(defaultVehicle)];
  eng::Require(car.GetComponent<eng::Rigidbody>(), "the selected vehicle has no rigid body").setIsKinematic(frozen);
}

void VehicleManager::selectoffvehicle() { setFrozen(true); }
void VehicleManager::selectonvehicle() { setFrozen(false); }
