/*
 * Tests the small parts of the selection screens one at a time: fitting objects to the screen
 * size, mapping reference coordinates, playing clips and opening the entries of a short level
 * list. Each part is put on a bare object, its fields are set, and a frame or a direct call makes
 * it act. The sizes expected here rest on a reference screen of 800 by 480 and, in the world
 * cases, an actual screen of 1280 by 720.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "shell/Anim.h"
#include "shell/AnimBro.h"
#include "shell/AnimCar1.h"
#include "shell/MultiResObject.h"
#include "shell/SmallLevelList.h"
#include "shell/Utilsold.h"

namespace {
constexpr float kFrame = 1.0f / 60.0f;

struct PartsTest : ::testing::Test {
  eng::World world;
  // Set before any component exists, so the first frame already sees this size.
  void SetUp() override {
    world.platform().settings.screenWidth = 1280;
    world.platform().settings.screenHeight = 720;
  }
};
}  // namespace

TEST(MultiResFactor, IsComputedInFloatingPoint) {
  struct Case {
    int w, h;
    float f;
  };
  // The factor is (480 / 800) * (w / h). For 480 by 800 that is 0.6 * 0.6 = 0.36; whole-number
  // division would turn the 0.6 into 0.
  const Case cases[] = {{800, 480, 1.0f}, {1280, 720, 0.6f * 1280.0f / 720.0f}, {480, 800, 0.36f}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(MultiResObject::Factor(800, 480, c.w, c.h), c.f) << c.w;
}

TEST_F(PartsTest, MultiResScalesAndMovesXAndFlattensZ) {
  const float f = MultiResObject::Factor(800, 480, 1280, 720);
  struct Case {
    bool scale, position;
    eng::Vector3 wantScale, wantPosition;
  };
  // With f about 1.067, a scale of 2 becomes 2.13 and a position of 10 becomes 10.67. Y stays as
  // it is and z drops to 0, but just in the part whose flag is on; the other keeps its z of 5 or
  // 7.
  const Case cases[] = {{true, true, {2 * f, 3, 0}, {10 * f, 4, 0}},
                        {false, true, {2, 3, 5}, {10 * f, 4, 0}},
                        {true, false, {2 * f, 3, 0}, {10, 4, 7}}};
  for (const Case& c : cases) {
    eng::GameObject& o = world.CreateObject("Panel");
    o.transform().setLocalScale({2, 3, 5});
    o.transform().setLocalPosition({10, 4, 7});
    auto* fit = o.AddComponent<MultiResObject>();
    fit->MultiresScale = c.scale;
    fit->MultiresPosition = c.position;
    world.RunFrame(kFrame);
    EXPECT_EQ(o.transform().localScale(), c.wantScale);
    EXPECT_EQ(o.transform().localPosition(), c.wantPosition);
  }
}

TEST_F(PartsTest, MultiResBackgroundFillsTheOrthographicViewOfTheMainCamera) {
  eng::GameObject& cam = world.CreateObject("Main Camera");
  cam.setTag("MainCamera");
  cam.AddComponent<eng::Camera>()->orthographicSize = 5.0f;
  eng::GameObject& bg = world.CreateObject("Background");
  bg.AddComponent<eng::SpriteRenderer>();
  auto* fit = bg.AddComponent<MultiResObject>();
  fit->isBackground = true;
  fit->spriteSize = {4, 2};
  // Same background flag, but without a sprite renderer, to show that the scale is then left
  // untouched.
  eng::GameObject& bare = world.CreateObject("NoSprite");
  bare.transform().setLocalScale({3, 3, 3});
  bare.AddComponent<MultiResObject>()->isBackground = true;
  world.RunFrame(kFrame);
  // The view is twice the orthographic size high, so 10 units, and 10 / 720 * 1280 = 17.78 wide.
  // For a sprite of 4 by 2 that gives scales of about 4.44 and 5.
  const float worldWidth = 10.0f / 720.0f * 1280.0f;
  EXPECT_FLOAT_EQ(bg.transform().localScale().x, worldWidth / 4);
  EXPECT_FLOAT_EQ(bg.transform().localScale().y, 5.0f);
  EXPECT_FLOAT_EQ(bg.transform().localScale().z, 0.0f);
  EXPECT_EQ(bare.transform().localScale(), (eng::Vector3{3, 3, 3})) << "no sprite renderer, nothing happens";
}

TEST_F(PartsTest, UtilsoldMapsTheReferenceScreen) {
  // X maps by 1280 / 800 and y by 720 / 480, so 400 becomes 640 and 240 becomes 360.
  EXPECT_FLOAT_EQ(Utilsold::getX(400), 640.0f);
  EXPECT_FLOAT_EQ(Utilsold::percX(800), 1280.0f);
  EXPECT_FLOAT_EQ(Utilsold::getY(240), 360.0f);
  EXPECT_FLOAT_EQ(Utilsold::percY(0), 0.0f);
  world.RunFrame(kFrame);
  EXPECT_FALSE(Utilsold::isBackKeyPressed());
}

TEST_F(PartsTest, CarClipPlaysOnlyForTheNamedCollider) {
  eng::GameObject& car = world.CreateObject("Car");
  auto* clips = car.AddComponent<eng::Animation>();
  clips->AddClip("Car1", 2.0f);
  auto* trigger = world.CreateObject("Trigger").AddComponent<AnimCar1>();
  trigger->car1 = &car;
  auto* other = world.CreateObject("wheel").AddComponent<eng::BoxCollider>();
  // Called directly, so no physics step is needed. The trigger goes by the name of the collider's
  // object, and the spelling `colider` has to match exactly.
  trigger->OnTriggerEnter(*other);
  EXPECT_FALSE(clips->IsPlaying("Car1"));
  auto* named = world.CreateObject("colider").AddComponent<eng::BoxCollider>();
  trigger->OnTriggerEnter(*named);
  EXPECT_TRUE(clips->IsPlaying("Car1"));
  EXPECT_FLOAT_EQ((*clips)["Car1"].speed, 0.2f);
}

TEST_F(PartsTest, AnimAndAnimBroPlayTheDefaultClip) {
  for (bool bro : {false, true}) {
    eng::GameObject& o = world.CreateObject(bro ? "Bro" : "Gangster");
    auto* clips = o.AddComponent<eng::Animation>();
    clips->AddClip("walk", 1.0f);
    Anim* player = bro ? o.AddComponent<AnimBro>() : o.AddComponent<Anim>();
    // Sent by name, so both classes have to answer to `play`. No clip name is given, so `walk` is
    // what each plays without being told.
    o.SendMessage("play", {});
    EXPECT_TRUE(clips->IsPlaying("walk")) << bro;
    EXPECT_NE(player, nullptr);
  }
}

TEST_F(PartsTest, ShortLevelListOpensWhatItHoldsAndKeepsTheBackKey) {
  // Saved before the list's first frame, which reads it. Four levels are open but the list holds
  // one entry, so opening must stop at the entries that exist.
  eng::PlayerPrefs::SetInt("Truck1", 4);
  eng::GameObject& o = world.CreateObject("List");
  o.AddComponent<eng::AudioSource>();
  auto* list = o.AddComponent<MissionTwoSelection>();
  list->buttonSound = {"click", 0.1f};
  eng::GameObject& entry = world.CreateObject("Level1");
  // Starts locked, so that finding it interactable shows the list opened it.
  entry.AddComponent<eng::Button>()->interactable = false;
  world.CreateObject("Lock", &entry.transform());
  list->levelsContent.emplace_back(&entry);
  world.RunFrame(kFrame);
  EXPECT_EQ(list->levelOpen, 4);
  EXPECT_TRUE(entry.GetComponent<eng::Button>()->interactable);
  world.input().QueueKeyPress("Escape");
  world.RunFrames(3, kFrame);
  EXPECT_TRUE(world.trace().Contains("audio", "click"));
}
