#pragma once
// Zone car pools: a zone shows only the cars of its own slots once the
// player enters it. Every zone of a scene holds the same five pools `Car1`
// to `Car5` (8, 14, 6, 9 and 18 slots, 55 cars); each zone owns a fixed set
// of slots (CarZone::kSlots, every slot in exactly one zone).
// When a collider enters the zone: CarActivation and CarActivation8 log
// "Name:<name>" and "tag:<tag>"; unless the collider's object is tagged
// "Player", nothing more. Then "playerrrrrrrrrrr" is logged, every pool car
// is switched off in pool and slot order (each `Car1` slot logging "inn the
// loop") and the zone's own slots switched on. Each switch stands on its own:
// a missing car or a slot past a pool's end is skipped.
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class CarZone : public eng::Component {
 public:
  static const eng::ClassInfo& StaticClass();
  struct Slot {
    int pool;  // 0..4 for Car1..Car5
    int index;
  };
  static constexpr std::array<int, 5> kPoolSizes{8, 14, 6, 9, 18};

  // Scene-editor fields.
  std::vector<eng::Ref<eng::GameObject>> Car1, Car2, Car3, Car4, Car5;

  void OnTriggerEnter(eng::Collider& other) override;
  // The slots zone `zone` (1 for CarActivation, 2..11) shows.
  static std::vector<Slot> SlotsOf(int zone);
  std::array<std::vector<eng::Ref<eng::GameObject>>*, 5> pools() { return {&Car1, &Car2, &Car3, &Car4, &Car5}; }

 protected:
  explicit CarZone(int zone);

 private:
  int zone_;
};

#define CAR_ZONE(T, N)                 \
  class T : public CarZone {           \
    ENG_COMPONENT(T)                   \
   public:                             \
    T() : CarZone(N) {}                \
  };
CAR_ZONE(CarActivation, 1)
CAR_ZONE(CarActivation2, 2)
CAR_ZONE(CarActivation3, 3)
CAR_ZONE(CarActivation4, 4)
CAR_ZONE(CarActivation5, 5)
CAR_ZONE(CarActivation6, 6)
CAR_ZONE(CarActivation7, 7)
CAR_ZONE(CarActivation8, 8)
CAR_ZONE(CarActivation9, 9)
CAR_ZONE(CarActivation10, 10)
CAR_ZONE(CarActivation11, 11)
#undef CAR_ZONE
