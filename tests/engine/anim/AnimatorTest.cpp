/*
 * Checks what an eng::Animator keeps: parameters reached by name or by hash, triggers, damped
 * floats, and the current and previous state. Where no frame is run between calls, the calls alone
 * account for the results. The clip test gives states their clips with AddState, steps frames, and
 * has a Fists component on the same object record the calls that clip events raise.
 */
#include <gtest/gtest.h>

#include <string>

#include "../core/AllocationCounter.h"
#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"

namespace {

struct AnimatorTest : ::testing::Test {
  eng::World world;
  // Uses world in its initialiser, so it has to be declared after it: members are initialised in
  // declaration order.
  eng::Animator* anim = world.CreateObject("hero").AddComponent<eng::Animator>();
};

TEST_F(AnimatorTest, NameAndIdReachTheSameParameter) {
  const int speedId = eng::Animator::StringToHash("Speed");
  const int jumpId = eng::Animator::StringToHash("Jump");
  EXPECT_EQ(speedId, eng::Animator::StringToHash("Speed"));
  EXPECT_NE(speedId, jumpId);

  anim->SetFloat("Speed", 2.5f);
  EXPECT_FLOAT_EQ(anim->GetFloat(speedId), 2.5f);
  anim->SetBool(jumpId, true);
  EXPECT_TRUE(anim->GetBool("Jump"));
  anim->SetInteger("Weapon", 3);
  EXPECT_EQ(anim->GetInteger(eng::Animator::StringToHash("Weapon")), 3);
  // Never written: default values.
  EXPECT_FALSE(anim->GetBool("Missing"));
  EXPECT_EQ(anim->GetFloat("Missing"), 0.0f);
  EXPECT_FALSE(anim->HasParameter("Missing"));
}

TEST_F(AnimatorTest, TriggerStaysSetUntilReset) {
  anim->SetTrigger("Fire");
  anim->SetTrigger(eng::Animator::StringToHash("Fire"));
  EXPECT_TRUE(anim->IsTriggerSet("Fire"));
  // Both calls count, one by name and one by id, yet the single reset below clears the trigger.
  EXPECT_EQ(anim->TriggerCount("Fire"), 2);
  world.RunFrames(3, 1 / 60.f);
  EXPECT_TRUE(anim->IsTriggerSet("Fire"));
  anim->ResetTrigger("Fire");
  EXPECT_FALSE(anim->IsTriggerSet("Fire"));
}

TEST_F(AnimatorTest, DampingMovesTowardTheTargetWithoutOvershoot) {
  float last = 0.0f;
  for (int i = 0; i < 30; ++i) {
    anim->SetFloat("Speed", 1.0f, 0.1f, 1 / 60.f);
    const float now = anim->GetFloat("Speed");
    // Strictly greater on all 30 calls, so the value may not arrive early: once at 1 it could not
    // rise again without breaking the upper limit. The calls cover 0.5 s, five times the 0.1 s
    // damping time.
    EXPECT_GT(now, last);
    EXPECT_LE(now, 1.0f);
    last = now;
  }
  EXPECT_GT(last, 0.9f);
  anim->SetFloat("Speed", 0.25f, 0.0f, 1 / 60.f);  // no damping: at once
  EXPECT_FLOAT_EQ(anim->GetFloat("Speed"), 0.25f);
}

TEST_F(AnimatorTest, WritesWhileDisabledAreKept) {
  anim->setEnabled(false);
  anim->SetBool("Run", true);
  anim->SetTrigger("Hit");
  anim->Play("Die");
  // A frame passes while the animator is disabled, so the values must survive both that frame and
  // the enabling after it.
  world.RunFrame(1 / 60.f);
  anim->setEnabled(true);
  EXPECT_TRUE(anim->GetBool("Run"));
  EXPECT_TRUE(anim->IsTriggerSet("Hit"));
  EXPECT_EQ(anim->currentState(), "Die");
}

TEST_F(AnimatorTest, PlayAndCrossFadeTrackTheState) {
  anim->Play("Idle", -1, 0.5f);
  EXPECT_EQ(anim->stateChanges(), 1);
  EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
  EXPECT_FLOAT_EQ(anim->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
  anim->CrossFade("Run", 0.2f);
  EXPECT_EQ(anim->currentState(), "Run");
  EXPECT_EQ(anim->previousState(), "Idle");
  EXPECT_FLOAT_EQ(anim->lastCrossFadeDuration(), 0.2f);
  EXPECT_EQ(anim->GetCurrentAnimatorStateInfo().nameHash, eng::Animator::StringToHash("Run"));
  EXPECT_EQ(anim->stateChanges(), 2);
}

// A runner's states, named past any short string: a new animator plays
// them and keeps the previous one without allocating.
TEST_F(AnimatorTest, LongStateNamesPlayWithoutAllocating) {
  coretest::AllocationCounter counter;
  anim->Play("standard_run_inPlace", -1, 0.0f);
  anim->CrossFade("jump_over_the_barrier", 0.1f);
  // Returning to a state that is no longer current is a change like the others, so the count below
  // is 3, and current and previous trade places.
  anim->Play("standard_run_inPlace");
  EXPECT_EQ(counter.count(), 0u);
  EXPECT_EQ(anim->currentState(), "standard_run_inPlace");
  EXPECT_EQ(anim->previousState(), "jump_over_the_barrier");
  EXPECT_EQ(anim->stateChanges(), 3);
}

TEST_F(AnimatorTest, PlayWithoutATimeDoesNotRestartTheCurrentState) {
  struct Step {
    const char* what;
    void (*call)(eng::Animator&);
    const char* state;
    float time;
    int changes;
  };
  // One animator goes through the steps in order, so a row builds on those before it. Naming the
  // current state without a time leaves its time and the count alone, as in the third and fourth
  // rows; giving a time restarts it and counts as a change even though the name stays the same.
  const Step steps[] = {
      {"first state", [](eng::Animator& a) { a.Play("fist_fight_A"); }, "fist_fight_A", 0.0f, 1},
      {"restart at a time", [](eng::Animator& a) { a.Play("fist_fight_A", -1, 0.5f); }, "fist_fight_A", 0.5f, 2},
      {"played again", [](eng::Animator& a) { a.Play("fist_fight_A"); }, "fist_fight_A", 0.5f, 2},
      {"cross-faded again", [](eng::Animator& a) { a.CrossFade("fist_fight_A", 0.2f); }, "fist_fight_A", 0.5f, 2},
      {"another state", [](eng::Animator& a) { a.Play("idle"); }, "idle", 0.0f, 3},
      {"restart the current state", [](eng::Animator& a) { a.Play(a.currentState(), -1, 0.0f); }, "idle", 0.0f, 4},
      {"cross-fade elsewhere", [](eng::Animator& a) { a.CrossFade("run", 0.3f, -1, 0.25f); }, "run", 0.25f, 5},
  };
  for (const Step& s : steps) {
    s.call(*anim);
    EXPECT_EQ(anim->currentState(), s.state) << s.what;
    EXPECT_FLOAT_EQ(anim->GetCurrentAnimatorStateInfo().normalizedTime, s.time) << s.what;
    EXPECT_EQ(anim->stateChanges(), s.changes) << s.what;
  }
  EXPECT_FLOAT_EQ(anim->lastCrossFadeDuration(), 0.3f);
  EXPECT_EQ(anim->previousState(), "idle");
}

// Writes "<operation>@<frame>" for each call a clip event makes.
struct Fists : eng::Component {
  ENG_COMPONENT(Fists)
  std::string heard;
  void note(const char* what) {
    heard += std::string(heard.empty() ? "" : " ") + what + "@" + std::to_string(eng::Time::frameCount() - 1);
  }
  void Hit() { note("Hit"); }
  void Step() { note("Step"); }
};
const eng::ClassInfo& Fists::StaticClass() {
  static const eng::ClassInfo info("Fists", {eng::Op("Hit", &Fists::Hit), eng::Op("Step", &Fists::Step)},
                                   &eng::Component::StaticClass());
  return info;
}

TEST(AnimatorClips, StatesWithClipsAdvanceAndRaiseTheirEvents) {
  struct Case {
    const char* what;
    const char* state;
    void (*meanwhile)(eng::Animator&);  // after frame 3
    const char* heard;                  // frames of 0.125 s from the Play
    float timeAfter;                    // normalised, after 8 frames
  };
  // Frames last 0.125 s: the punch event at 0.25 s falls on frame 2, and 8 frames are 1 s, or 2.0
  // lengths of the 0.5 s clip, as normalised time runs on past 1 even without looping. Restarted
  // after frame 3, it hits again on frame 5 and ends at 0.625 / 0.5 = 1.25.
  const Case cases[] = {
      {"once through", "punch", [](eng::Animator&) {}, "Hit@2", 2.0f},
      {"played again goes on", "punch", [](eng::Animator& a) { a.Play("punch"); }, "Hit@2", 2.0f},
      {"restarted", "punch", [](eng::Animator& a) { a.Play("punch", -1, 0.0f); }, "Hit@2 Hit@5", 1.25f},
      {"looping, every turn", "run", [](eng::Animator&) {}, "Step@1 Step@2 Step@4 Step@6 Step@8", 2.0f},
      {"a state without a clip", "idle", [](eng::Animator&) {}, "", 0.0f},
  };
  for (const Case& c : cases) {
    eng::World world;
    eng::GameObject& robot = world.CreateObject("robot");
    auto* anim = robot.AddComponent<eng::Animator>();
    auto* fists = robot.AddComponent<Fists>();
    eng::AnimationClip punch{"melle1", 0.5f};
    punch.events = {{0.25f, "Hit", {}}};
    anim->AddState("punch", punch);
    eng::AnimationClip run{"running_inPlace", 0.5f};
    // A turn is 4 frames, so the event at 0 s comes on frame 1, then on 4 and 8 as a new turn
    // begins, and the one at 0.25 s on 2 and 6.
    run.events = {{0.25f, "Step", {}}, {0.0f, "Step", {}}};
    anim->AddState("run", run, true);
    world.RunFrame(0.125f);  // frame 0
    // The "idle" case has no AddState call: the state can be played all the same, but its time
    // stays 0 and it raises nothing.
    anim->Play(c.state);
    world.RunFrames(3, 0.125f);
    c.meanwhile(*anim);
    world.RunFrames(5, 0.125f);
    EXPECT_EQ(fists->heard, c.heard) << c.what;
    EXPECT_FLOAT_EQ(anim->GetCurrentAnimatorStateInfo().normalizedTime, c.timeAfter) << c.what;
  }
}

}  // namespace
