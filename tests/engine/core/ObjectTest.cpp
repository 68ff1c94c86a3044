#include <gtest/gtest.h>

#include "CoreTestSupport.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"

using namespace coretest;

namespace {
struct ObjectTest : ::testing::Test {
  void SetUp() override { Events().clear(); }
  eng::World world;
};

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
  Events().clear();

  eng::Destroy(&o);
  eng::Destroy(&o);  // twice is a no-op
  EXPECT_TRUE(handle) << "the object lives until the end of the frame";
  EXPECT_EQ(world.Find("gone"), nullptr) << "but it is no longer found";
  world.RunFrame(kFrame);
  EXPECT_FALSE(handle);
  EXPECT_EQ(handle.get(), nullptr);
  EXPECT_THROW(handle->name(), eng::MissingReference);
  EXPECT_EQ(Events(), (std::vector<std::string>{"r.OnDisable", "r.OnDestroy"}));
}

TEST_F(ObjectTest, DelayedDestroyCountsScaledTime) {
  auto& o = world.CreateObject("later");
  eng::Ref<eng::GameObject> handle(&o);
  eng::Destroy(&o, 1.0);
  world.RunFor(0.9, 0.1f);
  EXPECT_TRUE(handle);
  world.RunFor(0.2, 0.1f);
  EXPECT_FALSE(handle);
}

TEST_F(ObjectTest, MissingReferenceStopsOnlyThatCallback) {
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
  a.SetActive(true);
  EXPECT_EQ(eng::GameObject::FindWithTag("MainCamera"), &a);
  EXPECT_EQ(eng::GameObject::FindGameObjectsWithTag("MainCamera").size(), 2u);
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
  h->target = &outside;
  EXPECT_EQ(eng::Instantiate(tmpl)->GetComponent<Holder>()->target.get(), &outside)
      << "handles outside the copied subtree stay as they are";
  EXPECT_THROW(copy->transform().GetChild(5), eng::MissingReference);
}

TEST_F(ObjectTest, TransformComposesParentPoses) {
  auto& parent = world.CreateObject("p");
  auto& child = world.CreateObject("c", &parent.transform());
  parent.transform().setPosition({10, 0, 0});
  parent.transform().setEulerAngles({0, 90, 0});
  child.transform().setLocalPosition({0, 0, 1});
  eng::Vector3 p = child.transform().position();
  EXPECT_NEAR(p.x, 11, 1e-4);
  EXPECT_NEAR(p.z, 0, 1e-4);
  child.transform().SetParent(nullptr);
  EXPECT_NEAR(child.transform().position().x, 11, 1e-4) << "world pose stays";
}

namespace {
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
