/*
 * Moves a player into and out of a trigger zone and checks the hint that the zone hands to the
 * tutorial on its parent object. The zone supplies the text, while the tutorial holds the
 * visibility flag and the opacity, so the results are read from the tutorial and from the recorded
 * GUI calls.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/gui/GUI.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "player/ControlsTutorial.h"
#include "player/HintManagement.h"

TEST(Hints, AZoneShowsItsHintOnceFadingInAndRemovesItselfWhenThePlayerLeaves) {
  eng::World world;
  ControlsTutorial* tutorial = nullptr;
  eng::GameObject* player = nullptr;
  eng::Build b;
  // The builder captures the locals by reference and fills tutorial and player when the scene
  // loads, so neither may be used before LoadSceneNow.
  b.scenes.push_back({"Hints", [&](eng::World& w) {
                        player = &w.CreateObject("Player");
                        player->setTag("Player");
                        player->transform().setPosition({20.0f, 0.0f, 0.0f});
                        player->AddComponent<eng::Rigidbody>()->setIsKinematic(true);
                        player->AddComponent<eng::BoxCollider>();
                        eng::GameObject& hints = w.CreateObject("Hints");
                        tutorial = hints.AddComponent<ControlsTutorial>();
                        eng::GameObject& zone = w.CreateObject("HintZone", &hints.transform());
                        auto* box = zone.AddComponent<eng::BoxCollider>();
                        box->setSize({4.0f, 4.0f, 4.0f});
                        box->setIsTrigger(true);
                        zone.AddComponent<HintManagement>()->message = "Tilt to steer";
                      }});
  world.SetBuild(b);
  world.LoadSceneNow(0);
  // The player waits at x = 20, well outside a box that ends at x = 2.
  world.RunFrames(2, 0.02f);
  EXPECT_EQ(tutorial->opacity(), 0.0f);
  player->transform().setPosition({0.0f, 0.0f, 0.0f});
  // 51 frames are 1.02 s, so an opacity near 0.5 means a fade of about half a unit per second.
  world.RunFrames(51, 0.02f);
  EXPECT_TRUE(tutorial->showMsg);
  EXPECT_EQ(tutorial->message, "Tilt to steer");
  EXPECT_NEAR(tutorial->opacity(), 0.5f, 0.02f);
  const auto calls = eng::GUI::calls();
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.back().text, "Tilt to steer");
  // Centred on a screen 1280 wide: the left edge is at 365.
  EXPECT_EQ(calls.back().rect, eng::Rect((1280 - 550) / 2, 0, 550, 100));
  EXPECT_EQ(calls.back().style.fontSize, 36);
  player->transform().setPosition({20.0f, 0.0f, 0.0f});
  world.RunFrames(2, 0.02f);
  EXPECT_FALSE(tutorial->showMsg);
  EXPECT_EQ(world.Find("HintZone"), nullptr);
  const float shown = tutorial->opacity();
  world.RunFrames(10, 0.02f);
  EXPECT_LT(tutorial->opacity(), shown);
}
