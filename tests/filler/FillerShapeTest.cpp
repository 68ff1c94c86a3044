/*
 * Checks the table of filler statements, and the classes that go with it, against fixed
 * expectations. The table tests walk class and pattern numbers, fetch each operation's steps and
 * compare them as text with the full pattern or as counted Figures. The class tests add one
 * component per number to a single object and compare names, operations and callbacks; the last
 * test does its work at compile time.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "FillerText.h"
#include "engine/core/World.h"
#include "filler/FillerProgram.h"
#include "filler/ScriptFile.h"

namespace {

using filler::kClasses;
using filler::OperationSteps;
using filler::Shape;

// The order matters to the rows below: {122, 22, 10, 11} means 122 toggles, 22 switches, 10
// schedules and 11 stores.
struct Figures {
  int toggles = 0, switches = 0, schedules = 0, stores = 0;
  bool operator==(const Figures&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Figures& f) {
  return os << f.toggles << " / " << f.switches << " / " << f.schedules << " / " << f.stores;
}
// Each comparison adds 0 or 1, and ON and OFF share one count. f is not reset here, so a caller
// starts a new sum by passing a fresh Figures.
void Add(Figures& f, const filler::Steps& steps) {
  for (const filler::Step& s : steps) {
    f.toggles += s.statement == filler::Statement::Toggle;
    f.switches += s.statement == filler::Statement::SwitchOn || s.statement == filler::Statement::SwitchOff;
    f.schedules += s.statement == filler::Statement::Schedule;
    f.stores += s.statement == filler::Statement::Store;
  }
}

std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}
// `op` is `full` less one run of two to five consecutive statements.
bool LessOneRun(const std::string& full, const std::string& op) {
  const auto f = Words(full), o = Words(op);
  // This has to come before the subtraction: it leaves op two to five words shorter than full, so
  // the unsigned difference can't wrap.
  if (o.size() + 2 > f.size() || o.size() + 5 < f.size()) return false;
  const size_t cut = f.size() - o.size();
  // at is the number of words kept before the cut, from none to all of op. With full "21- 22+ 23+
  // 24+ 25-" and op "21- 25-" the cut is 3; for at = 1 the head matches, and the tail is compared
  // from word 1 + 3 = 4, the "25-".
  for (size_t at = 0; at <= o.size(); ++at)
    if (std::equal(o.begin(), o.begin() + static_cast<long>(at), f.begin()) &&
        std::equal(o.begin() + static_cast<long>(at), o.end(), f.begin() + static_cast<long>(at + cut)))
      return true;
  return false;
}

std::string ClassName(int n) { return (n <= 10 ? "ScriptFile_Qx03_" : "ScriptFile_Qx08_") + std::to_string(n); }
std::string OperationName(int p) { return p == 0 ? "RunPanelPattern" : "RunPattern" + std::to_string(p); }

}  // namespace

TEST(FillerTable, ReadsWithoutFaults) {
  std::string faults;
  for (const auto& f : filler::TableFaults()) faults += f + "\n";
  EXPECT_TRUE(faults.empty()) << faults;
}

TEST(FillerTable, FamilyHas371OperationsWithTheirStatementFigures) {
  int operations = 0, complete = 0, lessOneRun = 0;
  std::vector<std::string> otherwise;
  Figures all;
  for (int n = 1; n <= filler::kClassCount; ++n)
    for (int p = 0; p <= filler::kLastPattern; ++p) {
      if (!filler::HasPattern(Shape(n), p)) continue;
      ++operations;
      const filler::Steps& steps = OperationSteps(n, p);
      Add(all, steps);
      const std::string text = fillertest::Text(steps);
      const std::string full(filler::kPatterns[static_cast<size_t>(p)]);
      if (text == full)
        ++complete;
      else if (LessOneRun(full, text))
        ++lessOneRun;
      else
        otherwise.push_back(ClassName(n) + "." + OperationName(p));
    }
  // The three outcomes cover the whole family: 319 + 50 + 2 = 371.
  EXPECT_EQ(operations, 371);
  EXPECT_EQ(all, (Figures{4388, 766, 363, 401}));
  EXPECT_EQ(complete, 319);
  EXPECT_EQ(lessOneRun, 50);
  EXPECT_EQ(otherwise, (std::vector<std::string>{"ScriptFile_Qx03_1.RunPattern9", "ScriptFile_Qx03_2.RunPattern1"}));
}

TEST(FillerTable, TheTwoOperationsWordedOtherwise) {
  EXPECT_EQ(fillertest::Text(OperationSteps(1, 9)),
            "OFF STORE 27+ 22+ 23+ 24+ 25- 26- 30- 21- 22+ ON SCHED OFF STORE 27+ 28- 29- 30- 30- 21- 22+ ON");
  EXPECT_EQ(fillertest::Text(OperationSteps(2, 1)),
            "44- 45+ 46- 47- ON SCHED OFF STORE 41- 42+ 43- 44- 45+ 46- 47- 48+ 49+ 50-");
}

TEST(FillerTable, StatementFiguresOfEachClass) {
  struct Row {
    int number;
    Figures figures;
  };
  // Classes with a run left out somewhere.
  const Row kRows[] = {
      {1, {122, 22, 10, 11}}, {2, {126, 22, 10, 12}}, {3, {123, 22, 10, 12}}, {4, {126, 21, 9, 11}},
      {5, {122, 21, 9, 12}},  {6, {125, 22, 10, 11}}, {8, {129, 22, 10, 12}}, {9, {130, 21, 9, 12}},
      {10, {130, 21, 9, 12}}, {11, {129, 22, 10, 12}}, {12, {128, 22, 10, 12}}, {13, {128, 22, 10, 12}},
      {14, {128, 22, 10, 12}}, {15, {129, 22, 10, 12}}, {16, {128, 22, 10, 12}}, {18, {129, 22, 10, 12}},
      {19, {106, 19, 9, 10}}, {21, {64, 12, 6, 6}},    {22, {65, 12, 6, 6}},    {23, {63, 12, 6, 6}},
      {24, {65, 12, 6, 6}},   {25, {65, 12, 6, 6}},    {26, {52, 10, 5, 5}},    {27, {52, 10, 5, 5}},
      {28, {51, 10, 5, 5}},   {46, {77, 11, 6, 6}},    {47, {80, 12, 6, 5}},    {48, {70, 10, 5, 6}},
      {49, {74, 14, 7, 7}},
  };
  // With the rows above, these numbers cover 1 to 50 once each, so a class that gains its first
  // omission has to move from here to the rows.
  const int kComplete[] = {7, 17, 20, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 50};
  for (const Row& r : kRows) {
    Figures f;
    // HasPattern isn't asked here, so patterns a class lacks, such as 0 for class 1, are fetched
    // too, and whatever they hold enters the sum.
    for (int p = 0; p <= filler::kLastPattern; ++p) Add(f, OperationSteps(r.number, p));
    EXPECT_EQ(f, r.figures) << ClassName(r.number);
  }
  for (int n : kComplete)
    for (int p = 0; p <= filler::kLastPattern; ++p) {
      if (!filler::HasPattern(Shape(n), p)) continue;
      EXPECT_EQ(fillertest::Text(OperationSteps(n, p)), filler::kPatterns[static_cast<size_t>(p)])
          << ClassName(n) << "." << OperationName(p);
    }
}

TEST(FillerTable, EveryTargetAlwaysGetsTheSameValue) {
  const std::vector<int> enabled = {22, 23, 24, 27, 31, 32, 35, 38, 42, 45, 48, 49};
  const std::vector<int> disabled = {10, 11, 12, 15, 16, 17, 18, 19, 21, 25, 26, 28, 29,
                                     30, 33, 34, 36, 37, 39, 41, 43, 44, 46, 47, 50};
  // Indexed by the target number itself, hence one entry more than there are classes. Targets must
  // not exceed kClassCount.
  std::vector<int> seen(filler::kClassCount + 1, 0);  // 1 enabled, -1 disabled, 2 both
  auto note = [&](const filler::Steps& steps) {
    for (const filler::Step& s : steps)
      if (s.statement == filler::Statement::Toggle) {
        int v = s.enable ? 1 : -1;
        // The first toggle sets the value, an equal one keeps it, an opposite one makes it 2, and
        // 2 then stays: 27+ followed by 27- goes 0, 1, 2.
        seen[s.target] = seen[s.target] == 0 || seen[s.target] == v ? v : 2;
      }
  };
  for (int n = 1; n <= filler::kClassCount; ++n)
    for (int p = 0; p <= filler::kLastPattern; ++p) note(OperationSteps(n, p));
  for (int h = 0; h < filler::kHostCount; ++h) note(filler::HostSteps(static_cast<filler::Host>(h)));
  for (int n = 1; n <= filler::kClassCount; ++n) {
    bool on = std::find(enabled.begin(), enabled.end(), n) != enabled.end();
    bool off = std::find(disabled.begin(), disabled.end(), n) != disabled.end();
    EXPECT_EQ(seen[n], on ? 1 : off ? -1 : 0) << "no. " << n;
  }
}

TEST(FillerClasses, NamesOperationsAndCallbacksFollowTheirRows) {
  struct OperationsRow {
    int first, last;
    std::vector<int> patterns;  // 0: the panel pattern
  };
  // first and last are inclusive, and the patterns stand in the order in which the class has to
  // list its members, so 0 comes first for class 3.
  const OperationsRow kRows[] = {
      {1, 2, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}}, {3, 3, {0, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
      {4, 16, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}}, {17, 17, {1, 3, 4, 5, 6, 7, 8, 9, 10}},
      {18, 18, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}}, {19, 19, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
      {20, 20, {2, 3, 4, 5, 6, 7, 8}},           {21, 25, {1, 2, 3, 4, 5, 6}},
      {26, 35, {1, 2, 3, 4, 5}},                 {36, 44, {1, 2, 3, 4, 5, 6}},
      {45, 50, {1, 2, 3, 4, 5, 6, 7}},
  };
  eng::World world;
  eng::GameObject& holder = world.CreateObject("holder");
  int classes = 0;
  for (const OperationsRow& row : kRows)
    for (int n = row.first; n <= row.last; ++n, ++classes) {
      filler::FillerComponent* c = filler::AddFiller(holder, n);
      ASSERT_NE(c, nullptr);
      EXPECT_EQ(c->number(), n);
      EXPECT_EQ(c->classInfo().name(), ClassName(n));
      EXPECT_EQ(holder.GetComponentByClass(ClassName(n)), c);
      std::vector<std::string> names, expected;
      for (const auto& m : c->classInfo().members()) names.push_back(m.name);
      for (int p : row.patterns) expected.push_back(OperationName(p));
      EXPECT_EQ(names, expected) << ClassName(n);
      EXPECT_EQ((c->callbacks() & eng::kCbUpdate) != 0, n < 36 || n > 38) << ClassName(n);
      EXPECT_EQ(c->callbacks() & ~eng::kCbUpdate, 0u) << ClassName(n);
    }
  EXPECT_EQ(classes, 50);
  EXPECT_EQ(filler::AddFiller(holder, 0), nullptr);
  EXPECT_EQ(filler::AddFiller(holder, 51), nullptr);
}

namespace {
template <int N>
constexpr bool HasInstance = requires { filler::ScriptFile<N>::instance; };
// A pointer to an inherited member has the type of the class that declares it. If ScriptFile<N>
// has no Start of its own, this is a pointer to a member of eng::Component and the result is
// false.
template <int N>
constexpr bool HasStart = !std::is_same_v<decltype(&filler::ScriptFile<N>::Start), void (eng::Component::*)()>;
template <int... I>
constexpr bool StaticsAndStartsFollowTheRows(std::integer_sequence<int, I...>) {
  // The sequence runs from 0 to 49, hence I + 1 for class numbers 1 to 50.
  return ((HasInstance<I + 1> == (I + 1 <= 18)) && ...) && ((HasStart<I + 1> == (I + 1 != 37)) && ...);
}
}  // namespace

// These are static_asserts, so a deviation stops the build and the body has no work at run time.
// Awake is compared the way Start is: 18 declares its own, 19 inherits it.
TEST(FillerClasses, OnlyNos1To18KeepAnInstanceAndOnlyNo37LacksAStart) {
  static_assert(StaticsAndStartsFollowTheRows(std::make_integer_sequence<int, 50>()));
  static_assert(!std::is_same_v<decltype(&ScriptFile_Qx08_18::Awake), void (eng::Component::*)()>);
  static_assert(std::is_same_v<decltype(&ScriptFile_Qx08_19::Awake), void (eng::Component::*)()>);
}
