#include <gtest/gtest.h>

#include "combat/lookatplayer.h"
#include "engine/physics/Collider.h"
#include "modes/CoinsGet.h"
#include "modes/PlayerPosDetecter.h"
#include "tests/modes/PickupFixture.h"

using runfix::PickupScene;

// A coin the runner runs through counts once, is gone for 10 s and comes
// back at its place; two coins met in the same frame count two.
TEST(CoinPickups, CountedOnceGoneForTenSecondsThenBack) {
  PickupScene s;
  eng::GameObject& first = s.coin(0.0f, 30.0f);
  s.coin(0.0f, 30.0f);  // the same place: met in the same frame
  s.coin(-6.06f, 30.0f);  // another lane: not met
  s.runTo(32.0f);
  s.mover().setEnabled(false);  // short of the bend
  EXPECT_EQ(CoinsUpdate::NumberOfcoins, 2);
  EXPECT_TRUE(first.GetComponent<CoinsGet>()->Getcoin);
  EXPECT_FALSE(PickupScene::drawn(first));
  EXPECT_FALSE(first.GetComponent<eng::CapsuleCollider>()->enabled());
  s.runFor(9.6);
  EXPECT_FALSE(PickupScene::drawn(first));
  s.runFor(0.4);
  EXPECT_TRUE(PickupScene::drawn(first));
  EXPECT_FALSE(first.GetComponent<CoinsGet>()->Getcoin);
  EXPECT_TRUE(first.GetComponent<eng::CapsuleCollider>()->enabled());
  EXPECT_EQ(first.transform().position(), (eng::Vector3{0.0f, 1.0f, 30.0f}));
  EXPECT_EQ(CoinsUpdate::NumberOfcoins, 2);
}

// Coins farther than `Pdistance` are not drawn, but are still collected.
TEST(CoinPickups, FarCoinsAreHiddenButStillCollected) {
  PickupScene s;
  s.mover().setEnabled(false);
  s.frames(30);
  const eng::Vector3 at = s.at();
  struct Case {
    float distance;
    bool drawn;
  } cases[] = {{121.0f, false}, {120.0f, true}, {119.0f, true}};
  std::vector<eng::GameObject*> coins;
  for (const Case& c : cases) {
    coins.push_back(&s.coin(6.06f, at.z + c.distance, at.y));
    coins.back()->transform().setPosition({at.x, at.y, at.z + c.distance});
  }
  s.frames(2);
  for (size_t i = 0; i < coins.size(); ++i) EXPECT_EQ(PickupScene::drawn(*coins[i]), cases[i].drawn) << cases[i].distance;

  eng::GameObject& hidden = s.coin(0.0f, at.z + 10.0f);
  hidden.GetComponent<CoinsGet>()->Pdistance = 1.0f;
  s.mover().setEnabled(true);
  s.frames(2);
  EXPECT_FALSE(PickupScene::drawn(hidden));
  s.runTo(at.z + 12.0f);
  EXPECT_EQ(CoinsUpdate::NumberOfcoins, 1);
}

// The magnet pulls coins of other lanes to the runner for one ring time from
// the first pickup; a second magnet does not lengthen it.
TEST(CoinPickups, MagnetPullsCoinsForOneRingTimeFromTheFirstPickup) {
  PickupScene s;
  scenes::PlaceMagnet(s.w, s.p, s.leg(), 0.0f, 30.0f);
  scenes::PlaceMagnet(s.w, s.p, s.leg(), 0.0f, 40.0f);
  eng::GameObject& left = s.coin(-6.06f, 50.0f);
  eng::GameObject& right = s.coin(6.06f, 55.0f);
  for (int i = 0; i < 1000 && !s.p.magnetField->activeSelf(); ++i) s.frames(1);
  ASSERT_TRUE(s.p.magnetField->activeSelf());
  EXPECT_TRUE(s.p.magbar->activeSelf());
  s.runFor(2.0);
  EXPECT_EQ(CoinsUpdate::NumberOfcoins, 2);
  EXPECT_TRUE(PlayerPosDetecter::P_AtCenter);
  // Collected coins are put back in their lanes, the pull switched off.
  EXPECT_EQ(left.transform().position().x, -6.06f);
  EXPECT_EQ(right.transform().position().z, 55.0f);
  EXPECT_FALSE(left.GetComponent<lookatplayer>()->enabled());
  EXPECT_LT(s.fill(s.p.magbar), 1.0f);

  s.runFor(3.9);  // 5.9 s from the first pickup
  EXPECT_TRUE(s.p.magnetField->activeSelf());
  s.runFor(0.2);
  EXPECT_FALSE(s.p.magnetField->activeSelf());
  EXPECT_FALSE(s.p.magbar->activeSelf());
  EXPECT_FALSE(s.w.Find("playermagnet"));
  EXPECT_EQ(s.fill(s.p.magbar), 1.0f);
}

// A coin far out of reach of the runner is left alone by a contact with any
// other object.
TEST(CoinPickups, OtherObjectsDoNotCollect) {
  PickupScene s;
  eng::GameObject& c = s.coin(0.0f, 60.0f);
  eng::GameObject& crate = s.w.CreateObject("Crate");
  crate.transform().setPosition({0.0f, 1.0f, 57.0f});
  crate.AddComponent<eng::Rigidbody>()->setIsKinematic(true);
  crate.AddComponent<eng::BoxCollider>()->setSize({2, 2, 2});
  s.frames(5);
  crate.transform().setPosition({0.0f, 1.0f, 60.0f});
  s.frames(5);
  EXPECT_EQ(CoinsUpdate::NumberOfcoins, 0);
  EXPECT_FALSE(c.GetComponent<CoinsGet>()->Getcoin);
}
