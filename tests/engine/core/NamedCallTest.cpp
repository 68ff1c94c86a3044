/*
 * Checks calls made by operation name: delayed and repeating calls, messages sent to an object,
 * and direct calls. The fixture gives each test a world with one recorder labelled "r", and the
 * operations leave lines in the shared log. Delayed calls fire only as the world is stepped, so
 * tests schedule, run some simulated time and count lines. Refused calls are recognised by a
 * missing event together with a line in the engine's log.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "CoreTestSupport.h"
#include "engine/core/Log.h"

using namespace coretest;

namespace {
struct NamedCallTest : ::testing::Test {
  // Runs after the members are built, so it also removes the Awake and OnEnable lines of the
  // fixture's own recorder.
  void SetUp() override { Events().clear(); }
  eng::World world;
  // Relies on the world being declared above it, because members are initialized in declaration
  // order.
  Recorder* rec = world.CreateObject("r").AddComponent<Recorder>();
};
}  // namespace

TEST_F(NamedCallTest, InvokeCallsOnceAfterTheDelay) {
  rec->Invoke("Ping", 0.5);
  world.RunFor(0.4, 0.1f);
  EXPECT_EQ(Count("r.Ping"), 0);
  // Brings the total to 0.7 s, past the 0.5 s delay; the extra second below shows that the call
  // does not come again.
  world.RunFor(0.3, 0.1f);
  EXPECT_EQ(Count("r.Ping"), 1);
  world.RunFor(1.0, 0.1f);
  EXPECT_EQ(Count("r.Ping"), 1);
}

TEST_F(NamedCallTest, RepeatingCallTicksOnlyWhileEnabled) {
  rec->InvokeRepeating("Ping", 0.0, 0.25);
  world.RunFor(1.0, 0.05f);
  int enabledTicks = Count("r.Ping");
  EXPECT_EQ(enabledTicks, 5) << "ticks at 0, 0.25, 0.5, 0.75 and 1";
  rec->setEnabled(false);
  world.RunFor(1.0, 0.05f);
  EXPECT_EQ(Count("r.Ping"), enabledTicks);
  rec->setEnabled(true);
  // Half a second gives two ticks at a period of 0.25. Had the ticks missed during the disabled
  // second been replayed, there would be more.
  world.RunFor(0.5, 0.05f);
  EXPECT_EQ(Count("r.Ping"), enabledTicks + 2) << "missed ticks are not caught up";
  EXPECT_TRUE(rec->IsInvoking("Ping"));
  rec->CancelInvoke("Ping");
  EXPECT_FALSE(rec->IsInvoking("Ping"));
}

TEST_F(NamedCallTest, SendMessageReachesEveryComponentThatDeclaresIt) {
  auto& o = rec->gameObject();
  o.AddComponent<Recorder>()->label = "second";
  o.SendMessage("Say", std::string("hi"));
  o.SendMessage("Unknown");  // tolerated
  EXPECT_EQ(Count("r.Say:hi"), 1);
  EXPECT_EQ(Count("second.Say:hi"), 1);
}

TEST_F(NamedCallTest, UnknownOperationIsLoggedAndTolerated) {
  // The return value tells whether an operation was found; an unknown name gives false and a log
  // line instead of an exception.
  EXPECT_FALSE(rec->CallOperation("Nope"));
  EXPECT_TRUE(eng::Log::Contains("Recorder has no operation Nope"));
  EXPECT_TRUE(rec->CallOperation("Ping"));
  EXPECT_EQ(world.FindComponentByClass("Recorder"), rec);
}

namespace {
// Schedules a call on itself while it is being destroyed.
struct LastCall : Recorder {
  ENG_COMPONENT_NO_OPS(LastCall, Recorder)
  void OnDestroy() override {
    Invoke("Ping", 0.0);
    InvokeRepeating("Ping", 0.0, 0.1);
  }
};
}  // namespace

TEST_F(NamedCallTest, CallsScheduledWhileBeingDestroyedAreDropped) {
  eng::GameObject& o = world.CreateObject("last");
  LastCall* own = o.AddComponent<LastCall>();
  LastCall* onObject = world.CreateObject("other").AddComponent<LastCall>();
  // Covers both ways to reach OnDestroy: destroying the component alone and destroying the object
  // that owns it.
  eng::Destroy(own);
  eng::Destroy(&onObject->gameObject());
  world.RunFrame(kFrame);
  EXPECT_EQ(world.routines().pending(), 0u);
  world.RunFrames(3, kFrame);
  // Label and log prefix are the default "r", so any call that slipped through would be counted
  // here.
  EXPECT_EQ(Count("r.Ping"), 0);
}

TEST_F(NamedCallTest, RepeatingCallWithAPeriodOfZeroOrLessIsRefused) {
  // NaN is in the list because every ordered comparison with it is false, so a plain "period <= 0"
  // test would let it pass.
  for (double period : {0.0, -0.5, std::nan("")}) {
    SCOPED_TRACE(period);
    eng::Log::Clear();
    rec->InvokeRepeating("Ping", 0.0, period);
    EXPECT_FALSE(rec->IsInvoking("Ping"));
    EXPECT_TRUE(eng::Log::Contains("Recorder: repeating call Ping refused"));
  }
  world.RunFrames(5, kFrame);
  EXPECT_EQ(Count("r.Ping"), 0);
  EXPECT_EQ(world.routines().pending(), 0u);
}

TEST_F(NamedCallTest, MessageCarriesAnObjectOrComponent) {
  auto& o = rec->gameObject();
  auto& enemy = world.CreateObject("Enemy");
  auto* other = enemy.AddComponent<Recorder>();
  other->label = "enemy";
  Events().clear();
  o.SendMessage("Hit", &enemy);
  o.SendMessage("Meet", other);
  o.SendMessage("Hit");  // no argument: null
  EXPECT_EQ(Events(), (std::vector<std::string>{"r.Hit:Enemy", "r.Meet:enemy", "r.Hit:null"}));

  Events().clear();
  // The value is made while the enemy is alive and delivered after its destruction is complete, so
  // it has to notice that its target has gone.
  eng::Value held = &enemy;
  eng::Destroy(&enemy);
  world.RunFrame(kFrame);
  // Removes what the frame and the enemy's teardown logged, leaving only the delivery below.
  Events().clear();
  o.SendMessage("Hit", held);
  EXPECT_EQ(Events(), std::vector<std::string>{"r.Hit:null"}) << "a destroyed target arrives as null";

  Events().clear();
  o.SendMessage("Meet", &o);  // an object where a component is declared
  // A mismatched argument cancels the call altogether; it does not arrive as null, which would
  // have logged "r.Meet:null".
  EXPECT_TRUE(Events().empty());
  EXPECT_TRUE(eng::Log::Contains("Recorder.Meet: error: the argument is an object of another kind"));
}

TEST_F(NamedCallTest, MessageReachesDisabledComponentsAndNothingOnAnInactiveObject) {
  auto& o = rec->gameObject();
  auto* second = o.AddComponent<Recorder>();
  second->label = "second";
  second->setEnabled(false);
  o.SendMessage("Ping");
  EXPECT_EQ(Count("r.Ping"), 1);
  EXPECT_EQ(Count("second.Ping"), 1) << "enabled or not";

  auto& parent = world.CreateObject("parent");
  o.transform().SetParent(&parent.transform());
  // The object is made inactive first by its own switch and then through its parent; messages must
  // be ignored in both cases.
  for (eng::GameObject* off : {&o, &parent}) {
    SCOPED_TRACE(off->name());
    Events().clear();
    off->SetActive(false);
    o.SendMessage("Ping");
    o.SendMessage("Delay");
    // Runs longer than the one-second wait in Delay, so a routine that had been started would show
    // up.
    world.RunFor(1.5, 0.1f);
    EXPECT_EQ(Count("r.Ping") + Count("second.Ping") + Count("r.Delay") + Count("second.Delay"), 0);
    off->SetActive(true);
  }
}

TEST_F(NamedCallTest, OneShotCallFiresAfterDeactivationOnlyDestroyOrCancelStopsIt) {
  struct Case {
    const char* name;
    // Takes a plain function pointer, so the actions in the table cannot capture anything and get
    // the recorder as an argument.
    void (*act)(Recorder&);
    int pings;
    int laterTicks;  // of a repeating call, which ticks only while live
  };
  const Case cases[] = {
      {"deactivate", [](Recorder& r) { r.gameObject().SetActive(false); }, 1, 0},
      {"disable", [](Recorder& r) { r.setEnabled(false); }, 1, 0},
      {"cancel", [](Recorder& r) { r.CancelInvoke("Ping"); }, 0, 10},
      {"destroy component", [](Recorder& r) { eng::Destroy(&r); }, 0, 0},
      {"destroy object", [](Recorder& r) { eng::Destroy(&r.gameObject()); }, 0, 0},
  };
  auto ticks = [] {
    // Matches by prefix, since Say puts its argument text after the colon.
    return std::count_if(Events().begin(), Events().end(), [](const std::string& e) { return e.starts_with("r.Say"); });
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Events().clear();
    eng::World w;
    auto* r = w.CreateObject("x").AddComponent<Recorder>();
    r->Invoke("Ping", 0.5);
    r->InvokeRepeating("Say", 0.1, 0.1);
    // At 0.2 s the repeating call has ticked at 0.1 and 0.2, while the single call at 0.5 is still
    // waiting.
    w.RunFrames(2, 0.1f);
    const auto before = ticks();
    EXPECT_EQ(before, 2);
    c.act(*r);
    // Ten more frames end at 1.2 s, past the single call's time. Cancelling "Ping" leaves "Say"
    // alone, hence its 10 further ticks in that row.
    w.RunFrames(10, 0.1f);
    EXPECT_EQ(Count("r.Ping"), c.pings);
    EXPECT_EQ(ticks() - before, c.laterTicks);
  }
}
