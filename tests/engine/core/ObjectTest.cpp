/*
 * Checks the object model: handles and deferred destruction, lookup by name, tag and class,
 * copying with Instantiate, transform poses with their lists of moves, and the notices that
 * modules receive. Most tests build a small scene in the fixture's world, run frames by hand, and
 * read engine state or the shared event log. Destruction completes only when a frame runs, so
 * tests that need an object really gone run one after Destroy. Where heap use matters, the counter
 * is created after the setup, so that only the steps below it are measured.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "CoreTestSupport.h"
#include "engine/core/ComponentCache.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "AllocationCounter.h"

using namespace coretest;

namespace {
struct ObjectTest : ::testing::Test {
  void SetUp() override { Events().clear(); }
  eng::World world;
};

// Carries one handle to an object, one to a component and a plain value, so a copy can be checked
// for each kind of field. Update uses the object handle before it logs, so "holder.after" appears
// only if the handle pointed to something.
struct Holder : eng::Component {
  ENG_COMPONENT_NO_OPS(Holder, eng::Component)
  eng::Ref<eng::GameObject> target;
  eng::Ref<Recorder> recorder;
  int value = 0;
  void Update() override {
    target->SetActive(true);  // throws when the target is gone
    Events().push_back("holder.after");
  }
};
}  // namespace

TEST_F(ObjectTest, DestroyIsDeferredAndHandlesGoNull) {
  auto& o = world.CreateObject("gone");
  o.AddComponent<Recorder>();
  eng::Ref<eng::GameObject> handle(&o);
  world.RunFrame(kFrame);
  // Forgets Awake, OnEnable and the first frame's callbacks, so the final comparison shows the
  // teardown only.
  Events().clear();

  eng::Destroy(&o);
  eng::Destroy(&o);  // twice is a no-op
  EXPECT_TRUE(handle) << "the object lives until the end of the frame";
  EXPECT_EQ(world.Find("gone"), nullptr) << "but it is no longer found";
  world.RunFrame(kFrame);
  EXPECT_FALSE(handle);
  EXPECT_EQ(handle.get(), nullptr);
  EXPECT_THROW(handle->name(), eng::MissingReference);
  // One OnDisable and one OnDestroy, in that order, although Destroy was called twice. No Update
  // appears either, so an object marked for destruction is skipped in the frame that removes it.
  EXPECT_EQ(Events(), (std::vector<std::string>{"r.OnDisable", "r.OnDestroy"}));
}

TEST_F(ObjectTest, DelayedDestroyCountsScaledTime) {
  auto& o = world.CreateObject("later");
  eng::Ref<eng::GameObject> handle(&o);
  eng::Destroy(&o, 1.0);
  // Checks on both sides of the one-second delay, at about 0.9 s and 1.1 s. The margin keeps
  // rounding in the summed 0.1 s steps from deciding the result.
  world.RunFor(0.9, 0.1f);
  EXPECT_TRUE(handle);
  world.RunFor(0.2, 0.1f);
  EXPECT_FALSE(handle);
}

TEST_F(ObjectTest, MissingReferenceStopsOnlyThatCallback) {
  // The target handle is left unset, so the very first Update throws. The recorder is created
  // afterwards and comes later in the pass, which makes its Update proof that the pass went on.
  auto* h = world.CreateObject("h").AddComponent<Holder>();
  world.CreateObject("next").AddComponent<Recorder>()->label = "next";
  world.RunFrame(kFrame);
  EXPECT_EQ(Count("holder.after"), 0);
  EXPECT_EQ(Count("next.Update"), 1) << "the dispatcher carries on";
  EXPECT_TRUE(eng::Log::Contains("Holder.Update: missing reference"));
  h->setEnabled(false);
}

TEST_F(ObjectTest, FindByNameAndTagReturnsFirstActiveInCreationOrder) {
  auto& a = world.CreateObject("same");
  auto& b = world.CreateObject("same");
  a.setTag("MainCamera");
  b.setTag("MainCamera");
  EXPECT_EQ(eng::GameObject::Find("same"), &a);
  a.SetActive(false);
  EXPECT_EQ(eng::GameObject::Find("same"), &b);
  EXPECT_EQ(eng::GameObject::FindWithTag("MainCamera"), &b);
  // Reactivated, a is found first again: the order follows creation and not the latest activation.
  a.SetActive(true);
  EXPECT_EQ(eng::GameObject::FindWithTag("MainCamera"), &a);
  EXPECT_EQ(eng::GameObject::FindGameObjectsWithTag("MainCamera").size(), 2u);
  // Changing the name and tag must also update what the lookups find, under the new value as well
  // as the old one.
  b.setName("renamed");
  b.setTag("Player");
  EXPECT_EQ(eng::GameObject::Find("renamed"), &b);
  EXPECT_EQ(eng::GameObject::FindGameObjectsWithTag("MainCamera").size(), 1u);
}

TEST_F(ObjectTest, InstantiateCopiesFieldsAndRemapsInnerHandles) {
  auto& tmpl = world.CreateObject("Enemy");
  auto& child = world.CreateObject("Gun", &tmpl.transform());
  auto& outside = world.CreateObject("Target");
  auto* h = tmpl.AddComponent<Holder>();
  h->value = 7;
  // Both handles point into the template's own subtree, so in the copy they have to lead to the
  // copied child and its recorder, not back to the template's.
  h->target = &child;
  h->recorder = child.AddComponent<Recorder>();
  h->setEnabled(false);
  eng::GameObject* copy = eng::Instantiate(tmpl);
  auto* hc = copy->GetComponent<Holder>();
  ASSERT_NE(hc, nullptr);
  EXPECT_EQ(copy->name(), "Enemy(Clone)");
  EXPECT_EQ(hc->value, 7);
  EXPECT_FALSE(hc->enabled());
  EXPECT_EQ(hc->target.get(), &copy->transform().GetChild(0).gameObject());
  EXPECT_EQ(hc->recorder.get(), copy->transform().GetChild(0).gameObject().GetComponent<Recorder>());
  // Now the handle leaves the subtree. There is no copied counterpart to redirect it to, so the
  // new copy shares the same target.
  h->target = &outside;
  EXPECT_EQ(eng::Instantiate(tmpl)->GetComponent<Holder>()->target.get(), &outside)
      << "handles outside the copied subtree stay as they are";
  EXPECT_THROW(copy->transform().GetChild(5), eng::MissingReference);
}

TEST_F(ObjectTest, TransformComposesParentPoses) {
  auto& parent = world.CreateObject("p");
  auto& child = world.CreateObject("c", &parent.transform());
  // The parent stands at x = 10 and is turned 90 degrees about Y, which maps the child's local (0,
  // 0, 1) to world (1, 0, 0). The child therefore stands at (11, 0, 0).
  parent.transform().setPosition({10, 0, 0});
  parent.transform().setEulerAngles({0, 90, 0});
  child.transform().setLocalPosition({0, 0, 1});
  eng::Vector3 p = child.transform().position();
  EXPECT_NEAR(p.x, 11, 1e-4);
  EXPECT_NEAR(p.z, 0, 1e-4);
  // Without a second argument SetParent keeps the world pose and recomputes the local values;
  // passing false, as a later test does, keeps the local values instead.
  child.transform().SetParent(nullptr);
  EXPECT_NEAR(child.transform().position().x, 11, 1e-4) << "world pose stays";
}

namespace {
struct Fresh {
  eng::Vector3 position;
  eng::Quaternion rotation;
  eng::Vector3 scale;
};
// The world pose composed afresh from the local values up the parents.
Fresh Compose(const eng::Transform& t) {
  // A transform without a parent ends the recursion: its local values are its world values.
  if (!t.parent()) return {t.localPosition(), t.localRotation(), t.localScale()};
  const Fresh p = Compose(*t.parent());
  // Scales the local position by the parent's scale, then turns it, then adds the parent's
  // position. The results are compared for exact float equality, so changing the order of these
  // operations could fail the test through rounding alone.
  return {p.position + p.rotation * eng::Vector3::Scale(p.scale, t.localPosition()), p.rotation * t.localRotation(),
          eng::Vector3::Scale(p.scale, t.localScale())};
}
}  // namespace

// Whatever changes up the chain, a child's world values are exactly the
// fresh composition, read once or again.
TEST_F(ObjectTest, WorldPoseFollowsEveryChangeUpTheChain) {
  auto& top = world.CreateObject("top");
  auto& mid = world.CreateObject("mid", &top.transform());
  auto& leaf = world.CreateObject("leaf", &mid.transform());
  auto& other = world.CreateObject("other");
  other.transform().setPosition({-3, 2, 8});
  leaf.transform().setLocalPosition({0.3f, 1.7f, -2.1f});
  leaf.transform().setLocalEulerAngles({10, 20, 30});
  // The steps build on each other. When top moves for the second time, mid already hangs below
  // other, so that move must leave the leaf's pose alone.
  const std::vector<std::pair<const char*, std::function<void()>>> steps = {
      {"nothing yet", [] {}},
      {"top moves", [&] { top.transform().setPosition({10, 0.5f, -4}); }},
      {"top turns", [&] { top.transform().setEulerAngles({0, 33, 7}); }},
      {"mid scales", [&] { mid.transform().setLocalScale({2, 0.5f, 3}); }},
      {"mid moves", [&] { mid.transform().setLocalPosition({1, 2, 3}); }},
      {"leaf turns", [&] { leaf.transform().Rotate({12, 0, 0}); }},
      {"mid changes parent, keeping its locals", [&] { mid.transform().SetParent(&other.transform(), false); }},
      {"other turns", [&] { other.transform().Rotate({0, 45, 0}, eng::Space::World); }},
      {"top moves again", [&] { top.transform().setPosition({0, 0, 0}); }},
      {"mid goes to the top level", [&] { mid.transform().SetParent(nullptr); }},
      {"mid turns", [&] { mid.transform().setLocalEulerAngles({5, 6, 7}); }},
  };
  for (const auto& [step, act] : steps) {
    act();
    // Reads twice after each change: the first read may have to recompute the pose and the second
    // may use a stored one, and both must equal the fresh result.
    for (int read = 0; read < 2; ++read) {
      const eng::Transform& t = leaf.transform();
      const Fresh f = Compose(t);
      EXPECT_EQ(t.position(), f.position) << step;
      const eng::Quaternion r = t.rotation();
      EXPECT_EQ(std::vector<float>({r.x, r.y, r.z, r.w}),
                std::vector<float>({f.rotation.x, f.rotation.y, f.rotation.z, f.rotation.w}))
          << step;
      EXPECT_EQ(t.lossyScale(), f.scale) << step;
      const eng::Vector3 q(0.25f, -1, 2);
      EXPECT_EQ(t.TransformPoint(q), f.position + f.rotation * eng::Vector3::Scale(f.scale, q)) << step;
    }
  }
}

// A watched transform's moves, and its ancestors', are listed once until
// taken; moves of transforms with nothing watched below are not; the counts
// follow reparenting and a freed transform leaves the list.
TEST_F(ObjectTest, MovesOfWatchedTransformsAreListedOnceUntilTaken) {
  auto& root = world.CreateObject("root");
  auto& a = world.CreateObject("a", &root.transform());
  auto& b = world.CreateObject("b");
  auto& watched = world.CreateObject("watched", &a.transform());
  auto& tyre = world.CreateObject("tyre", &watched.transform());
  // Watches only this transform, in the chain root, a, watched, tyre. Its ancestors are affected
  // because their moves carry it along, while tyre below it and the separate b are not.
  watched.transform().Watch(7);
  std::vector<eng::Transform*> moves;
  // Takes the pending moves, which also empties the list, and returns the names in the listed
  // order.
  const auto taken = [&] {
    eng::Transform::TakeMoves(world, moves);
    std::vector<std::string> names;
    for (const eng::Transform* t : moves) names.push_back(t->gameObject().name());
    return names;
  };
  using Names = std::vector<std::string>;
  EXPECT_EQ(watched.transform().watchKey(), 7);
  root.transform().setPosition({1, 0, 0});
  watched.transform().setPosition({2, 0, 0});
  root.transform().setPosition({3, 0, 0});
  tyre.transform().Rotate({10, 0, 0});
  b.transform().setPosition({4, 0, 0});
  // Root moved twice but is listed once, at the place of its first move. The moves of tyre and b
  // are missing because neither has a watched transform at or below it.
  EXPECT_EQ(taken(), (Names{"root", "watched"}));
  EXPECT_EQ(taken(), Names{});
  // Changing the parent counts as a move of the watched transform itself, and shifts the count of
  // watches from the chain of a and root to b.
  watched.transform().SetParent(&b.transform());
  a.transform().setPosition({5, 0, 0});
  EXPECT_EQ(taken(), Names{"watched"}) << "the old parent has nothing watched below any more";
  b.transform().setPosition({6, 0, 0});
  EXPECT_EQ(taken(), Names{"b"});
  EXPECT_EQ(b.transform().watchesBelow(), 1u);
  EXPECT_EQ(root.transform().watchesBelow(), 0u);
  {
    eng::World other;
    auto& there = other.CreateObject("there");
    there.transform().Watch(0);
    there.transform().setPosition({1, 1, 1});
    b.transform().setPosition({7, 0, 0});
    EXPECT_EQ(taken(), Names{"b"}) << "another world's moves stay for it";
    // Reuses the same vector; the comparison below shows that its previous content is replaced and
    // not appended to.
    eng::Transform::TakeMoves(other, moves);
    EXPECT_EQ(moves, std::vector<eng::Transform*>{&there.transform()});
    // Moved again and left untaken, so it is still listed when its world is destroyed at the end
    // of this block.
    there.transform().setPosition({2, 2, 2});
  }
  EXPECT_EQ(taken(), Names{}) << "a freed transform leaves the list";
  watched.transform().Unwatch();
  // A key of -1 means not watched, which leaves 0 free as a valid key, as used above.
  EXPECT_EQ(watched.transform().watchKey(), -1);
  b.transform().setPosition({8, 0, 0});
  EXPECT_EQ(taken(), Names{});
}

// A set that leaves the value bit for bit as it was is no move: no new
// version, nothing listed (a body set down where it stands is not synced).
TEST_F(ObjectTest, ASetThatChangesNothingIsNoMove) {
  auto& parent = world.CreateObject("parent");
  auto& child = world.CreateObject("child", &parent.transform());
  parent.transform().setPosition({1, 2, 3});
  parent.transform().setLocalScale({2, 2, 2});
  child.transform().setLocalPosition({0, 1, 0});
  child.transform().Watch(0);
  std::vector<eng::Transform*> moves;
  // Takes the moves made during setup out of the list, so that it starts empty for the checks.
  eng::Transform::TakeMoves(world, moves);
  eng::Transform& p = parent.transform();
  eng::Transform& c = child.transform();
  // The child's version is the one compared, so the sets on the parent below must not raise it
  // either.
  const uint64_t v = c.version();
  p.setPosition(p.position());
  p.setRotation(p.rotation());
  p.setLocalScale(p.localScale());
  c.setLocalPosition(c.localPosition());
  c.setLocalRotation(c.localRotation());
  eng::Transform::TakeMoves(world, moves);
  EXPECT_TRUE(moves.empty());
  EXPECT_EQ(c.version(), v);
  c.setLocalPosition({-0.0f, 1, 0});  // equal as a number, not bit for bit
  EXPECT_GT(c.version(), v);
  eng::Transform::TakeMoves(world, moves);
  EXPECT_EQ(moves, std::vector<eng::Transform*>{&c});
  p.setPosition({4, 5, 6});
  // The parent's y of 5 plus its scale of 2 times the child's local y of 1 gives 7, so real moves
  // still get through after the ignored ones.
  EXPECT_FLOAT_EQ(c.position().y, 7.0f);
}

// The moved list keeps room for every watched transform from the moment it is
// watched: all of them moving at once later allocates nothing.
TEST_F(ObjectTest, WatchedTransformsAllMovingAtOnceAllocateNothing) {
  std::vector<eng::Transform*> all;
  for (int i = 0; i < 300; ++i) {
    // Watches 300 transforms under different keys; the names and the list's growth are paid for
    // here, before counting starts.
    auto& o = world.CreateObject("o" + std::to_string(i));
    o.transform().Watch(i);
    all.push_back(&o.transform());
  }
  std::vector<eng::Transform*> moves;
  // Moves a single transform and takes it first. The later burst of 300 then has to fit into room
  // reserved by watching, not into room left by an earlier burst of the same size.
  all[0]->setPosition({1, 0, 0});
  eng::Transform::TakeMoves(world, moves);
  AllocationCounter counter;
  for (eng::Transform* t : all) t->setPosition({2, 0, 0});
  eng::Transform::TakeMoves(world, moves);
  EXPECT_EQ(counter.count(), 0u);
  EXPECT_EQ(moves.size(), all.size());
}

namespace {
// One static of each kind of value, each with an initial value that the test changes, so a reset
// that skipped one or fell back to a zero or empty value would show.
struct WithStatics {
  static inline eng::Static<bool> flag{true};
  static inline eng::Static<int> count{3};
  static inline eng::Static<std::string> text{std::string("start")};
};
}  // namespace

TEST(Statics, ResetReturnsEveryStaticToProgramStart) {
  WithStatics::flag = false;
  WithStatics::count += 5;
  WithStatics::text = "changed";
  eng::ResetStatics();
  EXPECT_TRUE(WithStatics::flag);
  EXPECT_EQ(WithStatics::count, 3);
  EXPECT_EQ(WithStatics::text.get(), "start");
}

TEST_F(ObjectTest, TemplatesSleepUnderAnInactiveHolderAndCopiesWakeAtTheRoot) {
  eng::GameObject* shotTemplate = nullptr;
  eng::Build build;
  // The builder runs during the load and hands the template out through the captured pointer,
  // which is null until then. The pointer may be used only after LoadSceneNow.
  build.scenes.push_back({"Level", [&](eng::World& w) {
                            auto& holder = w.CreateObject("Templates");
                            holder.transform().setPosition({100, 0, 0});
                            auto& shot = w.CreateObject("Shot", &holder.transform());
                            shot.transform().setLocalPosition({0, 2, 0});
                            shot.AddComponent<Recorder>()->label = "shot";
                            w.CreateObject("Trail", &shot.transform()).AddComponent<Recorder>()->label = "trail";
                            // The shot is off by its own switch as well as under the inactive
                            // holder, yet a default copy comes out active: the copy's state
                            // follows the options, not the template.
                            shot.SetActive(false);
                            holder.SetActive(false);
                            shotTemplate = &shot;
                          }});
  world.SetBuild(build);
  world.LoadSceneNow(0);
  eng::GameObject& shot = *shotTemplate;
  world.RunFrame(kFrame);
  EXPECT_TRUE(Events().empty()) << "templates are never awoken";
  EXPECT_EQ(world.Find("Shot"), nullptr);

  struct Case {
    const char* name;
    eng::InstantiateOptions options;
    bool active;
    eng::Vector3 position;
  };
  auto& gun = world.CreateObject("Gun");
  gun.transform().setPosition({0, 0, 5});
  // The template's world position is (100, 0, 0) + (0, 2, 0) = (100, 2, 0), which a copy without a
  // parent keeps. Under the gun the local (0, 2, 0) is kept instead, giving (0, 2, 5).
  const Case cases[] = {
      {"default", {}, true, {100, 2, 0}},
      {"under a parent", {&gun.transform(), true}, true, {0, 2, 5}},
      {"asked inactive", {nullptr, false}, false, {100, 2, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Events().clear();
    eng::GameObject* copy = eng::Instantiate(shot, c.options);
    EXPECT_EQ(copy->activeSelf(), c.active);
    EXPECT_EQ(copy->activeInHierarchy(), c.active);
    EXPECT_EQ(copy->transform().parent(), c.options.parent);
    EXPECT_NEAR((copy->transform().position() - c.position).magnitude(), 0.0f, 1e-4f);
    // Find returns active objects only, so it must give this very copy when the copy is active and
    // something else when it is not.
    EXPECT_EQ(world.Find("Shot(Clone)") == copy, c.active);
    EXPECT_EQ(copy->transform().GetChild(0).gameObject().activeInHierarchy(), c.active);
    world.RunFrame(kFrame);
    const int awake = c.active ? 1 : 0;
    EXPECT_EQ(Count("shot.Awake"), awake);
    EXPECT_EQ(Count("shot.Start"), awake);
    EXPECT_EQ(Count("trail.Update"), awake);
    // Removes the copy and runs a frame, so that the next case's lookup by the same name cannot
    // meet it.
    eng::Destroy(copy);
    world.RunFrame(kFrame);
  }
  EXPECT_FALSE(shot.activeSelf()) << "the template stays as it was";
  EXPECT_EQ(shot.GetComponent<Recorder>()->isActiveAndEnabled(), false);
}

namespace {
struct Registered : eng::Component {
  ENG_COMPONENT_NO_OPS(Registered, eng::Component)
  int value = 0;
};
// Adds a field but no registration, so the class information it inherits is that of its base. A
// copy made from that information would lose the extra field.
struct Unregistered : Registered {
  int extra = 0;
};
}  // namespace

TEST_F(ObjectTest, InstantiateRefusesAClassWithoutItsOwnRegistration) {
  auto& tmpl = world.CreateObject("Crate");
  tmpl.AddComponent<Registered>()->value = 1;
  auto extra = std::make_unique<Unregistered>();  // AddComponent refuses this class at compile time
  extra->extra = 2;
  // Hands over a finished component, which gets past the compile-time check and leaves the refusal
  // to Instantiate at run time.
  tmpl.AttachComponent(std::move(extra));
  eng::GameObject* copy = eng::Instantiate(tmpl);
  auto copies = copy->GetComponents<Registered>();
  // The copy still gets the properly registered component; only the other one is left out, with a
  // log line naming the class and the object.
  ASSERT_EQ(copies.size(), 1u) << "the unregistered one is not copied as its base";
  EXPECT_EQ(dynamic_cast<Unregistered*>(copies[0]), nullptr);
  EXPECT_EQ(copies[0]->value, 1);
  EXPECT_TRUE(eng::Log::Contains("Instantiate: "));
  EXPECT_TRUE(eng::Log::Contains("Unregistered on Crate lacks its own ENG_COMPONENT registration"));
}

namespace {
struct AVeryLongComponentClassName : eng::Component {
  ENG_COMPONENT_NO_OPS(AVeryLongComponentClassName, eng::Component)
};
}  // namespace

TEST_F(ObjectTest, FindByLongNameTagOrClassMakesNoAllocation) {
  auto& o = world.CreateObject("A name well past any short-string buffer");
  o.setTag("A tag well past any short-string buffer");
  o.AddComponent<AVeryLongComponentClassName>();
  // Built before the counter, so its own heap block is not counted. The text is long on purpose:
  // if a lookup made a temporary string of it, that would reach operator new.
  const std::string missing = "No object goes by this rather long name";
  coretest::AllocationCounter counter;
  EXPECT_EQ(world.Find("A name well past any short-string buffer"), &o);
  EXPECT_EQ(world.Find(missing), nullptr);
  EXPECT_EQ(world.FindWithTag("A tag well past any short-string buffer"), &o);
  EXPECT_NE(world.FindComponentByClass("AVeryLongComponentClassName"), nullptr);
  EXPECT_EQ(counter.count(), 0u);
}

TEST_F(ObjectTest, NonFinitePoseIsRefusedWithALogLine) {
  const float nan = std::nanf("");
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    const char* name;
    // A function pointer suffices, since each entry gets the transform and the bad number as
    // arguments.
    void (*set)(eng::Transform&, float bad);
    const char* what;
  };
  // The last column is the word expected in the log line. World and local setters share it, Euler
  // angles are reported as a rotation, and Translate as a position.
  const Case cases[] = {
      {"position", [](eng::Transform& t, float b) { t.setPosition({b, 0, 0}); }, "position"},
      {"local position", [](eng::Transform& t, float b) { t.setLocalPosition({0, b, 0}); }, "position"},
      {"rotation", [](eng::Transform& t, float b) { t.setRotation({0, b, 0, 1}); }, "rotation"},
      {"local rotation", [](eng::Transform& t, float b) { t.setLocalRotation({b, 0, 0, 1}); }, "rotation"},
      {"euler angles", [](eng::Transform& t, float b) { t.setEulerAngles({0, b, 0}); }, "rotation"},
      {"scale", [](eng::Transform& t, float b) { t.setLocalScale({1, 1, b}); }, "scale"},
      {"translate", [](eng::Transform& t, float b) { t.Translate({b, 0, 0}); }, "position"},
  };
  auto& o = world.CreateObject("Box");
  o.transform().setPosition({1, 2, 3});
  o.transform().setEulerAngles({0, 30, 0});
  // The reference pose is taken once for all cases. A refused set must leave position, rotation
  // and scale all untouched, so each later case still compares with the same values.
  const eng::Vector3 pos = o.transform().position();
  const eng::Quaternion rot = o.transform().rotation();
  for (const Case& c : cases)
    for (float bad : {nan, inf, -inf}) {
      SCOPED_TRACE(testing::Message() << c.name << " " << bad);
      // Empties the log so that the expected line must come from this very call and not from an
      // earlier case with the same word.
      eng::Log::Clear();
      c.set(o.transform(), bad);
      EXPECT_TRUE(eng::Log::Contains(std::string("Transform: refused a non-finite ") + c.what + " on Box"));
      EXPECT_EQ(o.transform().position(), pos);
      EXPECT_EQ(o.transform().rotation(), rot);
      EXPECT_EQ(o.transform().localScale(), eng::Vector3::one());
    }
}

TEST_F(ObjectTest, FallingBodyKeepsFallingAfterANonFinitePositionIsRefused) {
  auto& o = world.CreateObject("Crate");
  auto* body = o.AddComponent<eng::Rigidbody>();
  world.RunFrames(10, 0.02f);
  const float before = o.transform().position().y;
  o.transform().setPosition({std::nanf(""), 0, 0});
  world.RunFrames(10, 0.02f);
  const eng::Vector3 after = o.transform().position();
  EXPECT_TRUE(std::isfinite(after.x) && std::isfinite(after.y) && std::isfinite(after.z));
  EXPECT_LT(after.y, before - 0.1f) << "still simulated";
  // Twenty frames of 0.02 s make 0.4 s of falling. At a gravity of 9.8 that is a speed of about
  // 3.9, whereas a body restarted at the refusal would reach only about 2.
  EXPECT_LT(body->velocity().y, -3.0f);
}

TEST_F(ObjectTest, DestroyingAComponentAndItsObjectInOneFrameTakesItDownOnce) {
  struct Case {
    const char* name;
    bool component, object;
    bool objectFirst;
  };
  const Case cases[] = {
      {"component", true, false, false},
      {"component then object", true, true, false},
      {"object then component", true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Events().clear();
    eng::World w;
    auto& o = w.CreateObject("o");
    auto* gone = o.AddComponent<Recorder>();
    gone->label = "gone";
    o.AddComponent<Recorder>()->label = "kept";
    w.RunFrame(kFrame);
    // Both orders of destruction are tried, because the object's teardown also covers the
    // component that was already marked or is marked right after.
    if (c.objectFirst) eng::Destroy(&o);
    eng::Destroy(gone);
    if (c.object && !c.objectFirst) eng::Destroy(&o);
    w.RunFrame(kFrame);
    EXPECT_EQ(Count("gone.OnDisable"), 1);
    EXPECT_EQ(Count("gone.OnDestroy"), 1);
    EXPECT_EQ(Count("kept.OnDestroy"), c.object ? 1 : 0);
    // With the object gone no recorder is left; otherwise the second one on the same object must
    // survive.
    EXPECT_EQ(w.FindObjectsOfType<Recorder>().size(), c.object ? 0u : 1u);
    if (!c.object) {
      EXPECT_EQ(o.components().size(), 1u);
      EXPECT_EQ(w.FindComponentByClass("Recorder"), o.GetComponent<Recorder>());
      w.RunFrame(kFrame);
      // Three frames have run by now, and the surviving recorder was updated in each. The
      // destroyed one got only the first, since it was marked before the second frame began.
      EXPECT_EQ(Count("kept.Update"), 3);
      EXPECT_EQ(Count("gone.Update"), 1);
    }
  }
}

namespace {
// A module that notes what the core tells it changed.
struct ChangeProbe : eng::WorldSystem {
  explicit ChangeProbe(eng::World&) {}
  std::vector<std::string> seen;
  void ObjectChanged(eng::GameObject& o, eng::ObjectChange what) override {
    // Indexed by the numeric value of the change kind, so the order of these words must match the
    // order of the enum's values.
    static const char* const kNames[] = {"receivers", "destroyed", "active", "name", "tag", "layer"};
    seen.push_back(o.name() + " " + kNames[static_cast<int>(what)]);
  }
};

// Overrides a contact callback with an empty body; having the override is what makes its object
// count as a receiver of contacts.
struct Toucher : eng::Component {
  ENG_COMPONENT_NO_OPS(Toucher, eng::Component)
  void OnTriggerEnter(eng::Collider&) override {}
};
}  // namespace

TEST_F(ObjectTest, ModulesAreToldWhatChangedOnAnObject) {
  using Seen = std::vector<std::string>;
  // Asked for before the objects exist, so the module is already there when the toucher is added.
  auto& probe = world.System<ChangeProbe>();
  auto& parent = world.CreateObject("p");
  auto& child = world.CreateObject("c", &parent.transform());
  child.AddComponent<Recorder>();  // hears no contacts: not told
  auto* toucher = child.AddComponent<Toucher>();
  EXPECT_EQ(probe.seen, (Seen{"c receivers"}));
  // Each step starts from the state left by the one before. After the rename, "kid name" shows
  // that the notice is sent with the new name in place, and setting layer 8 a second time sends
  // nothing.
  const std::vector<std::pair<std::function<void()>, Seen>> steps = {
      {[&] { child.setName("kid"); }, {"kid name"}},
      {[&] { child.setTag("Player"); }, {"kid tag"}},
      {[&] { child.setLayer(8); }, {"kid layer"}},
      {[&] { child.setLayer(8); }, {}},
      {[&] { toucher->setEnabled(false); }, {"kid receivers"}},
      {[&] { toucher->setEnabled(true); }, {"kid receivers"}},
      {[&] { parent.SetActive(false); }, {"p active", "kid active", "kid receivers"}},
      {[&] { parent.SetActive(true); }, {"p active", "kid active", "kid receivers"}},
      {[&] { eng::Destroy(toucher); }, {"kid destroyed"}},
      {[&] { eng::Destroy(&parent); }, {"p destroyed", "kid destroyed"}},
  };
  for (const auto& [act, expected] : steps) {
    probe.seen.clear();
    act();
    // Compares the order too: the parent is reported before its child, and an active change on the
    // child comes before the change in its receivers.
    EXPECT_EQ(probe.seen, expected);
  }
}

namespace {
// Counts the Starts of the sleeping part of a shot.
struct Glow : eng::Component {
  ENG_COMPONENT_NO_OPS(Glow, eng::Component)
  int* starts = nullptr;
  // Instantiate copies the pointer along with the component, so the Starts of all copies add up in
  // the one integer owned by the test.
  void Start() override { ++*starts; }
};
// Wakes the shot's sleeping part in its own Start, so one Start queues another.
struct Fuse : eng::Component {
  ENG_COMPONENT_NO_OPS(Fuse, eng::Component)
  eng::Ref<eng::GameObject> part;
  // In a copied shot the handle points to the copy's own part, so each copy wakes its own and the
  // template's part stays asleep.
  void Start() override { part->SetActive(true); }
};
// Fires a copy of the shot every frame and ends the one of two frames before
// (a copy's part starts the frame after the copy's own Starts).
struct Gun : eng::Component {
  ENG_COMPONENT_NO_OPS(Gun, eng::Component)
  eng::Ref<eng::GameObject> shot;
  eng::Ref<eng::GameObject> before, last;
  void Update() override {
    // For the first two frames this handle is still null, so Destroy is called with a null
    // pointer. From the third frame on it ends one copy per frame, which leaves two copies
    // standing.
    eng::Destroy(before.get());
    // Must come after the Destroy and before the new copy is stored; otherwise the handle to the
    // older copy would be lost and that copy would stay in the world.
    before = last;
    last = eng::Instantiate(*shot);
  }
};
}  // namespace

TEST_F(ObjectTest, CopiesMadeAndEndedEveryFrameAllocateNothingOnceWarm) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "object and list blocks come from the heap under AddressSanitizer";
#endif
  int glowStarts = 0;
  auto& holder = world.CreateObject("Templates");
  // The name, the tag and the part's name are all long, so a copy that allocated fresh strings for
  // them would be caught by the counter.
  auto& shot = world.CreateObject("A shot whose name is well past any short buffer", &holder.transform());
  shot.setTag("A tag well past any short-string buffer");
  auto& part = world.CreateObject("Its glowing part, also named at length", &shot.transform());
  part.AddComponent<Glow>()->starts = &glowStarts;
  part.AddComponent<eng::SphereCollider>();
  // Switched off by itself, so the part of an active copy sleeps until Fuse wakes it.
  part.SetActive(false);
  shot.AddComponent<Fuse>()->part = &part;
  shot.AddComponent<eng::SphereCollider>();
  shot.AddComponent<eng::Rigidbody>();
  // Keeps the template out of play: its Fuse does not start and its body and colliders take no
  // part, so only the copies are seen.
  holder.SetActive(false);
  auto* gun = world.CreateObject("Gun").AddComponent<Gun>();
  gun->shot = &shot;
  // Sixty frames let the object and list storage reach its steady size before anything is counted.
  world.RunFrames(60, kFrame);
  const int warm = glowStarts;
  coretest::AllocationCounter counter;
  world.RunFrames(120, kFrame);
  EXPECT_EQ(counter.count(), 0u);
  // One copy is fired per frame, and each part starts one frame after its copy, so 120 frames
  // bring 120 more Starts once the chain is running.
  EXPECT_EQ(glowStarts - warm, 120) << "every copy's sleeping part woke and started";
  ASSERT_NE(gun->last.get(), nullptr);
  EXPECT_EQ(gun->last->name(), "A shot whose name is well past any short buffer(Clone)");
  EXPECT_EQ(gun->last->tag(), "A tag well past any short-string buffer");
  EXPECT_EQ(gun->last->transform().GetChild(0).gameObject().name(), "Its glowing part, also named at length");
  // Two copies share the name and the older one is returned, because lookup follows creation
  // order. Copies ended earlier must no longer be found.
  EXPECT_EQ(world.Find("A shot whose name is well past any short buffer(Clone)"), gun->before.get());
}

TEST_F(ObjectTest, AReplayedLevelsCopiesAllocateNothingFromItsFirstFrame) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "object and list blocks come from the heap under AddressSanitizer";
#endif
  Gun* gun = nullptr;
  eng::Build build;
  // Runs on each load and sets the captured gun pointer again, so after the second load it refers
  // to the new level's gun and not to the destroyed one.
  build.scenes.push_back({"Level", [&](eng::World& w) {
                            auto& holder = w.CreateObject("Templates");
                            auto& shot = w.CreateObject("A shot whose name is well past any short buffer",
                                                        &holder.transform());
                            shot.setTag("A tag well past any short-string buffer");
                            shot.AddComponent<Fuse>()->part = &w.CreateObject("Part", &shot.transform());
                            holder.SetActive(false);
                            gun = w.CreateObject("Gun").AddComponent<Gun>();
                            gun->shot = &shot;
                          }});
  world.SetBuild(build);
  world.LoadSceneNow(0);
  world.RunFrames(60, kFrame);
  // Replays the level after a first run of 60 frames. The counter starts after this load, so
  // building the scene may allocate but the frames that follow may not, not even the first.
  world.LoadSceneNow(0);
  coretest::AllocationCounter counter;
  world.RunFrames(60, kFrame);
  EXPECT_EQ(counter.count(), 0u);
  ASSERT_NE(gun->before.get(), nullptr);
  EXPECT_EQ(world.Find("A shot whose name is well past any short buffer(Clone)"), gun->before.get());
  // Two copies are alive at the end of a frame. The template carries the same tag but is not
  // counted, being inactive under its holder.
  EXPECT_EQ(world.FindAllWithTag("A tag well past any short-string buffer").size(), 2u);
}

TEST_F(ObjectTest, ComponentCacheHandsBackWhatGetComponentFinds) {
  auto& a = world.CreateObject("a");
  auto& b = world.CreateObject("b");
  eng::ComponentCache<Recorder> cache;
  // Compares with a direct lookup at each step, so the cache is held to what GetComponent says now
  // and not to a fixed expectation.
  auto same = [&](eng::GameObject& o, const char* step) {
    EXPECT_EQ(cache.Get(o), o.GetComponent<Recorder>()) << step;
  };
  same(a, "none yet");
  auto* first = a.AddComponent<Recorder>();
  // The previous answer was null. A remembered miss must not hide the component that has been
  // added since.
  same(a, "added after a miss");
  a.AddComponent<Recorder>();
  EXPECT_EQ(cache.Get(a), first) << "a later one does not take over";
  b.AddComponent<Recorder>();
  same(b, "another object");
  same(a, "back to the first object");
  // Only marks the component, which still exists until the frame runs. The cache must agree with
  // GetComponent both in this state and after the removal.
  eng::Destroy(first);
  same(a, "the found one is being destroyed");
  world.RunFrame(kFrame);
  same(a, "the found one is gone");
  eng::Destroy(&a);
  world.RunFrame(kFrame);
  // The cache last served a, which has been freed, so this request must work without relying on
  // the old object.
  same(b, "its object is gone");
}
