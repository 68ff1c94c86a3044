#pragma once
// The truck delivery goal and the final parking.
//
// Failsucess (a trigger at the delivery site), per scene: `totalemen`
// counts "Basee" entries (trucks), `drumcount` "Cylinder021" entries
// (drums); the texts show count "/" target. Targets by build index: 3: 0
// and 4; 4: 0 and 10; 5: 1 and 5; 6 and above: 2 and 8; below 3 the drum
// target is 0 and the goals never count. Every entry logs "triger-<name>";
// "Base" is a game over (Dia_GameOver, then the vehicle frozen through the
// vehicle manager). After any entry, each goal whose count reached its
// target stays met; both met: Dia_Success, then the vehicle frozen. The
// mission ends at its first game over or success: no later entry calls the
// hub again.
//
// ParkingScript (a trigger): a collider of `TruckBridge`'s rigid body
// entering stops that body and calls Dia_Success; nothing else sets it off.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class Failsucess : public eng::Component {
  ENG_COMPONENT(Failsucess)
 public:
  // Scene-editor fields.
  eng::Ref<eng::Text> trucktext, drumtext;
  int totaltruck = 0;
  int totaldrum = 0;
  // Run-time state.
  int totalemen = 0;
  int drumcount = 0;
  bool checktruck = false;
  bool checkdrum = false;

  void Start() override;
  void OnTriggerEnter(eng::Collider& other) override;
  bool ended() const { return ended_; }

 private:
  void refresh();
  bool ended_ = false;
};

class ParkingScript : public eng::Component {
  ENG_COMPONENT(ParkingScript)
 public:
  eng::Ref<eng::GameObject> TruckBridge;

  void OnTriggerEnter(eng::Collider& other) override;
};
