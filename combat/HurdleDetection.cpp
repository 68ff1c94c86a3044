/*
 * Turns contacts into damage, pickup money or mission failure, and turns saved cash back into
 * health. A projectile contact runs through Hit, which lowers health and the bar and, at zero,
 * starts the delayed failure; water goes straight to fail. The two latches are separate:
 * destroyed_ stops further damage, while failed_ lets the water and the delayed routine compete
 * without showing the failure dialog twice. Refills write the same health and bar, then resume the
 * game.
 */
#include "combat/HurdleDetection.h"

#include "combat/ShootingView.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MissingReference.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "shell/GameController.h"
#include "shell/GameDialogs_qx08.h"

const eng::ClassInfo& HurdleDetection::StaticClass() {
  using H = HurdleDetection;
  static const eng::ClassInfo info("HurdleDetection",
                                   {eng::Op("Hit", &H::Hit), eng::Op("_25Health", &H::_25Health),
                                    eng::Op("_50Health", &H::_50Health), eng::Op("_75Health", &H::_75Health),
                                    eng::Op("_1Health", &H::_1Health), eng::Op("OnRefreshBtn", &H::OnRefreshBtn)},
                                   &eng::Component::StaticClass());
  return info;
}

namespace {
GameDialogs_qx08& Hub() { return HubOn(MainCameraObject()); }
void ShowChild(const eng::Transform& t, const char* name) {
  eng::Require(t.Find(name), "the craft lacks a child").gameObject().SetActive(true);
}
}  // namespace

void HurdleDetection::Start() { healthBar->setFillAmount(1.0f); }

void HurdleDetection::OnCollisionEnter(const eng::Collision& collision) {
  // A kinematic body is not driven by forces, so the upright pose holds until upright() releases
  // it. Only the heading is kept: Euler angles (20, 90, 10) become (0, 90, 0).
  if (auto* body = GetComponent<eng::Rigidbody>()) {
    body->setIsKinematic(true);
    transform().setEulerAngles({0.0f, transform().eulerAngles().y, 0.0f});
    StartCoroutine(upright());
  }
  if (collision.name() == "Daylight Water") fail();
  if (collision.name() == "Dolar") {
    // The saved total counts from 0 when the key is absent. The running counter is raised
    // separately, so the two amounts must be changed together.
    eng::PlayerPrefs::SetInt("Dolar", eng::PlayerPrefs::GetInt("Dolar", 0) + 50);
    GameController::Dolar = GameController::Dolar + 50;
    collision.gameObject->SetActive(false);
  }
  if ((collision.CompareTag("Missile") || collision.CompareTag("Bullet")) && !destroyed_) {
    eng::Require(GetComponent<eng::AudioSource>(), "the craft has no audio source").PlayOneShot(crashS);
    Hit(theDamage);
  }
  eng::Log::Write("Hit");
}

eng::Routine HurdleDetection::upright() {
  co_await eng::Wait(0.1);
  if (auto* body = GetComponent<eng::Rigidbody>()) body->setIsKinematic(false);
}

// With the default fields, 5 damage from 100 leaves 95 and a bar of 0.95; the twentieth such hit
// reaches 0 and goes on to the destruction steps.
void HurdleDetection::Hit(float damage) {
  if (destroyed_) return;
  health -= damage;
  healthBar->setFillAmount(health / maxHealth);
  eng::AudioSource& audio = eng::Require(GetComponent<eng::AudioSource>(), "the craft has no audio source");
  audio.PlayOneShot(crashS);
  if (health > 0.0f) return;
  destroyed_ = true;
  audio.setEnabled(false);
  ShowChild(transform(), "Fire");
  ShowChild(transform(), "Explosion");
  eng::Require(GetComponent<eng::Rigidbody>(), "the craft has no rigid body").setUseGravity(true);
  Hub().ClearUI();
  StartCoroutine(failLater());
  eng::GameObject& player = eng::Require(eng::GameObject::FindWithTag("Player"), "no object tagged Player");
  eng::Require(player.GetComponent<eng::AudioSource>(), "the player has no audio source").setEnabled(false);
}

// Ends in fail() rather than in the dialog itself, so a water contact during the wait leaves this
// call with nothing to do.
eng::Routine HurdleDetection::failLater() {
  co_await eng::Wait(2.0);
  fail();
}

void HurdleDetection::fail() {
  if (failed_) return;
  failed_ = true;
  Hub().Dia_Failed();
}

// Cash equal to the price is enough: a balance of 100 buys the 100 row and leaves 0.
void HurdleDetection::refill(const Refill& row) {
  const int cash = eng::PlayerPrefs::GetInt("Cash", 0);
  if (cash < row.price) return;
  eng::PlayerPrefs::SetInt("Cash", cash - row.price);
  health = row.health;
  healthBar->setFillAmount(row.fill);
  Hub().GameResume();
  eng::Time::setTimeScale(1.0f);
}

void HurdleDetection::_25Health() { refill({70, 25.0f, 0.25f}); }
void HurdleDetection::_50Health() { refill({100, 50.0f, 0.5f}); }
void HurdleDetection::_75Health() { refill({150, 75.0f, 0.75f}); }
void HurdleDetection::_1Health() { refill({200, 100.0f, 1.0f}); }

void HurdleDetection::OnRefreshBtn() {
  transform().setPosition(transform().position() + eng::Vector3(0.0f, 3.0f, 0.0f));
}
