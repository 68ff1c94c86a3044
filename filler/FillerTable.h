#pragma once
// The one table the filler family is made from: the statement patterns, the
// field roles (which field carries which target class), the shape of each of
// the fifty classes, the runs that some operations leave out of their
// pattern, the two operations worded otherwise, and the host operations.
// filler/FillerProgram.h turns it into statement lists; nothing else reads it.
//
// A statement list is written as words separated by single spaces:
// - `N+` / `N-`: enable / disable the component of filler class no. N found
//   on the object of the field that carries no. N;
// - ON / OFF: switch the object of `switchOnTarget` on / of `switchOffTarget` off;
// - SCHED: a one-time delayed call of "LoadTheScene" on the running component,
//   kScheduleDelay seconds later (no class has a method of that name);
// - STORE: the int 1 under the preference key kStoreKey.
#include <array>
#include <cstdint>
#include <string_view>

namespace filler {

inline constexpr int kClassCount = 50;
inline constexpr int kPanelPattern = 0;  // the panel pattern's number in kPatterns
inline constexpr int kLastPattern = 10;
inline constexpr std::string_view kScheduledMethod = "LoadTheScene";
inline constexpr double kScheduleDelay = 10.0;
inline constexpr std::string_view kStoreKey = "Instruction";
inline constexpr int kStoreValue = 1;

// The patterns by number; 0 is the panel pattern of no. 3.
inline constexpr std::array<std::string_view, kLastPattern + 1> kPatterns = {
    "ON SCHED OFF STORE 10- 11- 12- 15- 16- 17- 18- 19-",
    "31+ 34- 39- 38+ ON SCHED OFF STORE 36- 35+ 32+ 31+ 34- 39- 38+ 37- 33- 30-",
    "ON SCHED OFF STORE 41- 42+ 43- 44- 45+ 46- 47- 48+ 49+ 50-",
    "ON SCHED OFF STORE 36- 35+ 32+ 31+ 34- 39- 38+ 37- 33- 30-",
    "ON SCHED OFF STORE 27+ 28- 29- 30- 21- 22+ 23+ 24+ 25- 26-",
    "ON SCHED OFF STORE 27+ 28- 29- 30- 21- 22+ 23+ 24+ 25- 26-",
    "ON SCHED OFF STORE 27+ 28- 29- 30- 21- 22+ 23+ 24+ 25- 26- 30- 21- 22+",
    "27+ 28- 29- 30- 21- 22+ 23+ 24+ 25- 26- 30- 21- 22+ ON SCHED OFF STORE",
    "21- 22+ 23+ 24+ 25- 26- 30- 21- 22+ ON SCHED OFF STORE 27+ 28- 29- 30-",
    "OFF STORE 27+ 28- 29- 21- 22+ 23+ 24+ 25- 26- 30- 21- 22+ ON SCHED OFF STORE 27+ 28- 29- 30-",
    "29- 21- 22+ 23+ 24+ 25- OFF STORE 27+ 28- 29- 21- 22+ 23+ 24+ 25- 26- 30- 21- 22+ ON SCHED OFF STORE 27+ 28- 29- "
    "30-",
};

// The roles of the fourteen fields every class has, in the declaration order
// of the 14-field classes. A carrier serves one target class of each of the
// groups A, B and C and always applies the same value to it. `wideField` is
// the role's declaration order in the two 23-field classes.
enum class Role : uint8_t { SwitchOn, SwitchOff, Carrier, Idle };
struct FieldRole {
  std::string_view field;
  Role role;
  std::array<int, 3> targets;  // groups A, B, C (carriers only)
  bool enable;                 // the value a carrier applies
  int wideField;
};
inline constexpr std::array<FieldRole, 14> kFieldRoles = {{
    {"switchOnTarget", Role::SwitchOn, {}, true, 12},
    {"carrier1", Role::Carrier, {23, 32, 48}, true, 10},
    {"carrier2", Role::Carrier, {30, 30, 50}, false, 8},
    {"switchOffTarget", Role::SwitchOff, {}, false, 13},
    {"carrier3", Role::Carrier, {26, 39, 41}, false, 14},
    {"idleObject1", Role::Idle, {}, false, 15},
    {"carrier4", Role::Carrier, {27, 38, 42}, true, 16},
    {"carrier5", Role::Carrier, {28, 37, 43}, false, 17},
    {"carrier6", Role::Carrier, {21, 36, 44}, false, 18},
    {"idleObject2", Role::Idle, {}, false, 19},
    {"carrier7", Role::Carrier, {22, 35, 45}, true, 20},
    {"carrier8", Role::Carrier, {25, 34, 46}, false, 21},
    {"carrier9", Role::Carrier, {29, 33, 47}, false, 22},
    {"carrier10", Role::Carrier, {24, 31, 49}, true, 23},
}};

// The panel pattern works on fields of no. 3 outside the fourteen roles: ON
// on field 1, OFF on field 2 (`Instruction_Panel`), and its targets (group D,
// all disabled) on these fields.
inline constexpr int kPanelOnField = 1;
inline constexpr int kPanelOffField = 2;
struct PanelTarget {
  int target;
  int field;
};
inline constexpr std::array<PanelTarget, 8> kPanelTargets = {{
    {10, 2},
    {11, 3},
    {12, 4},
    {15, 8},
    {16, 9},
    {17, 10},
    {18, 11},
    {19, 8},
}};

// The shape of a class. Operations are declared in pattern order (the
// panel pattern first), one per set bit.
struct ClassShape {
  std::string_view name;
  int fields;           // scene-object fields
  bool instance;        // keeps the static `instance`, set at creation
  bool start;           // has a start callback (it does nothing)
  bool frame;           // has a per-frame callback (it does nothing)
  uint16_t operations;  // bit p: the operation of pattern p
};
constexpr uint16_t Patterns(int first, int last) {
  uint16_t bits = 0;
  for (int p = first; p <= last; ++p) bits = static_cast<uint16_t>(bits | (1u << p));
  return bits;
}
constexpr bool HasPattern(const ClassShape& shape, int pattern) { return (shape.operations >> pattern) & 1u; }

// Rows in class-number order: kClasses[N - 1] is no. N.
inline constexpr std::array<ClassShape, kClassCount> kClasses = {{
    {"ScriptFile_Qx03_1", 14, true, true, true, Patterns(1, 10)},
    {"ScriptFile_Qx03_2", 23, true, true, true, Patterns(1, 10)},
    {"ScriptFile_Qx03_3", 23, true, true, true, Patterns(0, 0) | Patterns(2, 10)},
    {"ScriptFile_Qx03_4", 14, true, true, true, Patterns(1, 10)},
    {"ScriptFile_Qx03_5", 14, true, true, true, Patterns(1, 10)},
    {"ScriptFile_Qx03_6", 14, true, true, true, Patterns(1, 10)},
    {"ScriptFile_Qx03_7", 14, true, true, true, Patterns(1, 10)},
    {"ScriptFile_Qx03_8", 14, true, true, true, Patterns(1, 10)},
    {"ScriptFile_Qx03_9", 14, true, true, true, Patterns(1, 10)},
    {"ScriptFile_Qx03_10", 14, true, true, true, Patterns(1, 10)},
    {"ScriptFile_Qx08_11", 14, true, true, true, Patterns(1, 10)},
    {"ScriptFile_Qx08_12", 14, true, true, true, Patterns(1, 10)},
    {"ScriptFile_Qx08_13", 14, true, true, true, Patterns(1, 10)},
    {"ScriptFile_Qx08_14", 14, true, true, true, Patterns(1, 10)},
    {"ScriptFile_Qx08_15", 14, true, true, true, Patterns(1, 10)},
    {"ScriptFile_Qx08_16", 14, true, true, true, Patterns(1, 10)},
    {"ScriptFile_Qx08_17", 14, true, true, true, Patterns(1, 1) | Patterns(3, 10)},
    {"ScriptFile_Qx08_18", 14, true, true, true, Patterns(1, 10)},
    {"ScriptFile_Qx08_19", 14, false, true, true, Patterns(1, 9)},
    {"ScriptFile_Qx08_20", 14, false, true, true, Patterns(2, 8)},
    {"ScriptFile_Qx08_21", 14, false, true, true, Patterns(1, 6)},
    {"ScriptFile_Qx08_22", 14, false, true, true, Patterns(1, 6)},
    {"ScriptFile_Qx08_23", 14, false, true, true, Patterns(1, 6)},
    {"ScriptFile_Qx08_24", 14, false, true, true, Patterns(1, 6)},
    {"ScriptFile_Qx08_25", 14, false, true, true, Patterns(1, 6)},
    {"ScriptFile_Qx08_26", 14, false, true, true, Patterns(1, 5)},
    {"ScriptFile_Qx08_27", 14, false, true, true, Patterns(1, 5)},
    {"ScriptFile_Qx08_28", 14, false, true, true, Patterns(1, 5)},
    {"ScriptFile_Qx08_29", 14, false, true, true, Patterns(1, 5)},
    {"ScriptFile_Qx08_30", 14, false, true, true, Patterns(1, 5)},
    {"ScriptFile_Qx08_31", 14, false, true, true, Patterns(1, 5)},
    {"ScriptFile_Qx08_32", 14, false, true, true, Patterns(1, 5)},
    {"ScriptFile_Qx08_33", 14, false, true, true, Patterns(1, 5)},
    {"ScriptFile_Qx08_34", 14, false, true, true, Patterns(1, 5)},
    {"ScriptFile_Qx08_35", 14, false, true, true, Patterns(1, 5)},
    {"ScriptFile_Qx08_36", 14, false, true, false, Patterns(1, 6)},
    {"ScriptFile_Qx08_37", 14, false, false, false, Patterns(1, 6)},
    {"ScriptFile_Qx08_38", 14, false, true, false, Patterns(1, 6)},
    {"ScriptFile_Qx08_39", 14, false, true, true, Patterns(1, 6)},
    {"ScriptFile_Qx08_40", 14, false, true, true, Patterns(1, 6)},
    {"ScriptFile_Qx08_41", 14, false, true, true, Patterns(1, 6)},
    {"ScriptFile_Qx08_42", 14, false, true, true, Patterns(1, 6)},
    {"ScriptFile_Qx08_43", 14, false, true, true, Patterns(1, 6)},
    {"ScriptFile_Qx08_44", 14, false, true, true, Patterns(1, 6)},
    {"ScriptFile_Qx08_45", 14, false, true, true, Patterns(1, 7)},
    {"ScriptFile_Qx08_46", 14, false, true, true, Patterns(1, 7)},
    {"ScriptFile_Qx08_47", 14, false, true, true, Patterns(1, 7)},
    {"ScriptFile_Qx08_48", 14, false, true, true, Patterns(1, 7)},
    {"ScriptFile_Qx08_49", 14, false, true, true, Patterns(1, 7)},
    {"ScriptFile_Qx08_50", 14, false, true, true, Patterns(1, 7)},
}};
constexpr const ClassShape& Shape(int number) { return kClasses[static_cast<size_t>(number - 1)]; }

// A run of consecutive statements left out of a pattern. Where the run
// stands in the pattern more than once, `which` says which one goes.
enum class Which : uint8_t { Only, First, Later };
struct Run {
  std::string_view statements;
  Which which = Which::Only;
};
struct LeftOutRun {
  int number;
  int pattern;
  Run run;
};
inline constexpr std::array<LeftOutRun, 50> kLeftOutRuns = {{
    {1, 5, {"22+ 23+"}},
    {1, 6, {"26- 30-"}},
    {1, 7, {"22+ ON"}},
    {1, 10, {"STORE 27+ 28- 29- 21-"}},
    {2, 6, {"24+ 25- 26-"}},
    {2, 7, {"29- 30-"}},
    {3, 2, {"45+ 46-"}},
    {4, 2, {"SCHED OFF"}},
    {4, 3, {"36- 35+"}},
    {4, 10, {"STORE 27+ 28- 29-", Which::Later}},
    {5, 1, {"36- 35+ 32+"}},
    {5, 2, {"43- 44-"}},
    {5, 9, {"SCHED OFF"}},
    {5, 10, {"29- 21- 22+ 23+", Which::Later}},
    {6, 1, {"31+ 34-", Which::First}},
    {6, 2, {"46- 47-"}},
    {6, 10, {"STORE 27+ 28-", Which::Later}},
    {8, 1, {"38+ 37-"}},
    {9, 1, {"38+ ON SCHED"}},
    {10, 1, {"38+ ON SCHED"}},
    {11, 1, {"39- 38+", Which::First}},
    {12, 1, {"31+ 34- 39-", Which::First}},
    {13, 1, {"31+ 34- 39-", Which::First}},
    {14, 1, {"34- 39- 38+", Which::Later}},
    {15, 1, {"39- 38+", Which::First}},
    {16, 1, {"35+ 32+ 31+"}},
    {18, 1, {"34- 39-", Which::Later}},
    {19, 1, {"31+ 34- 39-", Which::Later}},
    {21, 1, {"31+ 34- 39-", Which::Later}},
    {22, 1, {"31+ 34-", Which::First}},
    {23, 1, {"35+ 32+ 31+ 34-"}},
    {24, 1, {"39- 38+", Which::First}},
    {25, 1, {"35+ 32+"}},
    {26, 1, {"38+ 37-"}},
    {27, 1, {"32+ 31+"}},
    {28, 1, {"32+ 31+ 34-"}},
    {46, 1, {"38+ ON SCHED OFF"}},
    {46, 2, {"OFF STORE 41- 42+"}},
    {47, 1, {"SCHED OFF STORE"}},
    {47, 2, {"OFF STORE"}},
    {48, 1, {"OFF STORE 36-"}},
    {48, 2, {"ON SCHED OFF"}},
    {48, 3, {"ON SCHED"}},
    {48, 4, {"23+ 24+"}},
    {48, 5, {"21- 22+"}},
    {48, 6, {"21- 22+", Which::First}},
    {48, 7, {"21- 22+ 23+"}},
    {49, 1, {"39- 38+", Which::First}},
    {49, 4, {"25- 26-"}},
    {49, 6, {"27+ 28-"}},
}};

// The two operations that are not their pattern less one run: they are
// written out whole.
struct RewordedOperation {
  int number;
  int pattern;
  std::string_view statements;
};
inline constexpr std::array<RewordedOperation, 2> kRewordedOperations = {{
    {1, 9, "OFF STORE 27+ 22+ 23+ 24+ 25- 26- 30- 21- 22+ ON SCHED OFF STORE 27+ 28- 29- 30- 30- 21- 22+ ON"},
    {2, 1, "44- 45+ 46- 47- ON SCHED OFF STORE 41- 42+ 43- 44- 45+ 46- 47- 48+ 49+ 50-"},
}};

// The host operations: pattern 10 on the host's own object (each toggle
// looks on it, ON and OFF switch it), less the host's runs, taken out in
// the order given.
inline constexpr int kHostPattern = 10;
enum class Host : uint8_t {
  MainMenu_qx08,
  SelectCar_qx08,
  LevelSelection_qx08,
  ManageTourment_qx08,
  PlayerPosition_qx08,
  DogRaceEnd_qx08,
  GameDialogs_qx08,
  MissionOneSelection_qx08,
  startmission_qx08,
  thegoal_qx08,
};
inline constexpr int kHostCount = 10;
struct HostRow {
  std::string_view name;
  std::array<Run, 2> leftOut;  // an empty run leaves nothing out
};
// In the order of Host.
inline constexpr std::array<HostRow, kHostCount> kHosts = {{
    {"MainMenu_qx08", {}},
    {"SelectCar_qx08", {{{"24+ 25- OFF STORE", Which::First}}}},
    {"LevelSelection_qx08", {{{"21- 22+ ON"}}}},
    {"ManageTourment_qx08", {{{"29- 21- 22+ 23+ 24+", Which::Later}}}},
    {"PlayerPosition_qx08", {{{"23+ 24+ 25-", Which::First}}}},
    {"DogRaceEnd_qx08", {{{"27+ 28- 29- 30-"}}}},
    {"GameDialogs_qx08", {{{"30- 21- 22+"}}}},
    {"MissionOneSelection_qx08", {{{"27+ 28- 29- 21-"}}}},
    {"startmission_qx08", {{{"22+ 23+ 24+", Which::Later}}}},
    {"thegoal_qx08", {{{"21- 22+ 23+", Which::Later}, {"21- 22+ ON"}}}},
}};

}  // namespace filler
