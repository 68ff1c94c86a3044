#pragma once
// Object rings: trigger volumes in which the arrival of one named object
// hands over to the next object of the ring. Each class holds its ring's
// objects as fields, in ring order, and one entering name per object: when
// a collider whose object has entry k's name enters, object k+1 is switched
// on and object k off (the last entry wraps to the first object). Other
// names do nothing. Rings (names, then objects):
// - car3Colliders: "Car3", "Car3-1" .. "Car3-12"; Car1 .. Car13.
// - Car1Colliders: "Car3", "Car3-1" .. "Car3-3"; Car1 .. Car4. It also moves
//   the object it switches off along that object's own axes (kCar1Moves).
// - Car2Colliders: "Car2", "Car2-1" .. "Car2-3"; Car1 .. Car4.
// - Car4Colliders: "Car4", "Car4-2" .. "Car4-4"; Car5Colliders: "Car5",
//   "Car5-2" .. "Car5-4" (no "-1" entry); Car1 .. Car4.
// - Colliders4Prefab: six independent rings "Car4.<r>", "Car4.<r>-1" .. for
//   r = 2 .. 7 on Car<r>1 .. (four objects each, five for 4.6 and 4.7).
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

using RingObject = eng::Ref<eng::GameObject>;

class car3Colliders : public eng::Component {
  ENG_COMPONENT(car3Colliders)
 public:
  RingObject Car1, Car2, Car3, Car4, Car5, Car6, Car7, Car8, Car9, Car10, Car11, Car12, Car13;
  void OnTriggerEnter(eng::Collider& other) override;
};

// The rings of four objects Car1 .. Car4 (entry names `base`, then
// `base`-<first> ..), moving the object switched off by `moves` when given.
class FourCarRing : public eng::Component {
 public:
  static const eng::ClassInfo& StaticClass();
  RingObject Car1, Car2, Car3, Car4;
  void OnTriggerEnter(eng::Collider& other) override;

 protected:
  FourCarRing(const char* base, int first, const eng::Vector3* moves = nullptr)
      : base_(base), first_(first), moves_(moves) {}

 private:
  const char* base_;
  int first_;
  const eng::Vector3* moves_;
};

class Car1Colliders : public FourCarRing {
  ENG_COMPONENT(Car1Colliders)
 public:
  static constexpr eng::Vector3 kCar1Moves[4] = {{-11.7674f, -0.8826559f, -27.52112f},
                                                 {3.9f, -0.8826559f, 113.4f},
                                                 {128.3f, -0.8826559f, 101.2f},
                                                 {115.3f, -0.8826559f, -39.7f}};
  Car1Colliders() : FourCarRing("Car3", 1, kCar1Moves) {}
};

#define FOUR_CAR_RING(T, BASE, FIRST)      \
  class T : public FourCarRing {           \
    ENG_COMPONENT(T)                       \
   public:                                 \
    T() : FourCarRing(BASE, FIRST) {}      \
  };
FOUR_CAR_RING(Car2Colliders, "Car2", 1)
FOUR_CAR_RING(Car4Colliders, "Car4", 2)
FOUR_CAR_RING(Car5Colliders, "Car5", 2)
#undef FOUR_CAR_RING

class Colliders4Prefab : public eng::Component {
  ENG_COMPONENT(Colliders4Prefab)
 public:
  RingObject Car421, Car422, Car423, Car424;
  RingObject Car431, Car432, Car433, Car434;
  RingObject Car441, Car442, Car443, Car444;
  RingObject Car451, Car452, Car453, Car454;
  RingObject Car461, Car462, Car463, Car464, Car465;
  RingObject Car471, Car472, Car473, Car474, Car475;
  void OnTriggerEnter(eng::Collider& other) override;
};
