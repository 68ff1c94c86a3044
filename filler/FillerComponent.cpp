/*
 * Maps field numbers to scene-object handles and builds the class tables of the filler components.
 * RunSteps passes each step's field number to fieldObject; the three overrides differ only in
 * their order tables and share FieldAt. In the class tables, every operation is bound to Run with
 * its pattern number.
 */
#include "filler/FillerComponent.h"

#include <array>
#include <string>
#include <vector>

namespace filler {
namespace {

// Numbers start at 1, so 1 reads order[0]. 0, or a number past Count, gives null, which ends the
// run in RunSteps.
template <class Layout, size_t Count>
eng::GameObject* FieldAt(const Layout& self, const std::array<eng::Ref<eng::GameObject> Layout::*, Count>& order,
                         int at) {
  if (at < 1 || at > static_cast<int>(Count)) return nullptr;
  return (self.*order[static_cast<size_t>(at - 1)]).get();
}

std::string OperationName(int pattern) {
  return pattern == kPanelPattern ? "RunPanelPattern" : "RunPattern" + std::to_string(pattern);
}

}  // namespace

eng::GameObject* FillerFields::fieldObject(int order) const {
  using F = FillerFields;
  // Must keep the declaration order, since steps hold only the number: 4 is switchOffTarget, and a
  // swapped entry would act on another object.
  static constexpr std::array<eng::Ref<eng::GameObject> F::*, kFields> kOrder = {
      &F::switchOnTarget, &F::carrier1, &F::carrier2, &F::switchOffTarget, &F::carrier3,
      &F::idleObject1,    &F::carrier4, &F::carrier5, &F::carrier6,        &F::idleObject2,
      &F::carrier7,       &F::carrier8, &F::carrier9, &F::carrier10};
  return FieldAt(*this, kOrder, order);
}

eng::GameObject* FillerWideFields::fieldObject(int order) const {
  using F = FillerWideFields;
  // The same role has another number here: switchOnTarget is 12, not 1.
  static constexpr std::array<eng::Ref<eng::GameObject> F::*, kFields> kOrder = {
      &F::spareObject1,    &F::spareObject2, &F::spareObject3, &F::spareObject4, &F::spareObject5, &F::spareObject6,
      &F::spareObject7,    &F::carrier2,     &F::spareObject8, &F::carrier1,     &F::spareObject9, &F::switchOnTarget,
      &F::switchOffTarget, &F::carrier3,     &F::idleObject1,  &F::carrier4,     &F::carrier5,     &F::carrier6,
      &F::idleObject2,     &F::carrier7,     &F::carrier8,     &F::carrier9,     &F::carrier10};
  return FieldAt(*this, kOrder, order);
}

eng::GameObject* FillerPanelFields::fieldObject(int order) const {
  using F = FillerPanelFields;
  // carrier2 at 8, carrier1 at 10 and fields 12 to 23 stand as in the wide layout, so one wide
  // number per role serves both.
  static constexpr std::array<eng::Ref<eng::GameObject> F::*, kFields> kOrder = {
      &F::panelShowTarget, &F::Instruction_Panel, &F::panelCarrier1,   &F::panelCarrier2, &F::spareObject1,
      &F::spareObject2,    &F::spareObject3,      &F::carrier2,        &F::panelCarrier3, &F::carrier1,
      &F::panelCarrier4,   &F::switchOnTarget,    &F::switchOffTarget, &F::carrier3,      &F::idleObject1,
      &F::carrier4,        &F::carrier5,          &F::carrier6,        &F::idleObject2,   &F::carrier7,
      &F::carrier8,        &F::carrier9,          &F::carrier10};
  return FieldAt(*this, kOrder, order);
}

// `number` is not checked and must be 1 to kClassCount.
const eng::ClassInfo& FillerComponent::ClassInfoOf(int number) {
  // Built for all classes on the first call and not changed later, so returned references stay
  // valid.
  static const std::vector<eng::ClassInfo> infos = [] {
    std::vector<eng::ClassInfo> all;
    all.reserve(kClassCount);
    for (const ClassShape& shape : kClasses) {
      std::vector<eng::Member> operations;
      // Each operation captures its own p. The static_cast is unchecked, so an operation must only
      // be run on a FillerComponent.
      for (int p = 0; p <= kLastPattern; ++p)
        if (HasPattern(shape, p))
          operations.push_back({OperationName(p),
                                false,
                                [p](eng::Component& c, const eng::Value&) { static_cast<FillerComponent&>(c).Run(p); },
                                {}});
      all.emplace_back(std::string(shape.name), std::move(operations), &eng::Component::StaticClass());
    }
    return all;
  }();
  return infos[static_cast<size_t>(number - 1)];
}

}  // namespace filler
