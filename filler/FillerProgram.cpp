/*
 * Turns the table's pattern texts into step lists and runs them on components. MakeProgram parses
 * a pattern, swaps in a reworded text if there is one, cuts the left-out runs and places each
 * remaining word on a field number. This happens once, on the first use of TheProgram, whose
 * result OperationSteps, HostSteps and TableFaults share. Table errors are collected as text while
 * reading goes on, so a faulty entry still yields a list. RunSteps works from the finished steps
 * alone.
 */
#include "filler/FillerProgram.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"

namespace filler {
namespace {

// A statement as written, before its field is known.
struct Word {
  Statement statement;
  int target = 0;
  bool enable = false;
  // Compares all three members, so the search in LeaveOut tells 7+ from 7-.
  bool operator==(const Word&) const = default;
};
using Words = std::vector<Word>;

// operations is indexed by class number - 1, then by pattern; a pattern the class lacks keeps an
// empty list.
struct Program {
  std::array<std::array<Steps, kLastPattern + 1>, kClassCount> operations;
  std::array<Steps, kHostCount> hosts;
  std::vector<std::string> faults;
};

// Holds the fault list by reference, so the list must outlive the reader.
class Reader {
 public:
  explicit Reader(std::vector<std::string>& faults) : faults_(faults) {}

  // Splits at single spaces: "12+ OFF" gives a toggle of class 12 to on, then a switch-off. Two
  // spaces in a row make an empty word, which is a fault; a faulty word is skipped.
  Words Parse(std::string_view text, const std::string& where) {
    Words words;
    while (!text.empty()) {
      size_t end = text.find(' ');
      std::string_view w = text.substr(0, end);
      text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
      if (w == "ON") {
        words.push_back({Statement::SwitchOn});
      } else if (w == "OFF") {
        words.push_back({Statement::SwitchOff});
      } else if (w == "SCHED") {
        words.push_back({Statement::Schedule});
      } else if (w == "STORE") {
        words.push_back({Statement::Store});
      } else {
        int n = 0;
        auto [rest, ec] = std::from_chars(w.data(), w.data() + w.size(), n);
        // `rest` is where the digits stop, and exactly one sign must follow: 12+ passes, while 12
        // and 12+- do not. The length test comes first so that *rest is not read past the word.
        bool sign = rest + 1 == w.data() + w.size() && (*rest == '+' || *rest == '-');
        if (ec != std::errc() || !sign || n < 1 || n > kClassCount) {
          fault(where + ": unknown statement " + std::string(w));
          continue;
        }
        words.push_back({Statement::Toggle, n, *rest == '+'});
      }
    }
    return words;
  }

  // Takes one run of consecutive statements out of `words`.
  void LeaveOut(Words& words, const Run& run, const std::string& where) {
    if (run.statements.empty()) return;
    const Words cut = Parse(run.statements, where);
    if (cut.size() < 2 || cut.size() > 5) fault(where + ": a left-out run holds two to five statements");
    std::vector<size_t> at;
    // Advances one word after a match, so overlapping matches count too: ON OFF ON is found twice
    // in ON OFF ON OFF ON.
    for (auto it = words.begin(); (it = std::search(it, words.end(), cut.begin(), cut.end())) != words.end(); ++it)
      at.push_back(static_cast<size_t>(it - words.begin()));
    // Only needs exactly one match, First at least one and Later at least two; otherwise the words
    // stay whole.
    bool placed = run.which == Which::Only ? at.size() == 1 : run.which == Which::First ? !at.empty() : at.size() > 1;
    if (!placed) {
      fault(where + ": run " + std::string(run.statements) + " is not where the table says");
      return;
    }
    // Later cuts the last match, not the second: with matches at 0, 4 and 9 it cuts at 9.
    size_t from = run.which == Which::Later ? at.back() : at.front();
    words.erase(words.begin() + static_cast<long>(from), words.begin() + static_cast<long>(from + cut.size()));
  }

  // Places each statement on its field: `layout` is the class's field count
  // (0 for a host, whose statements all work on its own object).
  Steps Place(const Words& words, int layout, bool panel, const std::string& where) {
    Steps steps;
    for (const Word& w : words) {
      Step s{w.statement, 0, static_cast<uint8_t>(w.target), w.enable};
      if (layout != 0) s.field = static_cast<uint8_t>(fieldOf(w, layout, panel, where));
      steps.push_back(s);
    }
    return steps;
  }

 private:
  // Gives 0 for SCHED and STORE, which need no field, and for a toggle that no field serves. The
  // latter is also a fault, and its run ends at that step because field 0 has no object.
  int fieldOf(const Word& w, int layout, bool panel, const std::string& where) {
    if (panel) {
      if (w.statement == Statement::SwitchOn) return kPanelOnField;
      if (w.statement == Statement::SwitchOff) return kPanelOffField;
      if (w.statement != Statement::Toggle) return 0;
      for (const PanelTarget& p : kPanelTargets)
        if (p.target == w.target) {
          if (w.enable) fault(where + ": the panel pattern only disables");
          return p.field;
        }
      fault(where + ": no panel field carries " + std::to_string(w.target));
      return 0;
    }
    for (size_t i = 0; i < kFieldRoles.size(); ++i) {
      const FieldRole& r = kFieldRoles[i];
      bool serves = (w.statement == Statement::SwitchOn && r.role == Role::SwitchOn) ||
                    (w.statement == Statement::SwitchOff && r.role == Role::SwitchOff) ||
                    (w.statement == Statement::Toggle && r.role == Role::Carrier &&
                     std::find(r.targets.begin(), r.targets.end(), w.target) != r.targets.end());
      if (!serves) continue;
      // On a mismatch the fault is noted, but the step keeps the word's own value and this row's
      // field.
      if (w.statement == Statement::Toggle && w.enable != r.enable)
        fault(where + ": " + std::to_string(w.target) + " takes the value of " + std::string(r.field));
      // With 14 fields the row index gives the number, row 0 being field 1, so kFieldRoles must
      // follow the declaration order of FillerFields.
      return layout == 14 ? static_cast<int>(i) + 1 : r.wideField;
    }
    if (w.statement == Statement::Toggle) fault(where + ": no carrier serves " + std::to_string(w.target));
    return 0;
  }

  void fault(std::string text) { faults_.push_back(std::move(text)); }

  std::vector<std::string>& faults_;
};

Program MakeProgram() {
  Program program;
  Reader reader(program.faults);
  for (int n = 1; n <= kClassCount; ++n) {
    const ClassShape& shape = Shape(n);
    for (int p = 0; p <= kLastPattern; ++p) {
      if (!HasPattern(shape, p)) continue;
      const std::string where = std::string(shape.name) + " pattern " + std::to_string(p);
      Words words = reader.Parse(kPatterns[static_cast<size_t>(p)], where);
      // Rewording must come before the cuts, because it replaces the whole list and would bring
      // cut statements back.
      for (const RewordedOperation& r : kRewordedOperations)
        if (r.number == n && r.pattern == p) words = reader.Parse(r.statements, where);
      // Each run is searched for in what earlier cuts left, so the order of the table's entries
      // can change which match is taken.
      for (const LeftOutRun& l : kLeftOutRuns)
        if (l.number == n && l.pattern == p) reader.LeaveOut(words, l.run, where);
      program.operations[static_cast<size_t>(n - 1)][static_cast<size_t>(p)] =
          reader.Place(words, shape.fields, p == kPanelPattern, where);
    }
  }
  // HostSteps indexes this list by the Host value, so kHosts must stand in the order of that enum.
  for (size_t h = 0; h < kHosts.size(); ++h) {
    const std::string where(kHosts[h].name);
    Words words = reader.Parse(kPatterns[kHostPattern], where);
    for (const Run& run : kHosts[h].leftOut) reader.LeaveOut(words, run, where);
    program.hosts[h] = reader.Place(words, 0, false, where);
  }
  return program;
}

const Program& TheProgram() {
  static const Program program = MakeProgram();
  return program;
}

}  // namespace

const Steps& OperationSteps(int number, int pattern) {
  // One shared empty list, so that an out-of-range number can still return a reference.
  static const Steps none;
  if (number < 1 || number > kClassCount || pattern < 0 || pattern > kLastPattern) return none;
  return TheProgram().operations[static_cast<size_t>(number - 1)][static_cast<size_t>(pattern)];
}

const Steps& HostSteps(Host host) { return TheProgram().hosts[static_cast<size_t>(host)]; }

const std::vector<std::string>& TableFaults() { return TheProgram().faults; }

void RunSteps(eng::Component& self, const Steps& steps, const FieldSource* fields) {
  for (const Step& s : steps) {
    // Schedule and Store are handled before the object lookup: their field is 0, which a field
    // source answers with null, and that would end the run.
    if (s.statement == Statement::Schedule) {
      self.Invoke(kScheduledMethod, kScheduleDelay);
      continue;
    }
    if (s.statement == Statement::Store) {
      eng::PlayerPrefs::SetInt(kStoreKey, kStoreValue);
      continue;
    }
    eng::GameObject* object = fields ? fields->fieldObject(s.field) : &self.gameObject();
    if (!object) return;
    if (s.statement == Statement::Toggle) {
      // Looks the component up by class name on the field's object; the toggle changes that
      // component's enabled flag, not the object's active flag.
      eng::Component* target = object->GetComponentByClass(Shape(s.target).name);
      if (!target) return;
      target->setEnabled(s.enable);
    } else {
      // Only SwitchOn and SwitchOff get this far, so the comparison is false just for SwitchOff.
      object->SetActive(s.statement == Statement::SwitchOn);
    }
  }
}

void RunHostPattern(eng::Component& host, Host which) { RunSteps(host, HostSteps(which), nullptr); }

}  // namespace filler
