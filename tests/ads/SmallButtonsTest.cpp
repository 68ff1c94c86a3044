// The small ad and store buttons: ad notice, rate-us dialog, rewarded video,
// progress rings, fader, mini-ad close button and the mini-ad slide show.
#include <gtest/gtest.h>

#include "ads/AdIDs.h"
#include "ads/Healthbar_NativeAd.h"
#include "ads/MiniAd_Hide.h"
#include "ads/Rateus.h"
#include "ads/SHow_Rvdo.h"
#include "ads/ScreenFader.h"
#include "ads/ShowAd.h"
#include "ads/SlideShow.h"
#include "engine/core/Program.h"
#include "engine/core/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "scenes/LevelScaffold.h"
#include "shell/GameDialogs_qx08.h"
#include "shell/SaveKeys.h"

using ZibAdSdk::AdIDs;

namespace {

// Leaves out the call details and keeps the order, since the tests check which call follows which.
std::vector<std::string> adOps(eng::World& w) {
  std::vector<std::string> ops;
  for (const auto& c : w.ads().calls()) ops.push_back(c.op + " " + c.adUnit);
  return ops;
}

// A build whose index 4 is a level with the hub and a rate-us dialog that
// starts switched off, as the mission ends of that level switch it on.
class RateusTest : public ::testing::Test {
 protected:
  void SetUp() override { startRun(); }
  void startRun() {
    // The old world goes before the statics are reset and the new one is built, so two runs do not
    // overlap.
    world.reset();
    eng::ResetProgram();
    world = std::make_unique<eng::World>();
    eng::Build b;
    // Four empty scenes put the level at index 4.
    for (int i = 0; i < 4; ++i) b.scenes.push_back({"Scene" + std::to_string(i), [](eng::World&) {}});
    // Runs at each load of the level, so `parts` and `rateus` point into the newest copy. Pointers
    // taken before a load must not be used after it.
    b.scenes.push_back({"Level", [this](eng::World& w) {
                          parts = scenes::BuildLevelScaffold(w, false);
                          eng::GameObject& dialog = w.CreateObject("Rateusdia");
                          rateus = dialog.AddComponent<Rateus>();
                          rateus->Rateusdia = &dialog;
                          rateus->DiaSuccess = parts.hub->success.get();
                          rateus->DiaFailed = parts.hub->failed.get();
                          // Switched off only after the references are set, and before the first
                          // frame of the level.
                          dialog.SetActive(false);
                        }});
    world->SetBuild(b);
    world->LoadSceneNow(4);
    world->RunFrame(1 / 30.f);
  }
  // What a mission end does: set the outcome and switch the dialog on.
  void missionEnds(std::optional<bool> success) {
    // Nullopt leaves the outcome as the level load left it.
    if (success) Rateus::missionSuccess = *success;
    rateus->Rateusdia->SetActive(true);
    world->RunFrame(1 / 30.f);
  }

  std::unique_ptr<eng::World> world;
  scenes::LevelParts parts;
  Rateus* rateus = nullptr;
};

TEST_F(RateusTest, ButtonsHandOverToTheHubsResultDialog) {
  const std::string rateLink = std::string("market://details?id=") + Rateus::kRatedPackage;
  const struct {
    bool success;
    bool rate;
  } cases[] = {{true, false}, {false, false}, {true, true}, {false, true}};
  for (const auto& c : cases) {
    // Each row gets a new run, so opened links, ad calls and the saved level state do not add up
    // over the rows.
    startRun();
    missionEnds(c.success);
    // Both buttons close the dialog and hand over to the result. The rate button also opens the
    // store page.
    c.rate ? rateus->RateUSbtn() : rateus->OKbtn();
    EXPECT_FALSE(rateus->Rateusdia->activeSelf());
    EXPECT_EQ(parts.hub->success->activeSelf(), c.success);
    EXPECT_EQ(parts.hub->failed->activeSelf(), !c.success);
    EXPECT_EQ(eng::Time::timeScale(), 0.0f);
    // Success saves the value 2 for level 0. After a failure the key is still unset and the
    // default 0 comes back.
    EXPECT_EQ(world->prefs().GetInt(std::string(SaveKeys::LevelOpenKey(0)), 0), c.success ? 2 : 0);
    EXPECT_EQ(world->platform().os.openedUrls(), c.rate ? std::vector<std::string>{rateLink} : std::vector<std::string>{});
    EXPECT_EQ(world->ads().CallsOf("showInterstitial").size(), 1u);
  }
}

TEST_F(RateusTest, ANewLevelForgetsThePreviousSuccess) {
  missionEnds(true);
  rateus->OKbtn();
  // Loads the level again in the same world. The outcome is static and would outlive the old scene
  // if the new level did not clear it.
  world->LoadSceneNow(4);
  world->RunFrame(1 / 30.f);
  missionEnds(std::nullopt);  // the robot's defeat shows the dialog without setting the outcome
  rateus->OKbtn();
  EXPECT_FALSE(parts.hub->success->activeSelf());
  EXPECT_TRUE(parts.hub->failed->activeSelf());
}

TEST_F(RateusTest, FeedBackOpensTheSavedBundlesStorePage) {
  // With nothing saved the link ends in an empty id. The second call shows that the saved name is
  // read at each click and not kept from the first.
  rateus->FeedBack();
  eng::PlayerPrefs::SetString(std::string(SaveKeys::BundleIdentifier), "com.example.game");
  rateus->FeedBack();
  const std::vector<std::string> expected = {"market://details?id=", "market://details?id=com.example.game"};
  EXPECT_EQ(world->platform().os.openedUrls(), expected);
  EXPECT_EQ(Rateus::BundleIdentifier.get(), "com.example.game");
}

TEST(ShowAdTest, HidesTheNoticeRestoresTheLevelUiAndShowsTheAds) {
  eng::World w;
  AdIDs::_interstitialOnSelectionId = std::string("inter-sel");
  AdIDs::_bannerAdUnitId = std::string("banner-1");
  scenes::LevelParts parts = scenes::BuildLevelScaffold(w, false);
  parts.hub->GameControls->SetActive(false);
  parts.hub->timebg->SetActive(false);
  eng::GameObject& notice = w.CreateObject("AdStatement");
  auto* button = w.CreateObject("ShowAd").AddComponent<ShowAd>();
  button->AdStatement = &notice;
  // Drops calls made while the level was built, so the list holds just those of the button.
  w.ads().ClearCalls();
  button->ShowAD();
  EXPECT_FALSE(notice.activeSelf());
  EXPECT_TRUE(parts.hub->GameControls->activeSelf());
  EXPECT_TRUE(parts.hub->timebg->activeSelf());
  // The next interstitial is requested right after the show, and the banner comes last.
  const std::vector<std::string> expected = {"showInterstitial inter-sel", "requestInterstitial inter-sel",
                                             "showBanner banner-1"};
  EXPECT_EQ(adOps(w), expected);
}

TEST(SHowRvdoTest, PlaysTheVideoAndPreloadsTheNextWithoutAReward) {
  eng::World w;
  AdIDs::_VideoOnRewardId = std::string("video-1");
  w.CreateObject("Rvdo").AddComponent<SHow_Rvdo>()->Show_video();
  w.RunFrames(3, 1 / 30.f);
  const std::vector<std::string> expected = {"showRewardedVideo video-1", "requestRewardedVideo video-1"};
  EXPECT_EQ(adOps(w), expected);
  // No handler is installed for the end of the video, so closing it cannot grant anything.
  EXPECT_FALSE(w.ads().onRewardedVideoClosed);
}

// Works for both ring classes, which have the same fields. The fill is elapsed time divided by
// `time`: 2.5 of 5 s gives 0.5, 5 s gives 1, and at 7 s it stays at 1 instead of growing or
// starting over.
template <class Ring>
void checkRing() {
  eng::World w;
  eng::GameObject& o = w.CreateObject("ring");
  auto* image = o.AddComponent<eng::Image>();
  auto* ring = o.AddComponent<Ring>();
  ring->circularSilder = image;
  ring->time = 5;
  const struct {
    double seconds;
    float fill;
  } steps[] = {{2.5, 0.5f}, {2.5, 1.0f}, {2, 1.0f}};
  for (const auto& s : steps) {
    w.RunFor(s.seconds, 0.5f);
    EXPECT_FLOAT_EQ(image->fillAmount(), s.fill) << Ring::StaticClass().name();
  }
}

TEST(HealthbarNativeAdTest, RingFillsOverItsTimeAndStaysFull) {
  checkRing<Healthbar_NativeAd>();
  checkRing<Healthbar_NativeAd_AG>();
}

TEST(ScreenFaderTest, FadesItsPictureInUnscaledTime) {
  // A frame moves alpha towards its target by speed times frame time, as a share of the remaining
  // distance. 0.5 times 0.5 s is a quarter per frame. Speed 4 gives 2, which is held to 1, so the
  // target is reached in one frame and not overshot.
  const struct {
    const char* name;
    bool sprite;
    float speed;
    bool toBlack;
    float alphaAfterTwoFrames;
  } cases[] = {
      {"image out", false, 0.5f, true, 0.5625f},   // 1 -> 0.75 -> 0.5625
      {"sprite out", true, 0.5f, true, 0.5625f},
      {"speed 0", false, 0.0f, true, 1.0f},
      {"clamped step", true, 4.0f, true, 0.0f},
      {"back in", false, 0.5f, false, 1.0f},
  };
  for (const auto& c : cases) {
    eng::World w;
    eng::GameObject& o = w.CreateObject("fader");
    // The fader has to work on whichever of the two components the object carries, so the test
    // keeps a pointer to that component's color.
    eng::Color* color = c.sprite ? &o.AddComponent<eng::SpriteRenderer>()->color : &o.AddComponent<eng::Image>()->color;
    auto* fader = o.AddComponent<ScreenFader>();
    // The fade in that begins at start would change alpha, so the color is set only after this
    // frame.
    w.RunFrame(0.5f);  // Start: fading in
    EXPECT_TRUE(fader->UnDoFade) << c.name;
    *color = eng::Color(1, 1, 1, c.toBlack ? 1 : 0);
    c.toBlack ? fader->FadeToBlack(c.speed) : fader->FadeToClear(c.speed);
    // Game time stands still from here. A fader using scaled time would leave alpha where it is.
    eng::Time::setTimeScale(0);
    w.RunFrames(2, 0.5f);
    // Fading in mirrors fading out: 0 to 0.25 to 0.4375, which is 1 - 0.5625.
    EXPECT_FLOAT_EQ(color->a, c.toBlack ? c.alphaAfterTwoFrames : 1 - 0.5625f) << c.name;
    EXPECT_EQ(fader->fadeSpeed, c.speed) << c.name;
  }
}

TEST(MiniAdHideTest, CloseButtonFollowsThePictureAndHidesThePanel) {
  eng::World w;
  eng::GameObject& panel = w.CreateObject("MiniADPanell");
  // The ad is a child of the panel, but activeSelf ignores the parent, so the two checks at the
  // end show that both objects were switched off.
  eng::GameObject& ad = w.CreateObject("MiniAd", &panel.transform());
  auto* image = ad.AddComponent<eng::Image>();
  eng::GameObject& close = w.CreateObject("close");
  auto* hide = ad.AddComponent<MiniAd_Hide>();
  hide->closebtn = &close;
  hide->MiniADPanell = &panel;
  w.RunFrame(1 / 30.f);
  EXPECT_FALSE(close.activeSelf());
  // Any non-empty sprite counts as a loaded picture and brings up the close button.
  image->sprite = eng::Sprite{"icon.png"};
  w.RunFrame(1 / 30.f);
  EXPECT_TRUE(close.activeSelf());
  hide->HideMiniAd();
  EXPECT_FALSE(ad.activeSelf());
  EXPECT_FALSE(panel.activeSelf());
}

TEST(SlideShowTest, ShowsOneSlideAtATimeAndWraps) {
  eng::World w;
  eng::GameObject& panel = w.CreateObject("MiniAdPanel");
  auto* show = w.CreateObject("SlideShow").AddComponent<SlideShow>();
  show->miniAd.clear();
  for (int i = 0; i < 3; ++i) show->miniAd.push_back(&w.CreateObject("ad" + std::to_string(i)));
  show->MiniAdPanel = &panel;
  // Starts at the last slide, so that the first change has to wrap to slide 0.
  show->currentSlide = 2;
  show->changeTime = 1;
  w.guiPassesPerFrame = 2;  // the timer moves once per pass
  auto visible = [&] {
    std::string out;
    for (auto& ad : show->miniAd) out += ad->activeSelf() ? '1' : '0';
    return out;
  };
  w.RunFrame(0.25f);
  // Two passes have brought the timer to 0.5, so the starting slide is still up.
  EXPECT_EQ(visible(), "001");
  w.RunFrames(2, 0.25f);  // passes 2..6: the timer reaches 1.25 in pass 5, the slide changes in pass 6
  EXPECT_EQ(visible(), "100");
  // The change sets the timer back to zero, and the same pass then adds its 0.25.
  EXPECT_EQ(show->timeSinceLastSlide, 0.25f);
  // Passes 7 to 12: the timer goes from 0.25 to 1.25 in pass 10, and pass 11 moves on to slide 1.
  w.RunFrames(3, 0.25f);
  EXPECT_EQ(visible(), "010");
  show->HideMiniAd();
  EXPECT_FALSE(panel.activeSelf());
}

}  // namespace
