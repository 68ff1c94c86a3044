/*
 * Creates the run's collectable objects and the shared pieces they refer to: the progress rings,
 * the runner's other looks, the reward screen and the revive offer. BuildRunPickupParts makes the
 * shared pieces once, mostly hidden or disabled, and returns them in a RunPickupParts. The Place
 * functions then add trigger objects to a leg and point their components at those pieces, so
 * pickups that show a ring share one ring per kind. PlaceLegPickups chooses one of four sets by
 * the leg's index and holds the coins meant for a flight under a hidden parent of that leg.
 */
#include "scenes/RunPickups.h"

#include <algorithm>
#include <string>

#include "combat/lookatplayer.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "modes/CoinRotation.h"
#include "modes/CoinsCounter.h"
#include "modes/CoinsGet.h"
#include "modes/JetPack.h"
#include "modes/JetSmoke.h"
#include "modes/Keys.h"
#include "modes/KeysControl.h"
#include "modes/Magicbox.h"
#include "modes/MagnetRoter.h"
#include "modes/PlayerMover.h"
#include "modes/PlayerPosDetecter.h"
#include "modes/SwatControllertest.h"
#include "modes/magnet.h"
#include "modes/magnetbar.h"
#include "shell/Healthbar.h"
#include "scenes/LevelScaffold.h"
#include "scenes/RunCourse.h"
#include "scenes/SceneObjects.h"

namespace scenes {
namespace {

constexpr float kPickupHeight = 1.0f;
constexpr float kCoinSpacing = 6.0f;
constexpr float kPullSpeed = 60.0f;
// Wide enough to span the road's lanes: from one outer lane the other is 12.12 away across, and a
// radius of 14 still reaches about 7 units ahead there.
constexpr float kMagnetReach = 14.0f;
constexpr float kJetHeight = 9.0f;
constexpr float kParachuteHeight = 12.0f;
constexpr float kSpringHeight = 6.0f;
constexpr float kRoadWidth = 20.0f;
// The magnet field meets only the coins and markers.
constexpr int kMagnetLayer = 11;

// A trigger box on a new child of `parent` on the course's marker layer.
eng::GameObject& triggerObject(eng::World& w, const std::string& name, eng::GameObject& parent,
                               const eng::Vector3& at, const eng::Vector3& size) {
  // Here the object itself is raised to the pickup's height and the box stays centred on it, so
  // moving the object moves the trigger too.
  eng::GameObject& o = w.CreateObject(name, &parent.transform());
  o.setLayer(kRunMarkerLayer);
  o.transform().setLocalPosition(at);
  auto* box = o.AddComponent<eng::BoxCollider>();
  box->setSize(size);
  box->setIsTrigger(true);
  return o;
}

// At height 1 the box spans -0.5 to 2.5 upward. Being 3 wide, it covers 1.5 to each side of its
// lane's centre and does not reach the lane 6.06 away.
const eng::Vector3 kPickupSize{3.0f, 3.0f, 2.0f};

eng::GameObject& ring(eng::World& w, const std::string& name, eng::GameObject& canvas, float time) {
  eng::GameObject& o = AddChild(w, name, canvas, false);
  auto* bar = o.AddComponent<magnetbar>();
  // The image lives on the ring itself. The pickups later read it back through this field, so it
  // must be set before a pickup is placed.
  bar->circularSilder = o.AddComponent<eng::Image>();
  bar->time = time;
  bar->setEnabled(false);
  return o;
}

eng::GameObject& flames(eng::World& w, eng::GameObject& look) {
  eng::GameObject& o = AddChild(w, "JetFlames", look);
  auto* flicker = o.AddComponent<JetSmoke>();
  // One flame on each side starts visible, the first on the left and the second on the right, so
  // the two sides begin at different steps.
  flicker->L1 = &AddChild(w, "FlameL1", o);
  flicker->L2 = &AddChild(w, "FlameL2", o, false);
  flicker->L3 = &AddChild(w, "FlameL3", o, false);
  flicker->R1 = &AddChild(w, "FlameR1", o, false);
  flicker->R2 = &AddChild(w, "FlameR2", o);
  flicker->R3 = &AddChild(w, "FlameR3", o, false);
  flicker->Timee = 0.2f;
  return o;
}

// Fills the CoinsCounter fields with the screen's objects. The screen starts hidden, and with it
// the boxes and the collect button; the animation object and the coin text hang on the canvas
// instead, so they do not depend on the screen being shown.
void rewardScreen(eng::World& w, eng::GameObject& canvas, CoinsCounter& counters) {
  eng::GameObject& screen = AddChild(w, "magicboxbuttonss", canvas, false);
  counters.magicboxbuttonss = &screen;
  using Look = eng::Ref<eng::GameObject> CoinsCounter::*;
  // A row pairs two member pointers with the names of one box, so a single loop can fill eight
  // separate fields of the counter.
  struct Box {
    Look closed, open;
    const char* closedName;
    const char* openName;
    const char* press;
  };
  // The action names are spelled out because they follow no pattern that could be built from the
  // number: "magibox1btn" but "magibox22btn".
  static constexpr Box kBoxes[] = {
      {&CoinsCounter::close1, &CoinsCounter::open1, "close1", "open1", "magibox1btn"},
      {&CoinsCounter::close2, &CoinsCounter::open2, "close2", "open2", "magibox22btn"},
      {&CoinsCounter::close3, &CoinsCounter::open3, "close3", "open3", "magibox33btn"},
      {&CoinsCounter::close4, &CoinsCounter::open4, "close4", "open4", "magibox44btn"},
  };
  for (const Box& b : kBoxes) {
    counters.*b.open = &AddChild(w, b.openName, screen, false);
    // The closed box is itself the button, and its open look is a hidden sibling, not a child, so
    // hiding the closed one does not hide the open one.
    counters.*b.closed = &AddButton(w, b.closedName, &screen, &counters, b.press);
  }
  // The collect lies inside the panel it hides, so it credits once.
  eng::GameObject& collectPanel = AddChild(w, "magicboxbtn1", screen);
  counters.magicboxbtn1 = &collectPanel;
  eng::GameObject& collect = AddButton(w, "magicboxbtn2", &collectPanel, &counters, "magibox2btn");
  // Hidden by itself while its panel is active, so showing the reward screen does not yet offer
  // the collect.
  collect.SetActive(false);
  counters.magicboxbtn2 = &collect;
  eng::GameObject& anim = AddChild(w, "magicbuttonanim2", canvas);
  anim.AddComponent<eng::Animator>()->setEnabled(false);
  counters.magicbuttonanim2 = &anim;
  counters.coinscount = AddChild(w, "coinscount", canvas).AddComponent<eng::Text>();
  counters.setEnabled(false);
}

// Wires the offer to the runner, so `runner.control` must already have Robot1 and Robot2 set. The
// parachute and the particles are children of the body and move with it, while "AJ1" stands free
// in the world.
eng::GameObject& reviveOffer(eng::World& w, eng::GameObject& canvas, const RunParts& runner, KeysControl& offer) {
  eng::GameObject& bar = AddChild(w, "Keybar", canvas, false);
  AddButton(w, "savemebtn", &bar, &offer, "savemebtn");
  eng::GameObject& health = AddChild(w, "keyhealth", bar);
  auto* ringTime = health.AddComponent<Healthbar>();
  ringTime->circularSilder = health.AddComponent<eng::Image>();
  ringTime->time = kOfferRingTime;
  // Both the ring here and the offer component below start disabled, so building the scene does
  // not begin a countdown.
  ringTime->setEnabled(false);
  eng::GameObject& body = *runner.body;
  offer.Keybar = &bar;
  offer.keyhealth = &health;
  offer.charshadow = &body;
  offer.parachute = &AddChild(w, "ReviveParachute", body, false);
  offer.robot1 = runner.control->Robot1;
  offer.robot2 = runner.control->Robot2;
  offer.robotPanel = runner.panel;
  offer.AJ1 = &w.CreateObject("AJ1");
  offer.keyparticle = &AddChild(w, "keyparticle", body, false);
  offer.setEnabled(false);
  return bar;
}

// Each pickup gets its own hidden sparkle as a child, placed where the pickup is.
eng::GameObject& sparkle(eng::World& w, eng::GameObject& pickup) { return AddChild(w, "GetParticles", pickup, false); }

}  // namespace

// Expects a finished runner and scene: "Canvas", an object tagged "MainCamera", one tagged
// "Score_update" that has a CoinsCounter, a chaser in `Enemy`, and "Dogs" under Robot1. Call it
// once, since it adds components to the body and the store.
RunPickupParts BuildRunPickupParts(eng::World& w, const RunParts& runner) {
  RunPickupParts p;
  eng::GameObject& canvas = *w.Find("Canvas");
  eng::GameObject& body = *runner.body;
  p.body = &body;
  p.controller = runner.controller;
  p.camera = w.FindWithTag("MainCamera");
  p.chaser = &*runner.control->Enemy;

  p.prize = &w.CreateObject("Get_Prize");
  p.prize->setTag("Get_Prize");
  p.prize->AddComponent<eng::AudioSource>()->clip = {"pickup", 0.3f};

  auto* box = body.AddComponent<eng::BoxCollider>();
  box->setCenter({-0.18f, 0.55f, 0.05f});
  box->setSize({0.6f, 1.37f, 1.2f});
  box->setEnabled(false);
  p.magnetField = &AddChild(w, "magnet collider", body, false);
  p.magnetField->setLayer(kMagnetLayer);
  // The marker layer is left out of this list on purpose of the coins, which lie on it and must
  // meet the field. Without the exclusions the 14-unit sphere would also overlap lane triggers and
  // ground far from the runner.
  for (int other : {kRunLaneLayer, kRunGroundLayer, kMagnetLayer}) eng::Physics::IgnoreLayerCollision(kMagnetLayer, other);
  auto* reach = p.magnetField->AddComponent<eng::SphereCollider>();
  reach->setRadius(kMagnetReach);
  reach->setIsTrigger(true);
  p.playermagnet = &AddChild(w, "playermagnet", body, false);

  eng::GameObject& robot1 = *runner.control->Robot1;
  robot1.setTag("char_shadow_child");
  p.normalLook = &runner.control->Robot1->transform().Find("Dogs")->gameObject();
  // A child of the body, not of Robot1 like the normal look, so either look can be hidden without
  // hiding the other.
  p.flyingLook = &AddChild(w, "JetPlayer", body, false);
  flames(w, *p.flyingLook);
  // The flying look's animator stays findable while the look is hidden.
  eng::GameObject& flyingRig = AddChild(w, "JetRig", body);
  flyingRig.setTag("OnlyFireplayer");
  flyingRig.AddComponent<eng::Animator>()->setEnabled(false);
  p.parachuteCam1 = &AddChild(w, "parachutecam1", body);
  // The camera points are local to the body, above and behind it, so they follow the runner
  // through bends: the first is 6 up and 12 back, the second 10 up and 16 back.
  p.parachuteCam1->transform().setLocalPosition({0.0f, 6.0f, -12.0f});
  p.parachuteCam2 = &AddChild(w, "parachutecam2", body);
  p.parachuteCam2->transform().setLocalPosition({0.0f, 10.0f, -16.0f});

  p.jetbar = &ring(w, "jetbar", canvas, kJetRingTime);
  p.towxbar = &ring(w, "towxbar", canvas, kMultiplierRingTime);
  p.magbar = &ring(w, "magbar", canvas, kMagnetRingTime);
  p.magicSign = &AddChild(w, "magicbutton", canvas, false);

  eng::GameObject& store = *w.FindWithTag("Score_update");
  rewardScreen(w, canvas, *store.GetComponent<CoinsCounter>());
  // rewardScreen sets this field, so it has to run before the field is read here.
  p.rewards = &*store.GetComponent<CoinsCounter>()->magicboxbuttonss;
  p.keybar = &reviveOffer(w, canvas, runner, *store.AddComponent<KeysControl>());
  return p;
}

eng::GameObject& PlaceCoin(eng::World& w, const RunPickupParts& p, eng::GameObject& parent, float across,
                           float height, float along) {
  eng::GameObject& coin = w.CreateObject("Coin", &parent.transform());
  // On the marker layer the coin meets the runner and the magnet field, but not the lane triggers
  // or other coins.
  coin.setLayer(kRunMarkerLayer);
  coin.transform().setLocalPosition({across, height, along});
  auto* capsule = coin.AddComponent<eng::CapsuleCollider>();
  capsule->setRadius(0.8f);
  capsule->setHeight(2.0f);
  capsule->setIsTrigger(true);
  coin.AddComponent<eng::MeshRenderer>();
  coin.AddComponent<eng::AudioSource>()->clip = {"coin", 0.2f};
  coin.AddComponent<eng::Animator>()->Play("coin_idle");
  // The aiming and moving components are added with target and speed filled in but switched off,
  // so a coin stays in its place until both are enabled.
  auto* look = coin.AddComponent<lookatplayer>();
  look->target = &p.body->transform();
  look->setEnabled(false);
  auto* fly = coin.AddComponent<PlayerMover>();
  fly->speed = kPullSpeed;
  fly->setEnabled(false);
  auto* get = coin.AddComponent<CoinsGet>();
  get->PlayerCoinparticle = &AddChild(w, "CoinParticle", coin, false);
  return coin;
}

// One component serves all the power-ups. The fields are filled the same way for each, and `row`,
// which becomes the object's name, tells the kinds apart; a new kind needs a name of its own.
eng::GameObject& PlacePowerUp(eng::World& w, const RunPickupParts& p, eng::GameObject& leg, const std::string& row,
                              float across, float along, eng::GameObject& coins) {
  eng::GameObject& o = triggerObject(w, row, leg, {across, kPickupHeight, along}, kPickupSize);
  auto* power = o.AddComponent<JetPack>();
  power->Player_WithoutJet = p.normalLook;
  power->JetPlayer = p.flyingLook;
  power->jetbar = p.jetbar;
  power->towxbar = p.towxbar;
  power->Coinsjet = &coins;
  power->Enemy = p.chaser;
  power->playeranimCon = p.controller;
  power->GetParticles = &sparkle(w, o);
  power->MainCam = p.camera;
  power->parachutecam1 = p.parachuteCam1;
  power->parachutecam2 = p.parachuteCam2;
  power->parachute = &AddChild(w, "parachute", o);
  // The ring this pickup shows.
  power->circularSilder = (row == "TwoX" || row == "FiveX") ? p.towxbar->GetComponent<magnetbar>()->circularSilder
                                                            : p.jetbar->GetComponent<magnetbar>()->circularSilder;
  return o;
}

// Makes a road-wide slab in the air by building an ordinary power-up and then replacing its
// position and box size. `along` is the near edge: "JetUpoff" from 25 with length 20 is centred at
// 35 and covers 25 to 45. At height 10 and 2 thick it spans 9 to 11, so its underside lies exactly
// at the jet height.
eng::GameObject& PlaceLayer(eng::World& w, const RunPickupParts& p, eng::GameObject& leg, const std::string& row,
                            float height, float along, float length, eng::GameObject& coins) {
  eng::GameObject& o = PlacePowerUp(w, p, leg, row, 0.0f, along, coins);
  o.transform().setLocalPosition({0.0f, height, along + length * 0.5f});
  o.GetComponent<eng::BoxCollider>()->setSize({kRoadWidth, 2.0f, length});
  return o;
}

eng::GameObject& PlaceMagnet(eng::World& w, const RunPickupParts& p, eng::GameObject& leg, float across,
                             float along) {
  eng::GameObject& o = triggerObject(w, "Magnet", leg, {across, kPickupHeight, along}, kPickupSize);
  auto* pickup = o.AddComponent<magnet>();
  pickup->speed = 3.0f;
  pickup->playermagnet = p.playermagnet;
  pickup->magnetcollider = p.magnetField;
  pickup->magbar = p.magbar;
  pickup->GetParticles = &sparkle(w, o);
  pickup->circularSilder = p.magbar->GetComponent<magnetbar>()->circularSilder;
  // The two parts turn at different speeds, so they do not move as one piece.
  AddChild(w, "magnet", o).AddComponent<MagnetRoter>()->speed = 90.0f;
  AddChild(w, "OutMagnet", o).AddComponent<MagnetRoter>()->speed = 120.0f;
  return o;
}

// The shared parts go unused, as a key shows no ring; the parameter keeps the call in line with
// the other Place functions.
eng::GameObject& PlaceKey(eng::World& w, const RunPickupParts&, eng::GameObject& leg, float across, float along) {
  eng::GameObject& o = triggerObject(w, "Key", leg, {across, kPickupHeight, along}, kPickupSize);
  auto* key = o.AddComponent<Keys>();
  key->GetParticles = &sparkle(w, o);
  key->key = &AddChild(w, "key", o);
  return o;
}

eng::GameObject& PlaceMagicbox(eng::World& w, const RunPickupParts& p, eng::GameObject& leg, const std::string& name,
                               float across, float along) {
  eng::GameObject& o = triggerObject(w, name, leg, {across, kPickupHeight, along}, kPickupSize);
  auto* box = o.AddComponent<Magicbox>();
  box->GetParticles = &sparkle(w, o);
  box->magicbutton = p.magicSign;
  box->magicboxx = &AddChild(w, "box", o);
  return o;
}

void PlaceLegPickups(eng::World& w, const RunPickupParts& p, eng::GameObject& leg, int index, float length) {
  constexpr float entry = 0.0f;
  // Every leg gets this parent, even where no coin is put under it, because the power-ups take it
  // as an argument. It sits at the leg's origin, so coins under it use the same distances as coins
  // placed on the leg.
  eng::GameObject& flightCoins = AddChild(w, "Coinsjet", leg, false);
  const auto coinLine = [&](eng::GameObject& parent, float across, float height, float from, int count) {
    for (int i = 0; i < count; ++i) PlaceCoin(w, p, parent, across, height, from + kCoinSpacing * i);
  };
  const float lane = PlayerPosDetecter::kLaneOffset;
  // Pickups end 40 units before the corner zone.
  const float last = length - 28.0f - 40.0f;
  switch ((index - 1) % 4) {
    case 0:
      PlaceKey(w, p, leg, entry, 30.0f);
      PlaceMagnet(w, p, leg, entry, 40.0f);
      // Three coins at 56, 62 and 68 in each side lane line up with the middle three of the five
      // in the centre, which run from 50 to 74. The magnet at 40 comes before them all.
      coinLine(leg, -lane, kPickupHeight, 56.0f, 3);
      coinLine(leg, 0.0f, kPickupHeight, 50.0f, 5);
      coinLine(leg, lane, kPickupHeight, 56.0f, 3);
      PlaceMagicbox(w, p, leg, "500magicbox", entry, last);
      break;
    case 1:
      PlacePowerUp(w, p, leg, "Jetpack", entry, 25.0f, flightCoins);
      PlaceLayer(w, p, leg, "JetUpoff", kJetHeight + 1.0f, 25.0f, 20.0f, flightCoins);
      // These start at 45, where the slab above ends, and at the jet height, so they lie in the
      // path of a flying runner.
      coinLine(flightCoins, entry, kJetHeight, 45.0f, 5);
      break;
    case 2:
      PlacePowerUp(w, p, leg, "TwoX", entry, 40.0f, flightCoins);
      PlacePowerUp(w, p, leg, "FiveX", entry, 50.0f, flightCoins);
      PlacePowerUp(w, p, leg, "Shoes", entry, 60.0f, flightCoins);
      coinLine(leg, entry, kPickupHeight, 70.0f, 3);
      break;
    default: {
      PlacePowerUp(w, p, leg, "Parachute", entry, 40.0f, flightCoins);
      PlaceLayer(w, p, leg, "Parachuteoff", kParachuteHeight + 1.0f, 40.0f, 25.0f, flightCoins);
      // Enlarged to a wall across the road, from 1 - 20 = -19 to 21 high, so a runner at the
      // parachute's height of 12 passes through it. It stands 4 units after the slab that ends at
      // 65.
      PlacePowerUp(w, p, leg, "Parachuteoff1", 0.0f, 70.0f, flightCoins)
          .GetComponent<eng::BoxCollider>()
          ->setSize({kRoadWidth, 40.0f, 2.0f});
      // The floor of 95 keeps the spring 25 units past the parachute's wall at 70. It applies to
      // legs under 183: a length of 180 gives 92 and so 95, while 200 gives 112.
      const float spring = std::max(last - 20.0f, 95.0f);
      PlacePowerUp(w, p, leg, "JumpSpring", entry, spring, flightCoins);
      PlaceLayer(w, p, leg, "springjumpoff", kSpringHeight + 1.0f, spring, 20.0f, flightCoins);
      coinLine(leg, entry, kPickupHeight, spring + 10.0f, 3);
      break;
    }
  }
}

}  // namespace scenes
