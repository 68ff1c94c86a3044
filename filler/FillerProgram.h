#pragma once
// The filler operations as statement lists, made once from filler/FillerTable.h,
// and the interpreter that runs them.
//
// Rules of a run:
// - Statements run in order; each sets an absolute value (a component's
//   enabled flag, an object's active flag, the stored int), so running an
//   operation again leaves the same state; only its delayed calls add up.
// - A statement that meets an empty field, or an object without the filler
//   component it looks for, ends the operation there. What ran before keeps
//   its effect (a delayed call stays scheduled); nothing is reported.
// - SCHED asks the engine for a one-time call of "LoadTheScene" on the
//   running component 10 s of scaled time later. No class declares it, so
//   when it comes due the engine logs one line and nothing changes.
#include <string>
#include <vector>

#include "filler/FillerTable.h"

namespace eng {
class Component;
class GameObject;
}  // namespace eng

namespace filler {

enum class Statement : uint8_t { Toggle, SwitchOn, SwitchOff, Schedule, Store };

struct Step {
  Statement statement;
  uint8_t field;   // declaration order of the field it works on; 0: the own object
  uint8_t target;  // toggles: the filler class number
  bool enable;     // toggles
};
using Steps = std::vector<Step>;

// The operation of `pattern` of filler class no. `number`; empty when the
// class has no such operation.
const Steps& OperationSteps(int number, int pattern);
// A host class's `RunHostPattern`.
const Steps& HostSteps(Host host);

// Faults found while the table was read (a run not where it is said to
// stand, a toggle whose value differs from its carrier's, an unknown word);
// empty for a sound table.
const std::vector<std::string>& TableFaults();

// Where a filler operation finds the object of a field by declaration order
// (null for an empty field).
class FieldSource {
 public:
  virtual eng::GameObject* fieldObject(int order) const = 0;

 protected:
  ~FieldSource() = default;
};

// Runs the steps for `self`; fields from `fields`, or all on self's own
// object when it is null (the host operations).
void RunSteps(eng::Component& self, const Steps& steps, const FieldSource* fields);

// The host operation: pattern 10 on the host component's own object.
void RunHostPattern(eng::Component& host, Host which);

}  // namespace filler
