/*
 * Runs filler operations by button, by script and by direct call, and checks everything they leave
 * behind: two switched targets, flags on the carriers, a stored key and a delayed call. Filled
 * puts a component on its own object with ten fully loaded carriers, and Changed then lists which
 * class flags differ from the start on which carrier. The expected maps are compared whole, so a
 * missing toggle and an extra one both fail. Other tests cover repeated runs, empty or destroyed
 * fields, the ten-second delay and scenes where nothing is bound.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "FillerFixture.h"
#include "app/Script.h"
#include "app/ScriptPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "filler/ScriptFile.h"

using fillertest::Changes;
using fillertest::FillerScene;
using fillertest::kFrame;

namespace {

// What each carrier's toggles change, by the group an operation works on.
const Changes kGroupA = {{"carrier1", {23}}, {"carrier2", {30}}, {"carrier3", {26}}, {"carrier4", {27}},
                         {"carrier5", {28}}, {"carrier6", {21}}, {"carrier7", {22}}, {"carrier8", {25}},
                         {"carrier9", {29}}, {"carrier10", {24}}};
// Covers nos. 30 to 39, one per carrier. No. 30 on carrier2 belongs to the group above as well, so
// the two ranges overlap by one.
const Changes kGroupB = {{"carrier1", {32}}, {"carrier2", {30}}, {"carrier3", {39}}, {"carrier4", {38}},
                         {"carrier5", {37}}, {"carrier6", {36}}, {"carrier7", {35}}, {"carrier8", {34}},
                         {"carrier9", {33}}, {"carrier10", {31}}};
// Covers nos. 41 to 50, again one per carrier.
const Changes kGroupC = {{"carrier1", {48}}, {"carrier2", {50}}, {"carrier3", {41}}, {"carrier4", {42}},
                         {"carrier5", {43}}, {"carrier6", {44}}, {"carrier7", {45}}, {"carrier8", {46}},
                         {"carrier9", {47}}, {"carrier10", {49}}};

struct OperationCase {
  int number;
  const char* operation;
  const Changes* changes;
};
// GoogleTest prints parameters with this, so a failure names the class number and operation.
std::ostream& operator<<(std::ostream& os, const OperationCase& c) { return os << c.number << "." << c.operation; }

// The scene already is a test fixture, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
struct FillerOperation : FillerScene, ::testing::WithParamInterface<OperationCase> {};

}  // namespace

TEST_P(FillerOperation, SwitchesItsTargetsTogglesEachGroupOnItsCarrierStoresAndSchedules) {
  const OperationCase& c = GetParam();
  filler::FillerComponent& filler = Filled(c.number);
  Press(filler, c.operation);
  EXPECT_TRUE(onTarget->activeSelf());
  EXPECT_FALSE(offTarget->activeSelf());
  // For kGroupC, no. 48 on carrier1 started disabled and is now enabled, while no. 50 on carrier2
  // went the other way. Both count as changed, because each now holds its usual value.
  EXPECT_EQ(Changed(), *c.changes);
  EXPECT_EQ(eng::PlayerPrefs::GetInt("Instruction"), 1);
  EXPECT_TRUE(filler.IsInvoking("LoadTheScene"));
  // An operation name the class does not know would have left a line here.
  EXPECT_TRUE(eng::Log::Lines().empty());
}

// The same operation name need not mean the same group in every class, so each pair is listed with
// the map it must produce.
INSTANTIATE_TEST_SUITE_P(Layouts, FillerOperation,
                         ::testing::Values(OperationCase{41, "RunPattern2", &kGroupC},
                                           OperationCase{41, "RunPattern1", &kGroupB},
                                           OperationCase{41, "RunPattern4", &kGroupA},
                                           OperationCase{2, "RunPattern4", &kGroupA},
                                           OperationCase{2, "RunPattern3", &kGroupB},
                                           OperationCase{3, "RunPattern3", &kGroupB},
                                           OperationCase{3, "RunPattern10", &kGroupA}));

TEST_F(FillerScene, TenSecondsAfterAnOperationItsDelayedCallLogsOneLineAndChangesNothing) {
  auto& filler = static_cast<ScriptFile_Qx08_41&>(Filled(41));
  // The runner reaches the operation by its class name.
  std::ostringstream err;
  app::ScriptPlayer runner(world, kFrame, err, {});
  runner.Play(app::ParseScript("call ScriptFile_Qx08_41.RunPattern2\n"));
  ASSERT_EQ(runner.errors(), 0) << err.str();
  EXPECT_EQ(Changed(), kGroupC);
  const Changes after = Changed();
  // Counted after the operation, so its own switch and store events are left out of the later
  // comparison.
  const size_t events = world.trace().events().size();

  // Stops just short of the ten seconds: the call must still be pending, and the last 0.1 seconds
  // then set it off.
  world.RunFor(9.9, kFrame);
  EXPECT_TRUE(filler.IsInvoking("LoadTheScene"));
  EXPECT_TRUE(eng::Log::Lines().empty());
  world.RunFor(0.1, kFrame);
  EXPECT_FALSE(filler.IsInvoking("LoadTheScene"));
  ASSERT_EQ(eng::Log::Lines().size(), 1u);
  EXPECT_EQ(LogLinesWith("ScriptFile_Qx08_41 has no operation LoadTheScene"), 1u);
  EXPECT_EQ(Changed(), after);
  EXPECT_TRUE(onTarget->activeSelf());
  EXPECT_FALSE(offTarget->activeSelf());
  EXPECT_EQ(world.trace().events().size(), events + 1) << "the log line alone";
}

TEST_F(FillerScene, RunningAnOperationAgainLeavesTheSameStateButItsDelayedCallsAddUp) {
  auto& filler = static_cast<ScriptFile_Qx08_41&>(Filled(41));
  filler.RunPattern2();
  const Changes once = Changed();
  filler.RunPattern2();
  // The second run sets the flags to the same values again. If it flipped them, they would be back
  // at the start and the map would be empty.
  EXPECT_EQ(Changed(), once);
  EXPECT_TRUE(onTarget->activeSelf());
  EXPECT_FALSE(offTarget->activeSelf());
  world.RunFor(10, kFrame);
  // Each run schedules a call of its own, and a second one does not replace the first.
  EXPECT_EQ(LogLinesWith("has no operation LoadTheScene"), 2u);
  EXPECT_EQ(Changed(), once);
}

TEST_F(FillerScene, AnOperationEndsAtACarrierWithoutItsTargetKeepingWhatRanBefore) {
  auto& filler = static_cast<ScriptFile_Qx08_41&>(Filled(41));
  // The bare object is not in the carriers list, so Changed reports on the fully loaded ones
  // alone.
  filler.carrier3 = &Make("bare");  // carries no filler component
  filler.RunPattern2();             // ON SCHED OFF STORE 41- ...
  EXPECT_TRUE(onTarget->activeSelf());
  EXPECT_FALSE(offTarget->activeSelf());
  EXPECT_TRUE(filler.IsInvoking("LoadTheScene"));
  EXPECT_EQ(eng::PlayerPrefs::GetInt("Instruction"), 1);
  // carrier3 is the first carrier this operation turns to, so stopping there leaves all the later
  // toggles undone.
  EXPECT_TRUE(Changed().empty()) << "nos. 42 to 50 keep their flags";
  EXPECT_TRUE(eng::Log::Lines().empty()) << "nothing is reported";
}

TEST_F(FillerScene, AnOperationWhoseFirstFieldIsEmptyOrGoneChangesNothing) {
  // The first pass leaves the field null; the second points it at an object that has since been
  // destroyed. Both must end the operation at its first step.
  for (bool destroyed : {false, true}) {
    auto& filler = static_cast<ScriptFile_Qx08_41&>(Filled(41));
    filler.switchOnTarget = nullptr;
    if (destroyed) {
      eng::GameObject& gone = Make("gone");
      filler.switchOnTarget = &gone;
      eng::Destroy(&gone);
      // Destruction happens at the end of a frame, so without this the field would still point at
      // a live object.
      world.RunFrame(kFrame);
    }
    Press(filler, "RunPattern2");
    EXPECT_FALSE(onTarget->activeSelf());
    EXPECT_TRUE(offTarget->activeSelf());
    EXPECT_FALSE(filler.IsInvoking("LoadTheScene"));
    EXPECT_FALSE(Stored());
    EXPECT_TRUE(Changed().empty());
    EXPECT_TRUE(eng::Log::Lines().empty());
  }
}

TEST_F(FillerScene, ThePanelOperationWorksOnTheFieldsOfNo3OutsideTheRoles) {
  auto& panel = static_cast<ScriptFile_Qx03_3&>(Filled(3));
  panel.panelShowTarget = onTarget;
  // This object plays two parts: it carries the toggled no. 10 and is itself switched off at the
  // end.
  panel.Instruction_Panel = &Carrier("Instruction_Panel");
  panel.panelCarrier1 = &Carrier("panelCarrier1");
  panel.panelCarrier2 = &Carrier("panelCarrier2");
  panel.panelCarrier3 = &Carrier("panelCarrier3");
  panel.panelCarrier4 = &Carrier("panelCarrier4");
  Press(panel, "RunPanelPattern");
  EXPECT_TRUE(onTarget->activeSelf());
  EXPECT_FALSE(panel.Instruction_Panel->activeSelf());
  EXPECT_TRUE(offTarget->activeSelf()) << "switchOffTarget is not the panel's";
  // None of these classes is in the always enabled set, so each entry is a flag that went from on
  // to off. carrier2 gets two of them, listed in the order the components were added.
  EXPECT_EQ(Changed(), (Changes{{"Instruction_Panel", {10}},
                                {"panelCarrier1", {11}},
                                {"panelCarrier2", {12}},
                                {"carrier2", {15, 19}},
                                {"panelCarrier3", {16}},
                                {"carrier1", {17}},
                                {"panelCarrier4", {18}}}));
  EXPECT_EQ(eng::PlayerPrefs::GetInt("Instruction"), 1);
  EXPECT_TRUE(panel.IsInvoking("LoadTheScene"));
}

TEST_F(FillerScene, InstanceHoldsTheComponentOfItsClassCreatedLast) {
  EXPECT_EQ(ScriptFile_Qx03_1::instance.get().get(), nullptr);
  auto* first = Make("first").AddComponent<ScriptFile_Qx03_1>();
  EXPECT_EQ(ScriptFile_Qx03_1::instance.get().get(), first);
  auto* second = Make("second").AddComponent<ScriptFile_Qx03_1>();
  // A frame passes to show that the older component does not take the place back.
  world.RunFrame(kFrame);
  EXPECT_EQ(ScriptFile_Qx03_1::instance.get().get(), second);
  EXPECT_EQ(ScriptFile_Qx08_18::instance.get().get(), nullptr) << "each class keeps its own";
  // Recorded at creation: on an object switched off, when it first comes on.
  eng::GameObject& later = Make("later", false);
  auto* third = later.AddComponent<ScriptFile_Qx03_1>();
  // The object is still off, so the component exists but has not been recorded yet.
  EXPECT_EQ(ScriptFile_Qx03_1::instance.get().get(), second);
  later.SetActive(true);
  EXPECT_EQ(ScriptFile_Qx03_1::instance.get().get(), third);
}

TEST_F(FillerScene, ASceneWithFillerComponentsAndNoBindingsChangesNothing) {
  world.SetBuild({"filler",
                  {{"Filled", [this](eng::World&) {
                      // Loading replaces the objects made by SetUp, so the target pointers and the
                      // carrier list have to be made anew inside the builder.
                      MakeTargets();
                      auto& filler = static_cast<ScriptFile_Qx08_41&>(Filled(41));
                      filler.idleObject1 = &Carrier("spare");
                    }}}});
  ASSERT_TRUE(world.LoadSceneNow(0));
  // Building the scene may leave events of its own, so counting starts after the load.
  const size_t loaded = world.trace().events().size();
  // Longer than the ten-second delay, so a call scheduled while loading would have come due and
  // left its log line.
  world.RunFor(15, kFrame);
  EXPECT_EQ(world.trace().events().size(), loaded) << "no switch, preference or log line";
  EXPECT_FALSE(Stored());
  EXPECT_TRUE(Changed().empty());
  EXPECT_TRUE(eng::Log::Lines().empty());
  EXPECT_FALSE(onTarget->activeSelf());
  EXPECT_TRUE(offTarget->activeSelf());
}
