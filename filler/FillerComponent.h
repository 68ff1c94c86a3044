#pragma once
// Base of the fifty filler classes (filler/ScriptFile.h) and their three
// field layouts. A filler component's fields are scene-object handles filled
// in the scene; its operations run the statement lists of
// filler/FillerProgram.h on them. Nothing in play calls an operation.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "filler/FillerProgram.h"

namespace filler {

class FillerComponent : public eng::Component, public FieldSource {
 public:
  // The class number, 1 to 50.
  virtual int number() const = 0;

 protected:
  // Runs this class's operation of `pattern`.
  void Run(int pattern) { RunSteps(*this, OperationSteps(number(), pattern), this); }
  // The class table of no. `number`: its name and its operations in
  // pattern order, each bound to Run.
  static const eng::ClassInfo& ClassInfoOf(int number);
};

// The fourteen fields of 48 classes, in declaration order.
class FillerFields : public FillerComponent {
 public:
  static constexpr int kFields = 14;
  eng::Ref<eng::GameObject> switchOnTarget, carrier1, carrier2, switchOffTarget, carrier3, idleObject1, carrier4,
      carrier5, carrier6, idleObject2, carrier7, carrier8, carrier9, carrier10;

  eng::GameObject* fieldObject(int order) const override;
};

// The 23 fields of no. 2: the fourteen roles on fields 8, 10 and 12 to 23;
// the spare fields are never read.
class FillerWideFields : public FillerComponent {
 public:
  static constexpr int kFields = 23;
  eng::Ref<eng::GameObject> spareObject1, spareObject2, spareObject3, spareObject4, spareObject5, spareObject6,
      spareObject7, carrier2, spareObject8, carrier1, spareObject9, switchOnTarget, switchOffTarget, carrier3,
      idleObject1, carrier4, carrier5, carrier6, idleObject2, carrier7, carrier8, carrier9, carrier10;

  eng::GameObject* fieldObject(int order) const override;
};

// The 23 fields of no. 3: the roles placed as in no. 2; the panel operation
// uses fields 1 to 4, 9 and 11 besides carrier2 and carrier1; the spare
// fields are never read.
class FillerPanelFields : public FillerComponent {
 public:
  static constexpr int kFields = 23;
  eng::Ref<eng::GameObject> panelShowTarget, Instruction_Panel, panelCarrier1, panelCarrier2, spareObject1,
      spareObject2, spareObject3, carrier2, panelCarrier3, carrier1, panelCarrier4, switchOnTarget, switchOffTarget,
      carrier3, idleObject1, carrier4, carrier5, carrier6, idleObject2, carrier7, carrier8, carrier9, carrier10;

  eng::GameObject* fieldObject(int order) const override;
};

}  // namespace filler
