/*
 * Runs the host operation of ten components and compares its effects with the statements expected
 * of each. The parameterised test takes a row of kHosts, checks the step table against the row's
 * text, then calls RunHostPattern by name and looks at toggled numbers, object state, stored
 * preference and scheduled call. Two single tests use MainMenu_qx08 to check the end state of each
 * number and the early end when number 29 is absent.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "FillerFixture.h"
#include "FillerText.h"
#include "missions/thegoal_qx08.h"
#include "modes/DogRaceEnd_qx08.h"
#include "modes/startmission_qx08.h"
#include "player/PlayerPosition_qx08.h"
#include "shell/GameDialogs_qx08.h"
#include "shell/LevelSelection_qx08.h"
#include "shell/MainMenu_qx08.h"
#include "shell/ManageTourment_qx08.h"
#include "shell/MissionOneSelection_qx08.h"
#include "shell/SelectCar_qx08.h"

using fillertest::FillerScene;

namespace {

// One host: add puts its component on an object, statements is its expected step text, and stores
// equals the count of STORE words in that text.
struct HostCase {
  const char* name;
  std::function<eng::Component*(eng::GameObject&)> add;
  const char* statements;
  size_t stores;
};
std::ostream& operator<<(std::ostream& os, const HostCase& c) { return os << c.name; }

template <class T>
eng::Component* AddHost(eng::GameObject& o) {
  return o.AddComponent<T>();
}

const HostCase kHosts[] = {
    {"MainMenu_qx08", AddHost<MainMenu_qx08>,
     "29- 21- 22+ 23+ 24+ 25- OFF STORE 27+ 28- 29- 21- 22+ 23+ 24+ 25- 26- 30- 21- 22+ ON SCHED OFF STORE 27+ 28- "
     "29- 30-",
     2},
    {"SelectCar_qx08", AddHost<SelectCar_qx08>,
     "29- 21- 22+ 23+ 27+ 28- 29- 21- 22+ 23+ 24+ 25- 26- 30- 21- 22+ ON SCHED OFF STORE 27+ 28- 29- 30-", 1},
    {"LevelSelection_qx08", AddHost<LevelSelection_qx08>,
     "29- 21- 22+ 23+ 24+ 25- OFF STORE 27+ 28- 29- 21- 22+ 23+ 24+ 25- 26- 30- SCHED OFF STORE 27+ 28- 29- 30-", 2},
    {"ManageTourment_qx08", AddHost<ManageTourment_qx08>,
     "29- 21- 22+ 23+ 24+ 25- OFF STORE 27+ 28- 25- 26- 30- 21- 22+ ON SCHED OFF STORE 27+ 28- 29- 30-", 2},
    {"PlayerPosition_qx08", AddHost<PlayerPosition_qx08>,
     "29- 21- 22+ OFF STORE 27+ 28- 29- 21- 22+ 23+ 24+ 25- 26- 30- 21- 22+ ON SCHED OFF STORE 27+ 28- 29- 30-", 2},
    {"DogRaceEnd_qx08", AddHost<DogRaceEnd_qx08>,
     "29- 21- 22+ 23+ 24+ 25- OFF STORE 27+ 28- 29- 21- 22+ 23+ 24+ 25- 26- 30- 21- 22+ ON SCHED OFF STORE", 2},
    {"GameDialogs_qx08", AddHost<GameDialogs_qx08>,
     "29- 21- 22+ 23+ 24+ 25- OFF STORE 27+ 28- 29- 21- 22+ 23+ 24+ 25- 26- ON SCHED OFF STORE 27+ 28- 29- 30-", 2},
    {"MissionOneSelection_qx08", AddHost<MissionOneSelection_qx08>,
     "29- 21- 22+ 23+ 24+ 25- OFF STORE 22+ 23+ 24+ 25- 26- 30- 21- 22+ ON SCHED OFF STORE 27+ 28- 29- 30-", 2},
    {"startmission_qx08", AddHost<startmission_qx08>,
     "29- 21- 22+ 23+ 24+ 25- OFF STORE 27+ 28- 29- 21- 25- 26- 30- 21- 22+ ON SCHED OFF STORE 27+ 28- 29- 30-", 2},
    {"thegoal_qx08", AddHost<thegoal_qx08>,
     "29- 21- 22+ 23+ 24+ 25- OFF STORE 27+ 28- 29- 24+ 25- 26- 30- SCHED OFF STORE 27+ 28- 29- 30-", 2},
};

struct HostPattern : FillerScene, ::testing::WithParamInterface<HostCase> {
  // The preference reads 1 after one write or two, so the writes are counted in the trace. rfind
  // from position 0 is a prefix test.
  size_t InstructionWrites() {
    size_t n = 0;
    for (const std::string& t : world.trace().Texts("pref")) n += t.rfind("Instruction = 1", 0) == 0;
    return n;
  }
};

}  // namespace

TEST_P(HostPattern, RunsPatternTenLessItsOmissionsOnTheHostsOwnObject) {
  const HostCase& c = GetParam();
  // The position in filler::kHosts is used as the Host value, so the two must keep the same order.
  size_t row = 0;
  while (row < filler::kHosts.size() && filler::kHosts[row].name != c.name) ++row;
  ASSERT_LT(row, filler::kHosts.size());
  const auto host = static_cast<filler::Host>(row);
  EXPECT_EQ(fillertest::Text(filler::HostSteps(host)), c.statements);

  eng::GameObject& object = Carrier("host", 21, 30);
  eng::Component* component = c.add(object);
  ASSERT_TRUE(component->CallOperation("RunHostPattern"));
  EXPECT_FALSE(object.activeSelf());
  // Whatever run a row leaves out, each of 21 to 30 is still toggled at least once, so all ten are
  // expected for every host.
  EXPECT_EQ(Changed(), (fillertest::Changes{{"host", {21, 22, 23, 24, 25, 26, 27, 28, 29, 30}}}));
  EXPECT_EQ(eng::PlayerPrefs::GetInt("Instruction"), 1);
  EXPECT_EQ(InstructionWrites(), c.stores);
  // LevelSelection_qx08 and thegoal_qx08 have no ON before SCHED, so their call is scheduled while
  // the object is already off. In every row an OFF follows SCHED, and the pending call must
  // outlast it.
  EXPECT_TRUE(component->IsInvoking("LoadTheScene"));

  // The call comes due on the switched-off object and finds nothing to run.
  world.RunFor(10, fillertest::kFrame);
  EXPECT_EQ(LogLinesWith(std::string(c.name) + " has no operation LoadTheScene"), 1u);
  EXPECT_FALSE(object.activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Hosts, HostPattern, ::testing::ValuesIn(kHosts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FillerScene, TheMainMenuHostOperationOnNos21To30) {
  eng::GameObject& object = Carrier("menu", 21, 30);
  auto* menu = object.AddComponent<MainMenu_qx08>();
  // All ten start enabled, so that a toggle to off shows as a change.
  for (int n = 21; n <= 30; ++n) object.GetComponentByClass(filler::Shape(n).name)->setEnabled(true);
  menu->RunHostPattern();
  EXPECT_FALSE(object.activeSelf());
  for (int n = 21; n <= 30; ++n)
    EXPECT_EQ(object.GetComponentByClass(filler::Shape(n).name)->enabled(), n == 22 || n == 23 || n == 24 || n == 27)
        << "no. " << n;
  EXPECT_EQ(eng::PlayerPrefs::GetInt("Instruction"), 1);
  std::vector<std::string> switches;
  for (const std::string& s : world.trace().Texts("object"))
    if (s.rfind("menu ", 0) == 0) switches.push_back(s);
  // The statements of this host hold OFF, ON and OFF, in this order.
  EXPECT_EQ(switches, (std::vector<std::string>{"menu off", "menu on", "menu off"}));
}

// The list opens with 29-, and without that component the rest must not run. Number 30 is present
// and enabled, so a 30- further on would show.
TEST_F(FillerScene, AHostOperationEndsAtOnceOnAnObjectWithoutNo29) {
  eng::GameObject& object = Carrier("menu", 21, 28);
  filler::AddFiller(object, 30)->setEnabled(true);
  auto* menu = object.AddComponent<MainMenu_qx08>();
  menu->RunHostPattern();
  EXPECT_TRUE(object.activeSelf());
  EXPECT_FALSE(Stored());
  EXPECT_FALSE(menu->IsInvoking("LoadTheScene"));
  EXPECT_TRUE(Changed().empty());
}
