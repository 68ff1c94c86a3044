#pragma once
// The player's craft in the shooting levels: its health, hazards, pickups
// and refills. The craft is a rigid body moved by others; its children
// "Fire" and "Explosion" show when it is destroyed.
//
// Every contact: the body goes kinematic, upright at its heading, and back to
// dynamic 0.1 s of game time later; "Daylight Water" fails the mission; a
// "Dolar" pickup adds 50 to the saved "Dolar" and GameController::Dolar and
// is hidden; a "Missile" or "Bullet" plays crashS and runs Hit(theDamage);
// then "Hit" is logged.
// Hit: health and the bar (health / maxHealth) drop, crashS plays again; at 0
// the craft is destroyed, once: its audio off, "Fire" and "Explosion" shown,
// gravity on, the hub's ClearUI, Dia_Failed 2 s of game time later, the audio
// of the object tagged "Player" off. A destroyed craft takes no more hits and
// the mission fails once, whether by the water or by its destruction.
// Refills (the health panel's buttons): with at least the price in "Cash",
// the price is taken, health and bar are set to the row's values (even below
// the current health), the hub's GameResume runs and time scale is 1;
// otherwise nothing. OnRefreshBtn lifts the craft 3 units.
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/physics/Collision.h"
#include "engine/ui/Image.h"

class HurdleDetection : public eng::Component {
  ENG_COMPONENT(HurdleDetection)
 public:
  // Scene-editor fields.
  float health = 100.0f;
  float maxHealth = 100.0f;
  eng::Ref<eng::Image> healthBar;
  eng::AudioClip crashS;
  float theDamage = 5.0f;

  void Start() override;
  void OnCollisionEnter(const eng::Collision& collision) override;

  void Hit(float damage);
  void _25Health();
  void _50Health();
  void _75Health();
  void _1Health();
  void OnRefreshBtn();

  bool destroyed() const { return destroyed_; }

 private:
  struct Refill {
    int price;
    float health;
    float fill;
  };
  void refill(const Refill& row);
  void fail();
  eng::Routine upright();
  eng::Routine failLater();
  bool destroyed_ = false;
  bool failed_ = false;
};
