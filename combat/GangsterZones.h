#pragma once
// Gangster engagement zones: trigger volumes that wake, re-arm and calm the
// gangsters around them. The zone's own object name picks the enemy; an
// enemy's state is only which of its parts are on. The player is a collider
// tagged "Player" or "char_shadow_child" unless said otherwise.
//
// Gunman N is tagged "GangsterN_Fire", his gun (with `Mover`) "GangsterN_shot";
// fist fighter N is tagged "GangsterN_Fight". Missing objects do nothing.
//
// - Gangster_hit: the player entering an entry zone ("GangsterN_firehit",
//   "GangsterN_fight_hit", axe/stick man and driver zones) opens it: the
//   icon's MakeMapobject on, `Exitplayer` on, the zone off; then gunmen wake,
//   fighters chase. A collider named "Gangster1/2_firehit" entering turns
//   gunmen 1 and 2 on their `lookatenemy` target (3/4 likewise); leaving calms
//   them.
// - Fire_Gangster, Droup_hitfire: arm standing gunmen or groups on entry.
// - Againfire_firegangsters: "GangsterN_fireagain" re-arms gunman N each entry.
// - EnemyResponse, FighterEnemyResponse: a single gangster chases.
// - Enemyreach: any collider puts `enemy`'s path mover on `enemyp2`, looping.
// - GangsterRun: the player leaving "GangsterN_fight_Run" sends fighter N on.
// - ExitPlayer: the player leaving calms the enemy by zone name; 5 s later
//   (`hitfiredeactive`) the icon leaves the minimap and the zone goes off.
//   Driver exit zones answer "Player" only, or the driver's car by name.
// - ExitPlayer_EnemyRange: the player leaving stands `Gangster` down.
// Calmed gunmen 3 and 4 keep "g_fire" true. A dead enemy (DeadEnemy) is
// passed over as if missing: no zone wakes, re-arms or calms him again.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

class Gangster_hit : public eng::Component {
  ENG_COMPONENT(Gangster_hit)
 public:
  // Scene-editor fields.
  eng::Ref<eng::GameObject> minimapicon;
  eng::Ref<eng::GameObject> Exitplayer;
  eng::Ref<eng::Animator> anim;
  eng::Ref<eng::Transform> Enemy;       // not read
  eng::Ref<eng::Transform> minimappos;  // not read
  eng::Ref<eng::GameObject> Gangster;   // not read

  void OnTriggerEnter(eng::Collider& other) override;
  void OnTriggerExit(eng::Collider& other) override;
};

class Fire_Gangster : public eng::Component {
  ENG_COMPONENT(Fire_Gangster)
 public:
  eng::Ref<eng::GameObject> Gangster1;
  eng::Ref<eng::GameObject> Shotspawn1;

  void OnTriggerEnter(eng::Collider& other) override;
};

class Droup_hitfire : public eng::Component {
  ENG_COMPONENT(Droup_hitfire)
 public:
  eng::Ref<eng::GameObject> Group_mapicon;
  eng::Ref<eng::GameObject> Gangster1;
  eng::Ref<eng::GameObject> Shotspawn1;
  eng::Ref<eng::GameObject> mapicon1;
  eng::Ref<eng::GameObject> Gangster2;
  eng::Ref<eng::GameObject> Shotspawn2;
  eng::Ref<eng::GameObject> mapicon2;
  eng::Ref<eng::GameObject> checkpoint;
  eng::Ref<eng::GameObject> mapicon3;
  eng::Ref<eng::GameObject> mapicon4;

  void OnTriggerEnter(eng::Collider& other) override;
  void OnTriggerExit(eng::Collider& other) override;
};

class Againfire_firegangsters : public eng::Component {
  ENG_COMPONENT(Againfire_firegangsters)
 public:
  eng::Ref<eng::Animator> anim;
  eng::Ref<eng::GameObject> Aagainfight_Axeman;  // not read

  void OnTriggerEnter(eng::Collider& other) override;
};

class EnemyResponse : public eng::Component {
  ENG_COMPONENT(EnemyResponse)
 public:
  eng::Ref<eng::GameObject> Gangster;
  eng::Ref<eng::GameObject> ExitPlayer;

  void OnTriggerEnter(eng::Collider& other) override;
};

class FighterEnemyResponse : public eng::Component {
  ENG_COMPONENT(FighterEnemyResponse)
 public:
  eng::Ref<eng::GameObject> Gangster;
  eng::Ref<eng::GameObject> ExitPlayer;
  eng::Ref<eng::GameObject> checkpoint;
  eng::Ref<eng::Transform> CharshadowT;

  void OnTriggerEnter(eng::Collider& other) override;
};

class Enemyreach : public eng::Component {
  ENG_COMPONENT(Enemyreach)
 public:
  eng::Ref<eng::GameObject> enemy;
  eng::Ref<eng::Transform> enemyp2;

  void OnTriggerEnter(eng::Collider& other) override;
};

class ExitPlayer : public eng::Component {
  ENG_COMPONENT(ExitPlayer)
 public:
  eng::Ref<eng::GameObject> minimapicon;
  eng::Ref<eng::GameObject> Axe;
  eng::Ref<eng::GameObject> DriverShotSpawn;
  eng::Ref<eng::GameObject> Caracter2Driver;
  eng::Ref<eng::Animator> anim;
  eng::Ref<eng::GameObject> Enemyfirehit;  // not read
  eng::Ref<eng::Transform> Enemy;          // not read

  void OnTriggerExit(eng::Collider& other) override;

 private:
  void calmDriver(const char* state);
  eng::Routine hitfiredeactive();
};

class ExitPlayer_EnemyRange : public eng::Component {
  ENG_COMPONENT(ExitPlayer_EnemyRange)
 public:
  eng::Ref<eng::GameObject> Gangster;
  eng::Ref<eng::GameObject> shotSpawn;

  void OnTriggerExit(eng::Collider& other) override;
};

class GangsterRun : public eng::Component {
  ENG_COMPONENT(GangsterRun)
 public:
  eng::Ref<eng::Animator> anim;

  void OnTriggerExit(eng::Collider& other) override;
};
