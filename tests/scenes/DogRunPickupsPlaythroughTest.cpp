/*
 * Plays scripts on the dog build with one extra component in "Dog Run1" and checks the trace for
 * the pickups, the key offer and the reward screen. OfferOpener puts the scene into the state of a
 * capture, an open offer or a finished run, and the game's own components carry on from there. The
 * tests then follow the trace forward with ExpectInOrder and use Find and Count for events that
 * must be absent or happen a set number of times.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "app/Runner.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "modes/CoinsCounter.h"
#include "modes/CoinsUpdate.h"
#include "modes/KeysControl.h"
#include "modes/PlayerMover.h"
#include "modes/Playerhit.h"
#include "modes/SwatControllertest.h"
#include "scenes/Builds.h"
#include "shell/GameDialogs_qx08.h"
#include "shell/Healthbar.h"
#include "DogBuildRun.h"
#include "ScriptFiles.h"

namespace {

// Stands in for the obstacles until they come: a capture's hold on the
// runner, the offer opened as a capture opens it, and a run's end showing
// the reward screen.
class OfferOpener : public eng::Component {
 public:
  // The class record is built once, on the first call. It lists the three methods under string
  // names, and nothing here calls them directly, so a caller depends on those strings and not only
  // on the C++ names.
  static const eng::ClassInfo& StaticClass() {
    static const eng::ClassInfo info("OfferOpener",
                                     {eng::Op("capture", &OfferOpener::capture),
                                      eng::Op("keydelay", &OfferOpener::keydelay),
                                      eng::Op("runEnd", &OfferOpener::runEnd)},
                                     &eng::Component::StaticClass());
    return info;
  }
  ENG_COMPONENT_COPY(OfferOpener)

  void capture() {
    // Marks the runner dead and then takes away all that could move it: its controller, its mover,
    // its collider, gravity and its present speed. Gravity has to go along with the collider, or
    // the body would drop through the ground while the offer is up.
    Playerhit::IsDeath = true;
    eng::GameObject& body = *eng::GameObject::FindWithTag("Player");
    eng::GameObject::FindWithTag("PlayerAni_Con")->GetComponent<SwatControllertest>()->setEnabled(false);
    body.GetComponent<PlayerMover>()->setEnabled(false);
    body.GetComponent<eng::CapsuleCollider>()->setEnabled(false);
    body.GetComponent<eng::Rigidbody>()->setUseGravity(false);
    // Switching gravity off leaves the speed the body already has, so it is cleared here to stop
    // the runner drifting on.
    body.GetComponent<eng::Rigidbody>()->setVelocity({});
    // The score component stops too while the runner is held.
    store().GetComponent<CoinsUpdate>()->setEnabled(false);
  }
  void keydelay() {
    KeysControl& offer = *store().GetComponent<KeysControl>();
    offer.setEnabled(true);
    offer.StartCoroutine("delay1");
    offer.Keybar->SetActive(true);
    offer.keyhealth->SetActive(true);
    Healthbar& ring = *offer.keyhealth->GetComponent<Healthbar>();
    // The ring is emptied before its component is enabled, so it starts from 0 whatever fill it
    // had before.
    ring.circularSilder->setFillAmount(0.0f);
    ring.setEnabled(true);
  }
  void runEnd() {
    // The reward buttons come on before the dialog opens; the reward test expects the trace in
    // that order.
    store().GetComponent<CoinsCounter>()->magicboxbuttonss->SetActive(true);
    eng::GameObject::FindWithTag("MainCamera")->GetComponent<GameDialogs_qx08>()->Dia_Failed();
  }

 private:
  // Looked up by tag at each use, so no reference is kept from one scene to the next. The tagged
  // object has to exist, as the result is dereferenced at once.
  static eng::GameObject& store() { return *eng::GameObject::FindWithTag("Score_update"); }
};

// The dog build, its "Dog Run1" with the stand-in.
app::RunResult Play(const char* script) {
  // The object is added each time "Dog Run1" is built, after the scene's own objects are in place.
  return scenetest::PlayDogBuild(scenetest::ReadTestScript(script), "Dog Run1", [](eng::World& w) {
    w.CreateObject("OfferOpener").AddComponent<OfferOpener>();
  });
}

int Find(const app::RunResult& r, const std::string& fragment, int from = 0) {
  return scenetest::FindLine(r, fragment, from);
}
int Count(const app::RunResult& r, const std::string& fragment) {
  int n = 0;
  // The comparison adds 1 or 0, so this counts lines: a line holding the fragment twice still
  // counts once.
  for (const std::string& line : r.traceLines) n += line.find(fragment) != std::string::npos;
  return n;
}
// The trace holds `steps` in this order.
void ExpectInOrder(const app::RunResult& r, std::initializer_list<const char*> steps) {
  int at = Find(r, "scene     Dog Run1");
  ASSERT_GE(at, 0);
  for (const char* step : steps) {
    // Starting one past the last match keeps a single line from serving two steps; other lines may
    // lie between them.
    const int next = Find(r, step, at + 1);
    // Stops at the first missing step, since the later ones would have no line to be measured
    // from.
    ASSERT_GE(next, 0) << "missing after line " << at << ": " << step;
    at = next;
  }
}

}  // namespace

TEST(DogRunPickupsPlaythrough, MagnetCoinsJetpackFlightAndMultipliers) {
  const app::RunResult r = Play("dog_run_pickups.txt");
  ExpectInOrder(r, {"pref      TotalKeys = 1", "object    magnet collider on", "object    CoinParticle on",
                    "object    magicbutton on", "press     TurnLeft", "object    magnet collider off",
                    "object    Enemy off", "object    JetPlayer on", "object    jetbar on", "object    Coinsjet on",
                    "object    CoinParticle on", "object    Enemy on", "object    jetbar off", "press     TurnLeft", "object    towxbar on", "object    jetbar on"});
  // All three lines came in through the magnet.
  const int magnetOff = Find(r, "object    magnet collider off");
  int pulled = 0;
  // Only the lines before the magnet goes off are counted, which leaves out the coins taken later
  // on the jetpack flight.
  for (int i = Find(r, "object    magnet collider on"); i < magnetOff; ++i)
    pulled += r.traceLines[i].find("object    CoinParticle on") != std::string::npos;
  EXPECT_GE(pulled, 11);
  EXPECT_EQ(Find(r, "Missed the turn"), -1);
  EXPECT_EQ(Find(r, "object    failed on"), -1);
}

TEST(DogRunPickupsPlaythrough, OfferRevivedWithAKey) {
  const app::RunResult r = Play("dog_run_revive.txt");
  ExpectInOrder(r, {"pref      TotalKeys = 1", "object    Keybar on", "press     savemebtn", "object    Keybar off",
                    "object    keyparticle on", "pref      TotalKeys = 0", "object    keyparticle off",
                    "object    AJ1 off", "object    ReviveParachute on", "object    AJ1 on", "object    ReviveParachute off"});
  EXPECT_EQ(Find(r, "object    failed on"), -1);
  // A revived run has not ended, so nothing is banked yet.
  EXPECT_EQ(Count(r, "pref      TotalCoins ="), 1);  // only the store's first-run entry
}

TEST(DogRunPickupsPlaythrough, OfferRunsOutAndBanksTheCoinsOnce) {
  const app::RunResult r = Play("dog_run_offer_ends.txt");
  ExpectInOrder(r, {"object    CoinParticle on", "object    Keybar on", "press     savemebtn",
                    "ad        showInterstitial", "object    failed on", "timescale 0", "object    Keybar off",
                    "pref      HighScore =", "pref      TotalCoins ="});
  // No key was ever held, so pressing the button must neither revive the runner nor take the count
  // below zero.
  EXPECT_EQ(Find(r, "pref      TotalKeys = 1"), -1);
  EXPECT_EQ(Find(r, "pref      TotalKeys = -1"), -1);
  // The first-run entry and the banking.
  EXPECT_EQ(Count(r, "pref      TotalCoins ="), 2);
  // Sought from the failed dialog on, because the first such line in the trace is the first-run
  // entry.
  const std::string& banked = r.traceLines[Find(r, "pref      TotalCoins =", Find(r, "object    failed on"))];
  EXPECT_NE(banked.find("TotalCoins = 303 "), std::string::npos) << banked;  // 300 and the left line of three
}

TEST(DogRunPickupsPlaythrough, RewardScreenRolledAndCollectedOnce) {
  const app::RunResult r = Play("dog_run_reward.txt");
  ExpectInOrder(r, {"object    magicbutton on", "object    magicboxbuttonss on", "object    failed on", "timescale 0",
                    "press     close1", "object    close1 off", "object    open1 on", "press     close4",
                    "object    magicboxbtn2 on", "press     magicboxbtn2", "object    magicboxbtn1 off",
                    "log       numberofcoins value", "pref      TotalCoins = 500"});
  // The order above proves that the reward was paid; this proves that it was not paid again.
  EXPECT_EQ(Count(r, "pref      TotalCoins = 500"), 1);
}
