/*
 * Moves the player or another body into and out of trigger boxes, runs a few physics steps, and
 * checks which components, objects and animator states the zone switched. The usual course is to
 * build the gangsters, fill in the zone's references, and step the world with the player far away,
 * so that the later move is a fresh entry. Tests that loop over cases keep one world and spread
 * the cases along x, far enough apart that one case's zones do not reach the next. Some zones get
 * no reference to their gangster, so the object name passed to Zone is then the only link the test
 * supplies.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EnemyLevel.h"
#include "combat/EnemySwitches.h"
#include "combat/GangsterZones.h"
#include "combat/HitCounters.h"
#include "combat/MeleeContacts.h"
#include "combat/Mover.h"
#include "combat/lookatplayer.h"
#include "engine/anim/Animator.h"
#include "engine/path/PathMover.h"
#include "missions/CharterScript.h"
#include "missions/LookAtComponents.h"
#include "missions/MakeMapobject.h"
#include "missions/thegoal_qx08.h"

namespace {

using scenes::GangsterKind;

struct ZoneLevel : EnemyLevel {
  // A box trigger of `size` at `at`, carrying T.
  template <class T>
  T* Zone(const std::string& name, const eng::Vector3& at, float size, bool on = true) {
    // The object is switched off only after the component is on it, so a caller can ask for a
    // sleeping zone and still fill in its fields through the returned pointer. The world creates
    // the object, so the tests do not delete it.
    eng::GameObject& o = world.CreateObject(name);
    o.transform().setPosition(at);
    auto* box = o.AddComponent<eng::BoxCollider>();
    // The box is centred on `at`, so half of `size` counts: a size of 8 reaches 4 units each way
    // in x and z. In height it spans 2 below to 2 above, which takes in the player's capsule
    // standing from 0 to 2.
    box->setSize({size, 4.0f, size});
    box->setIsTrigger(true);
    T* c = o.AddComponent<T>();
    o.SetActive(on);
    return c;
  }
  // Compares the whole constraint set, so a body frozen only in part, such as the player's with
  // its rotation locked, counts as not frozen.
  bool Frozen(eng::GameObject* o) { return o->GetComponent<eng::Rigidbody>()->constraints() == eng::kFreezeAll; }
  std::string State(const scenes::Gangster& g) { return g.anim->currentState(); }
  // A static floor under everything, so the gangsters stand through long waits.
  void Ground() {
    eng::GameObject& o = world.CreateObject("Ground");
    o.transform().setPosition({0, -0.5f, 0});
    // One unit thick and centred at -0.5, so its top lies at height 0, where the gangsters are
    // placed. It spans 500 units to each side, so cases spread along x have to stay within that;
    // the furthest now is 7 * 60 = 420.
    o.AddComponent<eng::BoxCollider>()->setSize({1000.0f, 1.0f, 1000.0f});
  }
  // Both runs of frames are needed. Contacts are found in the physics steps, so moving the player
  // in and straight out again without a step between would raise neither an entry nor an exit.
  void PassThrough(const eng::Vector3& at) {
    PlayerAt(at);
    Frames(3);
    PlayerAt(kAway);
    Frames(3);
  }
};

TEST_F(ZoneLevel, AGunmanWakesOnEntryCalmsOnExitAndHisIconLeavesFiveSecondsLater) {
  // The two numbers behave differently: when the player leaves, gunman 1 drops g_fire while gunman
  // 3 keeps it, which the comparison with n >= 3 below checks.
  for (int n : {1, 3}) {
    SCOPED_TRACE(n);
    const eng::Vector3 at(40.0f * n, 0, 0);
    eng::GameObject& path = scenes::BuildWaypointPath(world, "P" + std::to_string(n), {at, at + eng::Vector3(0, 0, 4)});
    scenes::Gangster g = Add(GangsterKind::Gunman, n, at, &path);
    g.mapIcon->setEnabled(false);
    // The exit zone sleeps until the entry zone wakes it. It is 20 wide against the entry's 8, so
    // the player already stands inside when it comes on, and his jump away is then a real exit
    // from it.
    auto* exit = Zone<ExitPlayer>("ExitPlayer_firegangster" + std::to_string(n), at, 20.0f, false);
    exit->minimapicon = g.iconHolder;
    auto* entry = Zone<Gangster_hit>("Gangster" + std::to_string(n) + "_firehit", at, 8.0f);
    entry->minimapicon = g.iconHolder;
    entry->Exitplayer = &exit->gameObject();
    Frames(2);
    // The patrol must be running first, or finding it off after the entry would prove nothing.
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
    // The two waits bracket the five-second delay. The three frames since the player left took
    // 0.06 s, so the zone is checked at 4.86 s, when it must still be there, and again at 5.16 s,
    // when it must be gone.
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
  // This zone carries Gangster_hit and does the reacting. The mover below is a bare trigger whose
  // name is all it offers, and that name for gunman 3 must turn both 3 and 4, while gunman 1 shows
  // that others are left alone.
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
  // The animator flag outlasts the calming: look and gun are off again, but g_fire stays set, as
  // it does for gunman 3 when the player leaves his exit zone.
  EXPECT_TRUE(g4.anim->GetBool("g_fire"));
}

TEST_F(ZoneLevel, AReArmZoneFreezesTheCalmedGunmanAndRestartsHisGunEveryEntry) {
  eng::GameObject& path = scenes::BuildWaypointPath(world, "P", {{0, 0, 0}, {0, 0, 4}});
  scenes::Gangster g = Add(GangsterKind::Gunman, 2, {0, 0, 0}, &path);
  Zone<Againfire_firegangsters>("Gangster2_fireagain", {20, 0, 0}, 4.0f);
  Frames(2);
  for (int round = 0; round < 2; ++round) {
    // The gun is put off by hand in each round, so finding it on again must be the zone's work.
    // The second round shows that the zone is not used up by the first entry.
    g.gunMover->setEnabled(false);
    PlayerAt({20, 0, 0});
    Frames(3);
    EXPECT_TRUE(Frozen(g.body));
    EXPECT_TRUE(g.gunMover->enabled());
    // The patrol component stays enabled although the body is frozen, so it is the constraints
    // that hold him in place and not a switched-off patrol.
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
  // The body that sets the zone off has no Player tag and no special component, which shows that
  // the zone does not ask who came in.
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
  // The test sets neither the loop type nor the speed and gives the walker no waypoints, so the
  // two points counted below can only be those of P2.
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
  // The tag decides first: "Player" calms the driver even under the name "robot". Without that tag
  // the name has to fit, so "Car1_fire" calms him while "Car1_fight", which differs only in its
  // ending, does not.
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
    // The zone is handed the gun and the character by reference, but the driver's lookatplayer
    // only through this parent link.
    exit->gameObject().transform().SetParent(&driver.transform());
    exit->DriverShotSpawn = &gunMover->gameObject();
    exit->Caracter2Driver = &character;
    eng::GameObject& leaver = world.CreateObject(c.name);
    leaver.setTag(c.tag);
    leaver.transform().setPosition(at);
    leaver.AddComponent<eng::Rigidbody>()->setIsKinematic(true);
    leaver.AddComponent<eng::SphereCollider>();
    // The leaver was placed inside the box, and these steps let the physics register it there.
    // Without them the move away would not count as leaving.
    Frames(2);
    leaver.transform().setPosition(at + eng::Vector3(0, 0, 30));
    Frames(3);
    EXPECT_EQ(!look->enabled(), c.calms);
    EXPECT_EQ(!gunMover->enabled(), c.calms);
    EXPECT_EQ(anim->GetCurrentAnimatorStateInfo(0).IsName("walking_inPlace"), c.calms);
  }
}

TEST_F(ZoneLevel, AGroupZoneArmsOrSendsItsGunmenShowsTheirIconsAndGoesOnce) {
  struct Case {
    const char* zone;
    int armed;   // gunmen standing and firing
    int chase;   // gunmen walking at the player
    int icons;   // mapicon1.. shown
    bool hidesCheckpoint;
  };
  // The Group6_hit row stands for a name the zone does not know: nobody moves, no icon shows, and
  // the zone itself stays. Keep it last, because its GroupIcon survives and the lookup by name at
  // the end of a later case would find it.
  const Case cases[] = {
      {"Group1_hit", 1, 0, 1, true},  {"Group2_hit", 2, 0, 2, true},  {"Group3_hit", 0, 2, 2, true},
      {"Group5_hit", 0, 0, 2, false}, {"Group9_hit", 0, 0, 3, false}, {"Group11_hit", 0, 0, 4, true},
      {"Group6_hit", 0, 0, 0, false},
  };
  Ground();
  int i = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.zone);
    const eng::Vector3 at(60.0f * ++i, 0, 0);
    // Numbers 2 and 3 serve in every case, whatever group the zone is named for, because the zone
    // gets its men through the Gangster and Shotspawn fields. They stand 8 units off in z, outside
    // a box that reaches only 3, so their own bodies do not enter it.
    scenes::Gangster g[2] = {Add(GangsterKind::Gunman, 2, at + eng::Vector3(-3, 0, 8)),
                             Add(GangsterKind::Gunman, 3, at + eng::Vector3(3, 0, 8))};
    auto* group = Zone<Droup_hitfire>(c.zone, at, 6.0f);
    eng::GameObject& groupIcon = world.CreateObject("GroupIcon");
    eng::GameObject& checkpoint = world.CreateObject("Checkpoint");
    std::vector<eng::GameObject*> icons;
    for (eng::Ref<eng::GameObject>* f : {&group->mapicon1, &group->mapicon2, &group->mapicon3, &group->mapicon4}) {
      icons.push_back(&world.CreateObject("Icon"));
      icons.back()->SetActive(false);
      *f = icons.back();
    }
    group->Group_mapicon = &groupIcon;
    group->checkpoint = &checkpoint;
    group->Gangster1 = g[0].body;
    group->Shotspawn1 = g[0].gun;
    group->Gangster2 = g[1].body;
    group->Shotspawn2 = g[1].gun;
    Frames(2);
    PlayerAt(at);
    Frames(3);
    for (int k = 0; k < 2; ++k) {
      // The counts fill from the first gunman up. For Group1_hit, armed is 1, so k = 0 must stand
      // frozen and firing while k = 1 must be untouched; for Group3_hit, chase is 2, so both walk
      // and neither is frozen.
      const bool armed = k < c.armed, chasing = k < c.chase;
      EXPECT_EQ(g[k].look->enabled(), armed || chasing) << k;
      EXPECT_EQ(Frozen(g[k].body), armed) << k;
      EXPECT_EQ(g[k].gunMover->enabled(), armed) << k;
      EXPECT_EQ(g[k].follow->enabled(), chasing) << k;
      if (armed || chasing) {
        EXPECT_EQ(State(g[k]), armed ? "gunplay" : "walking_inPlace") << k;
      }
    }
    for (int k = 0; k < 4; ++k) EXPECT_EQ(icons[k]->activeSelf(), k < c.icons) << k;
    EXPECT_EQ(checkpoint.activeSelf(), !c.hidesCheckpoint);
    const bool known = c.icons > 0;
    EXPECT_EQ(group->gameObject().activeSelf(), !known);
    EXPECT_EQ(world.Find("GroupIcon") == nullptr, known);
    PlayerAt(kAway);
    Frames(3);
  }
}

TEST_F(ZoneLevel, LeavingTheFirstGroupsZoneStandsGunmanOneDown) {
  scenes::Gangster g = Add(GangsterKind::Gunman, 1, {0, 0, 8});
  auto* group = Zone<Droup_hitfire>("Group1_hit", {0, 0, 0}, 6.0f);
  group->Gangster1 = g.body;
  group->Shotspawn1 = g.gun;
  // Its entry puts the zone off; so the zone comes alive with the player in
  // it, and the armed gunman stands down as the player leaves.
  group->setEnabled(false);
  // The armed state is set by hand, since the entry that would normally arm him is skipped here.
  g.look->setEnabled(true);
  g.gunMover->setEnabled(true);
  FreezeBody(g.body, true);
  Frames(2);
  PlayerAt({0, 0, 0});
  Frames(3);
  group->setEnabled(true);
  Frames(2);
  PlayerAt(kAway);
  Frames(3);
  EXPECT_FALSE(g.look->enabled());
  EXPECT_FALSE(Frozen(g.body));
  EXPECT_EQ(State(g), "idle");
  EXPECT_FALSE(g.gunMover->enabled());
}

TEST_F(ZoneLevel, ASingleGangstersResponseZoneSendsHimOnceAndHisRangeZoneStandsHimDownEachExit) {
  Ground();
  scenes::Gangster g = Add(GangsterKind::Gunman, 2, {0, 0, 10});
  // The range zone sleeps until the response zone wakes it, and at 16 wide against 6 it already
  // holds the player by then.
  auto* exit = Zone<ExitPlayer_EnemyRange>("EnemyRange", {0, 0, 0}, 16.0f, false);
  exit->Gangster = g.body;
  exit->shotSpawn = g.gun;
  auto* response = Zone<EnemyResponse>("Response", {0, 0, 0}, 6.0f);
  response->Gangster = g.body;
  response->ExitPlayer = &exit->gameObject();
  Frames(2);

  // Traffic through the zone does nothing.
  eng::GameObject& car = world.CreateObject("Traffic");
  // The car gets no position of its own, so it starts at the origin inside the zone. It is later
  // parked 80 units to the side of kAway, clear of both the player there and the fist at 50.
  car.AddComponent<eng::Rigidbody>()->setIsKinematic(true);
  car.AddComponent<eng::SphereCollider>();
  Frames(2);
  car.transform().setPosition(kAway + eng::Vector3(80, 0, 0));
  Frames(2);
  EXPECT_TRUE(response->gameObject().activeSelf());
  EXPECT_FALSE(g.follow->enabled());

  PlayerAt({0, 0, 0});
  Frames(3);
  EXPECT_TRUE(world.trace().Contains("log", "player collide"));
  EXPECT_TRUE(g.look->enabled());
  EXPECT_TRUE(g.follow->enabled());
  EXPECT_EQ(State(g), "walking_inPlace");
  EXPECT_FALSE(Frozen(g.body));
  EXPECT_FALSE(response->gameObject().activeSelf());
  ASSERT_TRUE(exit->gameObject().activeSelf());

  // The response zone has retired by now, so the chase, the look and the gun are switched on by
  // hand before each exit. Two rounds prove that the range zone, unlike the response zone, works
  // again and again.
  for (int round = 0; round < 2; ++round) {
    g.follow->setEnabled(true);
    g.look->setEnabled(true);
    g.gunMover->setEnabled(true);
    PlayerAt(kAway);
    Frames(3);
    EXPECT_FALSE(g.follow->enabled());
    EXPECT_FALSE(g.look->enabled());
    EXPECT_EQ(State(g), "idle");
    EXPECT_FALSE(g.gunMover->enabled());
    EXPECT_TRUE(exit->gameObject().activeSelf());  // it stays for the next time
    PlayerAt({0, 0, 0});
    Frames(3);
  }
}

TEST_F(ZoneLevel, AFightersResponseZoneTurnsHimFromHisTargetOntoThePlayer) {
  scenes::Gangster g = Add(GangsterKind::Fighter, 2, {0, 0, 10});
  eng::GameObject& civilian = world.CreateObject("Civilian");
  // He starts busy with the civilian and frozen, so the zone has to change all of it: swap the
  // goal, trade lookEnemy for look, and release the body.
  g.follow->goal = &civilian.transform();
  g.follow->setEnabled(true);
  g.lookEnemy->setEnabled(true);
  FreezeBody(g.body, true);
  eng::GameObject& exitZone = world.CreateObject("FighterExit");
  exitZone.SetActive(false);
  eng::GameObject& checkpoint = world.CreateObject("Checkpoint");
  auto* response = Zone<FighterEnemyResponse>("FighterResponse", {0, 0, 0}, 6.0f);
  response->Gangster = g.body;
  response->ExitPlayer = &exitZone;
  response->checkpoint = &checkpoint;
  response->CharshadowT = &player->transform();
  Frames(2);
  PlayerAt({0, 0, 0});
  Frames(3);
  EXPECT_FALSE(g.lookEnemy->enabled());
  EXPECT_TRUE(g.look->enabled());
  EXPECT_TRUE(g.follow->enabled());
  EXPECT_EQ(g.follow->goal.get(), &player->transform());
  EXPECT_EQ(State(g), "running_inPlace");
  EXPECT_FALSE(Frozen(g.body));
  EXPECT_TRUE(exitZone.activeSelf());
  EXPECT_FALSE(checkpoint.activeSelf());
  EXPECT_FALSE(response->gameObject().activeSelf());
}

// A fighter, an axe man and a stick man: the entry zone brings the icon and
// the exit zone (and sends the fighter), the fighter's run zone sends him on
// each time the player leaves it, and the exit zone calms each and retires.
TEST_F(ZoneLevel, MeleeGangstersWakeOnEntryRunOnAndCalmOnExit) {
  struct Case {
    GangsterKind kind;
    int n;
    const char* entry;
    const char* exit;
  };
  const Case cases[] = {
      {GangsterKind::Fighter, 2, "Gangster2_fight_hit", "ExitPlayer2"},
      {GangsterKind::AxeMan, 1, "Gangster_axeman1_hit", "ExitPlayer_Axeman1"},
      {GangsterKind::StickMan, 3, "Gangster_Stickman3_hit", "ExitPlayer_Stickman3"},
  };
  Ground();
  int i = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    const bool fighter = c.kind == GangsterKind::Fighter;
    const eng::Vector3 at(80.0f * ++i, 0, 0);
    eng::GameObject& path = scenes::BuildWaypointPath(world, "P", {at + eng::Vector3(0, 0, 12), at + eng::Vector3(0, 0, 16)});
    scenes::Gangster g = Add(c.kind, c.n, at + eng::Vector3(0, 0, 12), &path);
    g.mapIcon->setEnabled(false);
    // The three sizes nest around the same centre: the entry reaches 4 units, the run zone 6 and
    // the exit zone 20. So x + 3 lies inside all of them, while x + 10 has left the run zone but
    // not yet the exit zone, which keeps the two exits apart.
    auto* exit = Zone<ExitPlayer>(c.exit, at, 40.0f, false);
    exit->minimapicon = g.iconHolder;
    exit->Axe = g.weapon;
    if (!fighter) exit->gameObject().transform().SetParent(&g.body->transform());
    auto* entry = Zone<Gangster_hit>(c.entry, at, 8.0f);
    entry->minimapicon = g.iconHolder;
    entry->Exitplayer = &exit->gameObject();
    GangsterRun* run = fighter ? Zone<GangsterRun>("Gangster2_fight_Run", at, 12.0f) : nullptr;
    Frames(2);

    PlayerAt(at + eng::Vector3(3, 0, 0));
    Frames(3);
    EXPECT_EQ(g.mapIcon->icon_count, 1);
    EXPECT_TRUE(exit->gameObject().activeSelf());
    EXPECT_FALSE(entry->gameObject().activeSelf());
    // On entry only the fighter goes for the player. The axe man and the stick man keep patrolling
    // and merely gain their icon and exit zone.
    EXPECT_EQ(g.look->enabled(), fighter);
    EXPECT_EQ(g.patrol->enabled(), !fighter);
    EXPECT_EQ(g.follow->enabled(), fighter);

    if (fighter) {
      g.follow->setEnabled(false);  // as a fight would
      PlayerAt(at + eng::Vector3(10, 0, 0));
      Frames(3);
      EXPECT_TRUE(g.follow->enabled());
      EXPECT_TRUE(g.anim->GetBool("run_player"));
      EXPECT_TRUE(run->gameObject().activeSelf());
      EXPECT_TRUE(world.trace().Contains("log", "Player Exit tag=Player"));
    } else {
      // In the middle of a fight: the weapon out, chasing, AgainFight armed.
      g.weapon->SetActive(true);
      g.weapon->GetComponent<eng::CapsuleCollider>()->setEnabled(true);
      g.follow->setEnabled(true);
      g.look->setEnabled(true);
      g.patrol->setEnabled(false);
      g.body->GetComponent<AgainFight>()->setEnabled(true);
    }

    PlayerAt(kAway);
    Frames(3);
    EXPECT_FALSE(g.look->enabled());
    EXPECT_TRUE(g.patrol->enabled());
    EXPECT_FALSE(g.follow->enabled());
    if (fighter) {
      EXPECT_TRUE(g.anim->GetBool("run_walk"));
    } else {
      EXPECT_FALSE(g.weapon->activeSelf());
      EXPECT_FALSE(g.weapon->GetComponent<eng::CapsuleCollider>()->enabled());
      EXPECT_FALSE(g.body->GetComponent<AgainFight>()->enabled());
    }
    Seconds(5.1);
    EXPECT_FALSE(exit->gameObject().activeSelf());
    EXPECT_EQ(g.mapIcon->icon_count, 0);
  }
}

// Every zone that would wake, re-arm or calm gunman N passes him over once he
// died, by either hit counter.
TEST_F(ZoneLevel, ADeadGunmanStaysDeadWhateverZoneThePlayerCrosses) {
  Ground();
  for (int n : {1, 2}) {
    SCOPED_TRACE(n);
    const std::string num = std::to_string(n);
    const eng::Vector3 at(100.0f * n, 0, 0);
    eng::GameObject& path = scenes::BuildWaypointPath(world, "P" + num, {at, at + eng::Vector3(0, 0, 4)});
    scenes::Gangster g = Add(GangsterKind::Gunman, n, at + eng::Vector3(0, 0, 12), &path);
    if (n == 1) {
      // This counter works from a bar and the other from a shared count, so each is set one blow
      // short of death. A bar of 0.4 already dies on its next hit, and 0.35 is below that.
      auto* bar = g.body->AddComponent<GangstersHit_counter>();
      bar->healthbar = g.healthBar->GetComponent<eng::Image>();
      bar->healthbar->setFillAmount(0.35f);
      bar->Gangster = g.body;
      bar->shotspawn = g.gun;
    } else {
      g.body->AddComponent<EnemyHitcounter>()->shotspawn = g.gun;
    }
    auto* exit = Zone<ExitPlayer>("ExitPlayer_firegangster" + num, at + eng::Vector3(0, 0, -30), 8.0f, false);
    auto* entry = Zone<Gangster_hit>("Gangster" + num + "_firehit", at + eng::Vector3(0, 0, -30), 6.0f);
    entry->Exitplayer = &exit->gameObject();
    Zone<Againfire_firegangsters>("Gangster" + num + "_fireagain", at + eng::Vector3(20, 0, -30), 6.0f);
    auto* fire = Zone<Fire_Gangster>("Fire", at + eng::Vector3(40, 0, -30), 6.0f);
    fire->Gangster1 = g.body;
    fire->Shotspawn1 = g.gun;
    auto* group = Zone<Droup_hitfire>("Group3_hit", at + eng::Vector3(60, 0, -30), 6.0f);
    // Group3_hit is the group that sends its men walking at the player, so it tests whether a dead
    // man would start to follow.
    group->Gangster1 = g.body;
    Frames(2);
    EnemyHitcounter::enemy_hitcount = 10;  // the next shared hit kills
    // Both counters accept a hit from "bolt", so one blow serves either round.
    fist->setTag("bolt");
    PunchAt(g.body->transform().position() + eng::Vector3(0, 1, 0.6f));
    Frames(2);
    PunchAt(kAway + eng::Vector3(50, 0, 0));
    Frames(2);
    ASSERT_TRUE(DeadEnemy(g.body));
    // Taken after the death and before the first zone, so the last check catches a body that any
    // zone set moving, even when the components look switched off.
    const eng::Vector3 lying = g.body->transform().position();

    // The offsets match the zones above: 0 is the entry zone with the exit zone around it, 20 the
    // re-arm zone, 40 the fire zone and 60 the group zone. All lie at z - 30, well away from the
    // body, so the player does not push it.
    for (float dx : {0.0f, 20.0f, 40.0f, 60.0f}) PassThrough(at + eng::Vector3(dx, 0, -30));
    EXPECT_FALSE(g.gunMover->enabled());
    EXPECT_FALSE(g.look->enabled());
    EXPECT_FALSE(g.patrol->enabled());
    EXPECT_FALSE(g.follow->enabled());
    EXPECT_EQ(State(g), "sword_and_shield_death");
    Seconds(2);
    EXPECT_NEAR((g.body->transform().position() - lying).magnitude(), 0.0f, 0.05f);
  }
}

}  // namespace
