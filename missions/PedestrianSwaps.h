#pragma once
// Pedestrian swap pairs: when a collider whose object has the pair's first
// name enters the trigger, the first object goes off and the second on; the
// second name does the reverse; other names do nothing. Class: first and
// second field, first and second name.
// - CivSecurityColliders: Officer1 / Officer2, "Security_officer_Male01" /
//   "Security_officer_Male02".
// - Civilian1Colliders: Civilian1 / Civilian2, "Civilian5" / "Civilian_Male01-2".
// - Civilian3Colliders: Civilian1 / Civilian2, "Civilian_Male03" /
//   "Civilian_Male03-2".
// - Male4Colliders: Male1 / Male2, "Civilian40" / "Civilian4".
// - MotherColliders: Mother1 / Mother2, "Civilian_Mother" / "Civilian_Mother2".
// - SalesmanCollider: Saleman1 / Saleman2, "Model_M_Salesman" /
//   "Model_M_Salesman2".
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class PedestrianSwap : public eng::Component {
 public:
  static const eng::ClassInfo& StaticClass();
  void OnTriggerEnter(eng::Collider& other) override;

 protected:
  PedestrianSwap(std::string_view showSecond, std::string_view showFirst) : showSecond_(showSecond), showFirst_(showFirst) {}
  virtual eng::Ref<eng::GameObject>& first() = 0;
  virtual eng::Ref<eng::GameObject>& second() = 0;

 private:
  std::string_view showSecond_, showFirst_;
};

#define PEDESTRIAN_SWAP(T, A, B, SHOW_B, SHOW_A)                    \
  class T : public PedestrianSwap {                                 \
    ENG_COMPONENT(T)                                                \
   public:                                                          \
    eng::Ref<eng::GameObject> A, B;                                 \
    T() : PedestrianSwap(SHOW_B, SHOW_A) {}                         \
                                                                    \
   protected:                                                       \
    eng::Ref<eng::GameObject>& first() override { return A; }       \
    eng::Ref<eng::GameObject>& second() override { return B; }      \
  };
PEDESTRIAN_SWAP(CivSecurityColliders, Officer1, Officer2, "Security_officer_Male01", "Security_officer_Male02")
PEDESTRIAN_SWAP(Civilian1Colliders, Civilian1, Civilian2, "Civilian5", "Civilian_Male01-2")
PEDESTRIAN_SWAP(Civilian3Colliders, Civilian1, Civilian2, "Civilian_Male03", "Civilian_Male03-2")
PEDESTRIAN_SWAP(Male4Colliders, Male1, Male2, "Civilian40", "Civilian4")
PEDESTRIAN_SWAP(MotherColliders, Mother1, Mother2, "Civilian_Mother", "Civilian_Mother2")
PEDESTRIAN_SWAP(SalesmanCollider, Saleman1, Saleman2, "Model_M_Salesman", "Model_M_Salesman2")
#undef PEDESTRIAN_SWAP
