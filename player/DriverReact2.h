#pragma once
// A car's door trigger; what it does depends on its own object name.
// When the robot (tag "Player" or "char_shadow_child") enters it, the
// robot's walk stops and "Player Trigger" is logged; then:
// - "Car1_fire_target", "Car1_fight_target", "Car1_Axeman_target",
//   "Car1_Stickman_target": the driver is pulled out (held item shown for the
//   axe and stick), stands up 2 s later (gun) or 2.5 s later (the others),
//   attacks 3 s after standing up and the trigger hides 4 s after that; the
//   player takes the car 4 s after the stand-up;
// - "Car1_Empty_target": the player takes the empty car 2 s later and the
//   trigger hides.
// Taking the car hides and pins the robot, points the car camera and slot 0
// of the manager's lists (appended to when empty) at it, frees and switches
// on the car (and its own touch input, if it has one) and shows the driving
// panel with Exit. One sequence runs at a time: an entry while one runs only
// stops the walk. Deactivating the trigger drops its pending steps.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

class DriverReact2 : public eng::Component {
  ENG_COMPONENT(DriverReact2)
 public:
  eng::Ref<eng::GameObject> driver1, cracter1, cracter2, shotspawn, playercar, Car2;
  eng::Ref<eng::Transform> Car, car_COM, CarShotCenter;
  eng::Ref<eng::GameObject> charshadow, Robot, Robotpanel, CarPanel, MainCAm, HitMapicon, Axe, Axecollider;
  eng::Ref<eng::GameObject> EneterButton, ExitButton;

  void OnTriggerEnter(eng::Collider& other) override;
  void OnDisable() override { running_ = false; }

  eng::Routine standupdriver();
  eng::Routine standupdriver_fighter();
  eng::Routine standupdriver_Axeman();
  eng::Routine startfire();
  eng::Routine startFight();
  eng::Routine startfight_axeman();
  eng::Routine Thisgameobjectfalse();
  eng::Routine Drivecar();
  eng::Routine DriveEmptycar();
  eng::Routine usegaravitynull();

 private:
  enum class Kind { None, Gun, Fist, Axe, Empty };
  Kind kind() const;
  eng::Routine standUp(double wait, Kind k);
  void takeCar();
  bool running_ = false;
};
