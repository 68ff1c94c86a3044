#include <gtest/gtest.h>

#include <string>

#include "EnemyLevel.h"
#include "combat/GangsterZones.h"
#include "combat/Mover.h"
#include "combat/lookatplayer.h"
#include "engine/anim/Animator.h"
#include "engine/path/PathMover.h"
#include "missions/CharterScript.h"
#include "missions/LookAtComponents.h"
#include "missions/MakeMapobject.h"

namespace {

using scenes::GangsterKind;

struct ZoneLevel : EnemyLevel {
  // A box trigger of `size` at `at`, carrying T.
  template <class T>
  T* Zone(const std::string& name, const eng::Vector3& at, float size, bool on = true) {
    eng::GameObject& o = world.CreateObject(name);
    o.transform().setPosition(at);
    auto* box = o.AddComponent<eng::BoxCollider>();
    box->setSize({size, 4.0f, size});
    box->setIsTrigger(true);
    T* c = o.AddComponent<T>();
    o.SetActive(on);
    return c;
  }
  bool Frozen(eng::GameObject* o) { return o->GetComponent<eng::Rigidbody>()->constraints() == eng::kFreezeAll; }
};

TEST_F(ZoneLevel, AGunmanWakesOnEntryCalmsOnExitAndHisIconLeavesFiveSecondsLater) {
  for (int n : {1, 3}) {
    SCOPED_TRACE(n);
    const eng::Vector3 at(40.0f * n, 0, 0);
    eng::GameObject& path = scenes::BuildWaypointPath(world, "P" + std::to_string(n), {at, at + eng::Vector3(0, 0, 4)});
    scenes::Gangster g = Add(GangsterKind::Gunman, n, at, &path);
    g.mapIcon->setEnabled(false);
    auto* exit = Zone<ExitPlayer>("ExitPlayer_firegangster" + std::to_string(n), at, 20.0f, false);
    exit->minimapicon = g.iconHolder;
    auto* entry = Zone<Gangster_hit>("Gangster" + std::to_string(n) + "_firehit", at, 8.0f);
    entry->minimapicon = g.iconHolder;
    entry->Exitplayer = &exit->gameObject();
    Frames(2);
    ASSERT_TRUE(g.patrol->enabled());

    PlayerAt(at + eng::Vector3(2, 0, 2));
    Frames(3);
    EXPECT_FALSE(g.patrol->enabled());
    EXPECT_TRUE(g.look->enabled());
    EXPECT_TRUE(g.anim->GetBool("g_fire"));
    EXPECT_TRUE(g.gunMover->enabled());
    EXPECT_FALSE(entry->gameObject().activeSelf());
    EXPECT_TRUE(exit->gameObject().activeSelf());
    EXPECT_EQ(g.mapIcon->icon_count, 1);

    PlayerAt(kAway);
    Frames(3);
    EXPECT_TRUE(g.patrol->enabled());
    EXPECT_FALSE(g.look->enabled());
    EXPECT_EQ(g.anim->GetBool("g_fire"), n >= 3);  // 3 and 4 keep it
    EXPECT_FALSE(g.gunMover->enabled());
    Seconds(4.8);
    EXPECT_TRUE(exit->gameObject().activeSelf());
    Seconds(0.3);
    EXPECT_FALSE(exit->gameObject().activeSelf());
    EXPECT_EQ(g.mapIcon->icon_count, 0);
    EXPECT_FALSE(g.mapIcon->enabled());
  }
}

TEST_F(ZoneLevel, AnotherHitZoneMeetingAGunmanZoneTurnsBothGunmenOfThePairOnTheirTarget) {
  scenes::Gangster g3 = Add(GangsterKind::Gunman, 3, {0, 0, 0});
  scenes::Gangster g4 = Add(GangsterKind::Gunman, 4, {5, 0, 0});
  scenes::Gangster g1 = Add(GangsterKind::Gunman, 1, {10, 0, 0});
  Zone<Gangster_hit>("Watcher", {30, 0, 0}, 4.0f);
  eng::GameObject& mover = world.CreateObject("Gangster3_firehit");
  mover.transform().setPosition({30, 0, 30});
  mover.AddComponent<eng::Rigidbody>()->setIsKinematic(true);
  mover.AddComponent<eng::BoxCollider>()->setIsTrigger(true);
  Frames(2);
  mover.transform().setPosition({30, 0, 0});
  Frames(3);
  for (scenes::Gangster* g : {&g3, &g4}) {
    EXPECT_TRUE(g->lookEnemy->enabled());
    EXPECT_FALSE(g->look->enabled());
    EXPECT_TRUE(g->gunMover->enabled());
  }
  EXPECT_FALSE(g1.gunMover->enabled());
  mover.transform().setPosition({30, 0, 30});
  Frames(3);
  EXPECT_FALSE(g3.lookEnemy->enabled());
  EXPECT_FALSE(g4.gunMover->enabled());
  EXPECT_TRUE(g4.anim->GetBool("g_fire"));
}

TEST_F(ZoneLevel, AReArmZoneFreezesTheCalmedGunmanAndRestartsHisGunEveryEntry) {
  eng::GameObject& path = scenes::BuildWaypointPath(world, "P", {{0, 0, 0}, {0, 0, 4}});
  scenes::Gangster g = Add(GangsterKind::Gunman, 2, {0, 0, 0}, &path);
  Zone<Againfire_firegangsters>("Gangster2_fireagain", {20, 0, 0}, 4.0f);
  Frames(2);
  for (int round = 0; round < 2; ++round) {
    g.gunMover->setEnabled(false);
    PlayerAt({20, 0, 0});
    Frames(3);
    EXPECT_TRUE(Frozen(g.body));
    EXPECT_TRUE(g.gunMover->enabled());
    EXPECT_TRUE(g.patrol->enabled());
    EXPECT_FALSE(g.look->enabled());
    PlayerAt(kAway);
    Frames(3);
  }
}

TEST_F(ZoneLevel, EnemyreachSendsItsEnemyRoundTheNewPathOnAnyCollider) {
  eng::GameObject& enemy = world.CreateObject("Runner");
  auto* walk = enemy.AddComponent<eng::PathMover>();
  walk->startOnLoad = true;
  eng::GameObject& p2 = scenes::BuildWaypointPath(world, "P2", {{0, 0, 50}, {0, 0, 60}});
  auto* reach = Zone<Enemyreach>("Reach", {20, 0, 0}, 4.0f);
  reach->enemy = &enemy;
  reach->enemyp2 = &p2.transform();
  eng::GameObject& traffic = world.CreateObject("Traffic");
  traffic.transform().setPosition({20, 0, 30});
  traffic.AddComponent<eng::Rigidbody>()->setIsKinematic(true);
  traffic.AddComponent<eng::SphereCollider>();
  Frames(2);
  traffic.transform().setPosition({20, 0, 0});
  Frames(2);
  EXPECT_FALSE(reach->gameObject().activeSelf());
  EXPECT_FALSE(walk->startOnLoad);
  EXPECT_TRUE(walk->moving());
  EXPECT_EQ(walk->loopType, eng::PathLoop::Loop);
  EXPECT_FLOAT_EQ(walk->speed, 10.0f);
  EXPECT_EQ(walk->waypoints().size(), 2u);
}

TEST_F(ZoneLevel, ADriverExitZoneAnswersThePlayerTagOrTheDriversCarOnly) {
  struct Case {
    const char* tag;
    const char* name;
    bool calms;
  };
  const Case cases[] = {{"char_shadow_child", "shadow", false}, {"Player", "robot", true}, {"Untagged", "Car1_fire", true},
                        {"Untagged", "Car1_fight", false}};
  int i = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const eng::Vector3 at(60.0f * ++i, 0, 0);
    eng::GameObject& driver = world.CreateObject("Driver");
    driver.transform().setPosition(at);
    auto* look = driver.AddComponent<lookatplayer>();
    auto* gunMover = world.CreateObject("DriverGun").AddComponent<Mover>();
    eng::GameObject& character = world.CreateObject("Caracter2", &driver.transform());
    auto* anim = character.AddComponent<eng::Animator>();
    auto* exit = Zone<ExitPlayer>("ExitPlayer_Driver1Fire", at, 6.0f);
    exit->gameObject().transform().SetParent(&driver.transform());
    exit->DriverShotSpawn = &gunMover->gameObject();
    exit->Caracter2Driver = &character;
    eng::GameObject& leaver = world.CreateObject(c.name);
    leaver.setTag(c.tag);
    leaver.transform().setPosition(at);
    leaver.AddComponent<eng::Rigidbody>()->setIsKinematic(true);
    leaver.AddComponent<eng::SphereCollider>();
    Frames(2);
    leaver.transform().setPosition(at + eng::Vector3(0, 0, 30));
    Frames(3);
    EXPECT_EQ(!look->enabled(), c.calms);
    EXPECT_EQ(!gunMover->enabled(), c.calms);
    EXPECT_EQ(anim->GetCurrentAnimatorStateInfo(0).IsName("walking_inPlace"), c.calms);
  }
}

}  // namespace
