/*
 * Checks the tilt-steered car by building a small level in code, feeding it phone readings and
 * button calls, and reading back its angles, velocity and nitro store. A test that needs another
 * store sets nitroAtStart, then calls Load, and only then drives the car through Frames. The
 * dialog hub and its offer share the scene, because running dry and buying a refill show up as the
 * offer being switched on or off.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/PlayerPrefs.h"
#include "player/PlayerControl.h"
#include "shell/GameDialogs_qx08.h"

namespace {

// The tilt vehicle (mass 1, no gravity) in a level with the dialog hub on
// "Main Camera" and its nitro offer. Frames are one physics step long.
struct TiltLevel : ::testing::Test {
  static constexpr float kStep = 0.02f;
  eng::World world;
  PlayerControl* car = nullptr;
  eng::GameObject* offer = nullptr;
  eng::Rigidbody* body = nullptr;
  // A tilted pose, not a zero one: the first test expects zero angles at this reading, so tilt
  // must be measured from the starting pose.
  eng::Vector3 heldAt{0.1f, 0.3f, -0.9f};
  int nitroAtStart = 50;

  void Load() {
    world.input().SetAcceleration(heldAt);
    eng::Build b;
    b.scenes.push_back({"Tilt", [this](eng::World& w) { build(w); }});
    world.SetBuild(b);
    world.LoadSceneNow(0);
  }
  // Runs during LoadSceneNow and reads nitroAtStart there, so changing that field after Load has
  // no effect on the car.
  void build(eng::World& w) {
    eng::GameObject& cam = w.CreateObject("Main Camera");
    auto* hub = cam.AddComponent<GameDialogs_qx08>();
    hub->setEnabled(false);
    offer = &w.CreateObject("GetMoreNitros");
    offer->SetActive(false);
    hub->GetMoreNitros = offer;
    for (auto* f : {&hub->btn_Paused, &hub->timebg, &hub->GameControls, &hub->DiagetHealth, &hub->zoomSprite})
      *f = &w.CreateObject("ui");
    eng::GameObject& o = w.CreateObject("TiltCar");
    body = o.AddComponent<eng::Rigidbody>();
    body->setUseGravity(false);
    car = o.AddComponent<PlayerControl>();
    car->NitroValue = nitroAtStart;
    car->NitroText = w.CreateObject("NitroText").AddComponent<eng::Text>();
    car->Nitro = w.CreateObject("NitroButton").AddComponent<eng::Button>();
    car->Nitro->interactable = false;
    car->NitroParticals = &w.CreateObject("NitroFlame");
    car->NitroParticals->SetActive(false);
  }
  void Frames(int n) { world.RunFrames(n, kStep); }
};

}  // namespace

TEST_F(TiltLevel, HoldingThePhoneAsAtStartKeepsItLevelAndSidewaysTiltTurnsAndLeans) {
  Load();
  Frames(20);
  EXPECT_NEAR(car->euler.y, 0.0f, 1e-4f);
  EXPECT_NEAR(car->euler.z, 0.0f, 1e-4f);
  EXPECT_NEAR(car->euler.x, 0.0f, 1e-4f);
  world.input().SetAcceleration(heldAt + eng::Vector3(0.1f, 0.2f, 0.0f));
  Frames(10);
  EXPECT_NEAR(car->euler.y, 10.0f, 1e-3f);  // 0.1 x 10 degrees a step
  EXPECT_LT(car->euler.z, 0.0f);            // leans into the turn, toward -5
  EXPECT_GT(car->euler.z, -5.0f);
  EXPECT_GT(car->euler.x, 0.0f);  // pitches toward 10
  EXPECT_NEAR(car->transform().eulerAngles().y, 10.0f, 1e-2f);
}

TEST_F(TiltLevel, ForwardAndBackTogetherGiveHalfTheThrust) {
  Load();
  Frames(1);
  car->MoveUpPress();
  Frames(10);
  const float forward = body->velocity().z;
  EXPECT_GT(forward, 0.0f);
  // Both runs start from rest, so ten frames of each compare directly. Up is still held here: full
  // thrust less half thrust back leaves 0.5, and releasing up leaves -0.5.
  body->setVelocity({});
  car->MoveDownPress();
  Frames(10);
  EXPECT_NEAR(body->velocity().z, forward * 0.5f, forward * 0.01f);
  car->MoveUpRelase();
  body->setVelocity({});
  Frames(10);
  EXPECT_NEAR(body->velocity().z, -forward * 0.5f, forward * 0.01f);
}

TEST_F(TiltLevel, NitroBurnsOneUnitAFrameThenOpensTheOffer) {
  nitroAtStart = 3;
  Load();
  Frames(1);
  car->NitroPress();
  Frames(2);
  EXPECT_EQ(car->NitroValue, 1);
  EXPECT_EQ(car->NitroText->text, "1");
  EXPECT_TRUE(car->NitroParticals->activeSelf());
  EXPECT_GT(body->velocity().z, 5.0f);
  EXPECT_FALSE(offer->activeSelf());
  // The third frame burns the last unit, and in that same frame the offer opens and the burn ends
  // without a release call.
  Frames(1);
  EXPECT_EQ(car->NitroValue, 0);
  EXPECT_TRUE(offer->activeSelf());
  EXPECT_FALSE(car->nitro);
  EXPECT_FALSE(car->NitroParticals->activeSelf());
}

TEST_F(TiltLevel, AnEmptyStoreOpensTheOfferOnTheFirstFrameUnlessItWasClosed) {
  nitroAtStart = 0;
  Load();
  Frames(1);
  EXPECT_TRUE(offer->activeSelf());
  offer->SetActive(false);
  // With this static flag cleared, a store still at 0 no longer reopens the offer that was just
  // closed.
  GameDialogs_qx08::NitroControler = false;
  Frames(3);
  EXPECT_FALSE(offer->activeSelf());
}

TEST_F(TiltLevel, RefillsCostStarsAndReplaceTheStore) {
  nitroAtStart = 30;
  Load();
  Frames(1);
  struct Row {
    int stars;
    const char* buy;
    int starsAfter, store;
  };
  // Stars are reset for each row but the store carries over, so row order matters: 12 stars less
  // 10 leave 2 and the store becomes 200, not 100 + 200; 14 stars cannot pay 15, so it stays 200.
  for (Row r : {Row{4, "_5stars", 4, 30}, Row{5, "_5stars", 0, 100}, Row{12, "_10stars", 2, 200},
                Row{14, "_15stars", 14, 200}, Row{15, "_15stars", 0, 400}}) {
    eng::PlayerPrefs::SetInt("Stars", r.stars);
    offer->SetActive(true);
    // True means only that the operation exists and ran; the refused purchases return it too.
    ASSERT_TRUE(car->CallOperation(r.buy));  // as the offer's buttons call it
    EXPECT_EQ(eng::PlayerPrefs::GetInt("Stars"), r.starsAfter) << r.stars;
    EXPECT_EQ(car->NitroValue, r.store) << r.stars;
    EXPECT_EQ(offer->activeSelf(), r.starsAfter == r.stars) << r.stars;
  }
  EXPECT_EQ(car->NitroText->text, "400");
  EXPECT_TRUE(car->Nitro->interactable);
}
