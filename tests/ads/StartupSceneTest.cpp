// The start-up ad scene end to end: the local enciphered file, the fetch
// from a loopback configuration server and the SDK requests that follow.
#include "scenes/StartupScene.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "ads/AdConfigSample.h"
#include "ads/AdIDs.h"
#include "ads/CorvaneAds.h"
#include "ads/MiniADdIcon_script.h"
#include "ads/MoPubManager.h"
#include "ads/NativeAdScene.h"
#include "ads/ShowLoadingPanel.h"
#include "ads/NetworkHandler.h"
#include "ads/StringCipher.h"
#include "engine/core/Log.h"
#include "engine/core/Program.h"
#include "engine/core/World.h"
#include "engine/net/HttpSystem.h"
#include "engine/net/LoopbackServer.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"

using namespace ZibAdSdk;

namespace {

// The identifier is also the base name of both configuration copies: writeLocal makes
// com.example.startup.xml and writeResource com.example.startup.txt.
const std::string kApp = "com.example.startup";

// Each test gets its own world, server and directory. A test that loops over cases keeps one world
// for all of them, even across ResetProgram, so ad calls, analytics events and opened links pile
// up. Such loops take a count before the step and check the difference.
class StartupSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run side by side out of each other's files. Tests
    // within one process use the same path one after another, and TearDown empties it between
    // them.
    dir = std::filesystem::temp_directory_path() / ("startup_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    auto& s = world.platform().settings;
    s.appIdentifier = kApp;
    // All three paths lead to the one directory, so the enciphered and the plain copy lie side by
    // side and differ only in their extension.
    s.streamingAssetsPath = s.resourcesPath = s.persistentDataPath = dir.string();
    // Online is the default here. The offline tests change it before they load the scene.
    s.reachability = eng::NetworkReachability::ViaLocalAreaNetwork;
    eng::Build b;
    // The order of these two gives the indices the tests check: 0 is the start-up scene, and an
    // active index of 1 means it has been left.
    b.scenes.push_back({"GameStart", scenes::BuildStartupScene});
    b.scenes.push_back({"MainMenu", [](eng::World& w) { w.CreateObject("Menu"); }});
    world.SetBuild(b);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  // Writes the enciphered local copy. An entry with std::nullopt stands for a setting the file
  // lacks, as opposed to one with other text. The password is read at the time of the call, so a
  // test that wants a mismatch must change it after writing. The stream is a temporary and closes
  // at the end of the statement, so the file is complete before a scene loads.
  void writeLocal(const std::map<std::string, std::optional<std::string>>& changes) {
    std::ofstream(dir / (kApp + ".xml"))
        << EncryptStringSample::StringCipher::Encrypt(ads_test::Document(changes), AdIDs::Cipher_Passwords.get());
  }
  // The resource copy is plain text under the same base name. Tests that don't call this have no
  // fallback to read, because the directory starts out empty.
  void writeResource(const std::map<std::string, std::optional<std::string>>& changes) {
    std::ofstream(dir / (kApp + ".txt")) << ads_test::Document(changes);
  }
  // Frames of 1/30 s until `done`; while a fetch runs, waits on its socket
  // (bounded) between frames.
  template <class Pred>
  void runUntil(Pred done, double gameSeconds) {
    // The second limit is in real time. It ends a run whose fetch hangs, however many frames are
    // left. Running into either limit is no failure in itself, so callers check the state they
    // waited for afterwards.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // Two game seconds give at most 60 frames. The condition is tested before each frame, so one
    // that already holds runs none.
    for (int frame = 0; frame < gameSeconds * 30 && !done() && std::chrono::steady_clock::now() < deadline; ++frame) {
      world.RunFrame(1 / 30.f);
      // Frames here take far less real time than the 1/30 s they stand for. Without the wait the
      // game seconds would be used up before a reply could cross the socket. The system is looked
      // up on each frame and may be null.
      if (auto* http = world.FindSystem<eng::HttpSystem>(); http && http->client().active()) http->client().Wait(20);
    }
  }
  // Banner creations as "unit anchor=A size=WxH".
  std::vector<std::string> bannerCreations() {
    std::vector<std::string> out;
    for (const auto& c : world.ads().CallsOf("createBanner")) out.push_back(c.adUnit + " " + c.detail);
    return out;
  }
  // Only the big banner's unit counts, so hides of the other banners don't disturb the per-pass
  // count.
  size_t bigBannerHides() {
    size_t n = 0;
    for (const auto& c : world.ads().CallsOf("hideBanner")) n += c.adUnit == "big-1";
    return n;
  }
  // Show and hide calls are left out because a pass may repeat them on every frame. What remains
  // is the one-off set-up and request calls, whose order can be compared exactly.
  std::vector<std::string> sdkOps() {
    std::vector<std::string> ops;
    for (const auto& c : world.ads().calls())
      if (c.op != "showBanner" && c.op != "hideBanner") ops.push_back(c.op + " " + c.adUnit);
    return ops;
  }

  eng::World world;
  std::filesystem::path dir;
  net_test::LoopbackServer<> server;
};

// The reply changes two values with opposite expectations: FlurryID must take the server's text,
// while the banner id must stay as the SDK set-up used it.
TEST_F(StartupSceneTest, OnlineStartFetchesTheConfigurationAndRequestsTheAds) {
  // The server answers once the SDK set-up has run, as a phone's network
  // would; a reply in the first frame would race the set-up.
  std::atomic<bool> answer{false};
  // The handler runs on a server thread, hence the atomic flag it shares with the test body. The
  // five-second limit lets the handler return even if the flag is never raised.
  server.routes().Get("/config.xml", [&](const httplib::Request&, httplib::Response& res) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!answer && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    res.set_content(ads_test::Document({{"FlurryID", "from-server"}, {"_bannerAdUnitId", "server-banner"}}), "text/xml");
  });
  server.Start();
  // The route and the server's start come first because the file has to hold the server's actual
  // URL.
  writeLocal({{"xmlURL", server.Url("http", "/config.xml")}, {"LoadingWaitTimeOnGameStart", "2.5"}});
  world.LoadSceneNow(0);
  // The initialize call marks the point where the ad identifiers have been handed over. Only then
  // is the reply released.
  runUntil([&] { return !world.ads().CallsOf("initialize").empty(); }, 2);
  answer = true;
  // This flag is the sign, here and in the fallback test, that the fetched or fallback
  // configuration has been taken in.
  runUntil([&] { return CorvaneAds::corvaneAdsSdk_initialized.get(); }, 10);
  EXPECT_EQ(AdIDs::FlurryID.get(), "from-server");
  EXPECT_EQ(CorvaneAds::getaddsurlpackage(), "http://127.0.0.1:1/icons/com.example.alpha.png");
  runUntil([&] { return world.activeSceneIndex() == 1; }, 10);
  EXPECT_EQ(world.activeSceneIndex(), 1);
  // The identifiers were frozen before the download arrived.
  const std::vector<std::string> expected = {
      "initialize banner-1",          "createBanner big-1",         "createBanner banner-2",
      "requestInterstitial inter-end", "requestInterstitial inter-exit", "requestInterstitial inter-sel",
      "requestRewardedVideo video-1", "createBanner banner-1"};
  // The first entry names banner-1 and server-banner occurs nowhere, which shows the freeze. The
  // last entry is the leaving routine's own standard banner, so it follows all the requests of the
  // set-up.
  EXPECT_EQ(sdkOps(), expected);
  const std::vector<std::string> banners = {"big-1 anchor=0 size=300x250", "banner-2 anchor=2 size=320x50",
                                            "banner-1 anchor=0 size=320x50"};
  EXPECT_EQ(bannerCreations(), banners) << "big banner top-left, second banner top-right, standard banner top-left";
  EXPECT_EQ(world.analytics().events(), std::vector<std::string>{"Game started"});
  EXPECT_EQ(world.prefs().GetString("BundleIdentifier", ""), kApp);
}

// Six ways for a fetch to fail must all end with the resource copy's FlurryID. A value from the
// download itself (late, half or the run of x) would show up in the same check.
TEST_F(StartupSceneTest, FetchFailuresFallBackToTheResourceCopy) {
  NetworkHandler::timeoutSeconds = 0.5;
  NetworkHandler::maxReplyBytes = size_t{4096};
  server.routes().Get("/missing.xml", [](const httplib::Request&, httplib::Response& res) {
    // No status is set, so the library answers 200. This page has to be told from a configuration
    // by its content.
    res.set_content("<html><div class=\"site-info\"/></html>", "text/html");
  });
  server.routes().Get("/slow.xml", [](const httplib::Request&, httplib::Response& res) {
    // 1.5 s is three times the client's 0.5 s limit, so the fetch has long given up when the reply
    // is ready.
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));  // the server side, past the client's timeout
    res.set_content(ads_test::Document({{"FlurryID", "late"}}), "text/xml");
  });
  server.routes().Get("/huge.xml", [](const httplib::Request&, httplib::Response& res) {
    // The FlurryID alone is 8192 characters, twice the limit of 4096 bytes, so the reply is too
    // long whatever else the document holds.
    res.set_content(ads_test::Document({{"FlurryID", std::string(8192, 'x')}}), "text/xml");
  });
  server.routes().Get("/broken.xml", [](const httplib::Request&, httplib::Response& res) {
    // The text breaks off inside a tag, after a complete FlurryID attribute. A reader that kept
    // what it had parsed so far would leave "half" in the setting.
    res.set_content("<AdConfig><IDs FlurryID=\"half\"", "text/xml");
  });
  server.Start();
  // No route is registered for nothing.xml, so the server itself answers 404. The last case never
  // reaches the server: its port refuses the connection.
  const struct { const char* name; std::string url; } cases[] = {
      {"missing-file page", server.Url("http", "/missing.xml")},
      {"timeout", server.Url("http", "/slow.xml")},
      {"oversized reply", server.Url("http", "/huge.xml")},
      {"malformed download", server.Url("http", "/broken.xml")},
      {"not found", server.Url("http", "/nothing.xml")},
      {"refused connection", "http://127.0.0.1:1/config.xml"},
  };
  for (const auto& c : cases) {
    eng::ResetProgram();
    // The limits are set after ResetProgram so that the reset can't undo them for this case.
    NetworkHandler::timeoutSeconds = 0.5;
    NetworkHandler::maxReplyBytes = size_t{4096};
    writeLocal({{"xmlURL", c.url}});
    writeResource({{"FlurryID", "from-resource"}});
    world.LoadSceneNow(0);
    runUntil([&] { return CorvaneAds::corvaneAdsSdk_initialized.get(); }, 10);
    EXPECT_EQ(AdIDs::FlurryID.get(), "from-resource") << c.name;
  }
}

// Each case visits the scene twice in one program run. The first visit reads and fetches; the
// second may only save the links, and then stays until its cap.
TEST_F(StartupSceneTest, LaterVisitsSaveTheLinksAgainButReadAndFetchNothing) {
  // Server threads raise the counter while the test thread reads it, so it is atomic.
  std::atomic<int> fetches{0};
  server.routes().Get("/config.xml", [&](const httplib::Request&, httplib::Response& res) {
    ++fetches;
    res.set_content(ads_test::Document({{"FlurryID", "from-server"}}), "text/xml");
  });
  server.routes().Get("/gone.xml", [&](const httplib::Request&, httplib::Response& res) {
    ++fetches;
    res.status = 404;
  });
  server.Start();
  // The second case has no resource copy either: nothing but the local file is read.
  const struct {
    const char* name;
    const char* path;
  } cases[] = {{"download read", "/config.xml"}, {"download and resource copy failed", "/gone.xml"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    eng::ResetProgram();
    // The count starts again with each case, so the value 1 after both visits means one fetch in
    // this program run, made by the first visit.
    fetches = 0;
    writeLocal({{"xmlURL", server.Url("http", c.path)}});
    world.LoadSceneNow(0);
    // In this world's second run the SDK is initialised already: that visit
    // leaves by the ad panel's 31 s cap.
    runUntil([&] { return world.activeSceneIndex() == 1; }, 35);
    ASSERT_EQ(world.activeSceneIndex(), 1);
    EXPECT_TRUE(CorvaneAds::corvaneAdsSdk_initialized);
    EXPECT_EQ(fetches, 1);

    // The file now holds another banner id. If the second visit read it, the check for banner-1
    // below would find "changed".
    writeLocal({{"xmlURL", server.Url("http", c.path)}, {"_bannerAdUnitId", "changed"}});
    // With the keys deleted, finding them again proves that the second visit wrote them; values
    // left from the first can't pass for it.
    for (const char* key : {"BundleIdentifier", "PrivacyPolicy", "MoreApps"}) world.prefs().DeleteKey(key);
    const std::vector<std::string> sdkBefore = sdkOps();
    const size_t events = world.analytics().events().size();
    world.LoadSceneNow(0);
    // The condition never holds, so this runs the full 40 game seconds, 1200 frames, unless the
    // real-time limit cuts it short.
    runUntil([] { return false; }, 40);
    EXPECT_EQ(world.activeSceneIndex(), 0) << "no panel step and no leaving routine";
    EXPECT_EQ(AdIDs::_bannerAdUnitId.get(), "banner-1");
    EXPECT_EQ(fetches, 1);
    EXPECT_EQ(sdkOps(), sdkBefore);
    EXPECT_EQ(world.analytics().events().size(), events);
    EXPECT_EQ(world.prefs().GetString("BundleIdentifier", ""), kApp);
    EXPECT_FALSE(world.prefs().GetString("PrivacyPolicy", "").empty());
    EXPECT_FALSE(world.prefs().GetString("MoreApps", "").empty());
    // 40 frames add 1.33 s to the 40 s already run, which takes the visit just past its cap of 41
    // s.
    world.RunFrames(40, 1 / 30.f);
    EXPECT_EQ(world.activeSceneIndex(), 1) << "the 41 s cap";
  }
}

TEST_F(StartupSceneTest, OfflineStartReadsTheLocalFileAndLeavesAtOnce) {
  // This must come before the load, as the scene decides on its first frames whether to go online.
  world.platform().settings.reachability = eng::NetworkReachability::NotReachable;
  writeLocal({});
  world.LoadSceneNow(0);
  // Two frames suffice because an offline start has neither a fetch nor a panel wait to sit
  // through.
  world.RunFrames(2, 1 / 30.f);
  EXPECT_EQ(world.activeSceneIndex(), 1);
  EXPECT_EQ(AdIDs::_bannerAdUnitId.get(), "banner-1");
  EXPECT_TRUE(eng::Log::Contains("ZIB SDK::Internet not Available. Dont Expect any ads."));
  EXPECT_TRUE(world.ads().calls().empty());
}

TEST_F(StartupSceneTest, PanelStepMirrorsTheDelaySwitchesAndStartsAnalyticsWithTheFlurryKey) {
  // Offline, so only the local file is read and nothing else writes the mirrors.
  world.platform().settings.reachability = eng::NetworkReachability::NotReachable;
  // Only the exact text "1" counts as on. In the third row "true" and " 1", with its leading
  // blank, both give 0, the same as the missing switches of the last row.
  const struct {
    std::optional<std::string> buttons, levelPanel, flurry;
    int buttonsPref, levelPanelPref;
  } cases[] = {{"1", "1", "FL-ONE", 1, 1},
               {"0", "1", "FL-TWO", 0, 1},
               {"true", " 1", std::nullopt, 0, 0},
               {std::nullopt, std::nullopt, "FL-THREE", 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.flurry.value_or("(no key)"));
    eng::ResetProgram();
    writeLocal({{"EnableDelayForbuttonsOnDialogs", c.buttons},
                {"EnableDelayForLevelSelectionLoadingPanel", c.levelPanel},
                {"FlurryID", c.flurry}});
    const int sessions = world.analytics().sessions();
    const size_t events = world.analytics().events().size();
    world.LoadSceneNow(0);
    world.RunFrame(1 / 30.f);
    // The default of -1 tells a key that was never written from one written as 0.
    EXPECT_EQ(world.prefs().GetInt("EnableDelayForbuttonsOnDialogs", -1), c.buttonsPref);
    EXPECT_EQ(world.prefs().GetInt("EnableDelayForLevelSelectionLoadingPanel", -1), c.levelPanelPref);
    // Without a key the step ends before the session: no session, no event.
    EXPECT_EQ(world.analytics().sessions(), sessions + (c.flurry ? 1 : 0));
    EXPECT_EQ(world.analytics().events().size(), events + (c.flurry ? 1 : 0));
    // Without a key no session starts, so the recorded key would still be that of an earlier case.
    if (c.flurry) {
      EXPECT_EQ(world.analytics().sessionKey(), *c.flurry);
    }
  }
}

// The icon has three outcomes: "1" turns it on, other text turns it off, and a missing switch
// leaves it alone. The two rows without an icon switch start from opposite states, so a fixed
// result could satisfy only one of them.
TEST_F(StartupSceneTest, MiniIconAndBigBannerFollowTheirSwitchesOnEveryPass) {
  const struct {
    std::optional<std::string> icon, bigBanner;
    bool iconBefore, iconAfter, bigBannerHidden, sdkSetUp;
  } cases[] = {
      {"1", "1", false, true, false, true},
      {"0", "0", true, false, true, true},
      {"true", "true", true, false, true, true},
      {std::nullopt, "1", true, true, false, true},  // no icon switch: the icon stays as it is
      {std::nullopt, "1", false, false, false, true},
      {"1", std::nullopt, false, true, false, false},  // no banner switch: the pass ends there
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.icon.value_or("(none)") << " / " << c.bigBanner.value_or("(none)"));
    eng::ResetProgram();
    writeLocal({{"ShowMiniAdIconOnGameStart", c.icon}, {"ShowBigBannerOnGameStart", c.bigBanner}});
    world.LoadSceneNow(0);
    auto* ad = world.FindObjectOfType<ShowLoadingPanel>()->Loading_Panel_NativeAd->GetComponent<NativeAdScene>();
    // The starting state is forced after the load but before the first frame, so the panel's first
    // pass already meets it.
    ad->MiniAdIcon1->SetActive(c.iconBefore);
    const size_t hides = bigBannerHides();
    world.RunFrames(10, 1 / 30.f);  // well before the 2.5 s wait ends
    ASSERT_TRUE(ad->isActiveAndEnabled());
    EXPECT_EQ(ad->MiniAdIcon1->activeSelf(), c.iconAfter);
    // A banner switched off is hidden on every pass. Ten frames give at least nine hides, which
    // leaves room for one frame without a pass.
    EXPECT_EQ(bigBannerHides() - hides >= 9, c.bigBannerHidden) << bigBannerHides() - hides << " hides";
    // One to eight hides would also pass as "not hidden" above, so the banner that stays has to
    // show exactly none.
    if (!c.bigBannerHidden) {
      EXPECT_EQ(bigBannerHides(), hides);
    }
    // The manager gets its unit id in the part of the pass after the banner switch. An empty id
    // therefore shows that the pass ended at the missing switch.
    EXPECT_EQ(ad->MopubManagerGameObj->GetComponent<MoPubManager>()->adUnitId, c.sdkSetUp ? "banner-1" : "");
  }
}

// With the time scale at 0 only unscaled time moves, so a cap counted in scaled time would never
// be reached. Steps of 0.5 s add up exactly in binary, which lets the test stand on the 41 s mark
// itself: there the scene stays, and it leaves only once the time is greater.
TEST_F(StartupSceneTest, WithoutAConfigurationTheCapLeavesInUnscaledTime) {
  writeLocal({{"_bannerAdUnitId", std::nullopt}});  // the start-up reader stops early
  world.LoadSceneNow(0);
  eng::Time::setTimeScale(0);
  world.RunFor(41, 0.5f);
  world.RunFrame(0.5f);  // time is exactly 41: not yet
  EXPECT_EQ(world.activeSceneIndex(), 0);
  world.RunFrames(2, 0.5f);
  EXPECT_EQ(world.activeSceneIndex(), 1);
}

TEST_F(StartupSceneTest, AWrongPasswordLeavesNothingConfigured) {
  writeLocal({});
  // The file was enciphered with the earlier password, so changing it now makes the scene's
  // deciphering fail, which yields an empty text and no settings.
  AdIDs::Cipher_Passwords = std::string("SomeOtherPass123");
  world.LoadSceneNow(0);
  world.RunFrames(3, 1 / 30.f);
  EXPECT_EQ(AdIDs::_bannerAdUnitId.get(), "");
  EXPECT_TRUE(world.ads().calls().empty());
}

TEST_F(StartupSceneTest, NewVersionDialogButtonsShowTheAdPanelAndOpenTheStoreLink) {
  const std::string link = "market://details?id=com.example.beta";
  // The update button opens the link in any case. The cancel button does so only when the force
  // switch is "1", and both buttons close the dialog and bring up the ad panel.
  const struct {
    const char* button;
    const char* forceOnCancel;
    bool opens;
  } cases[] = {{"UpdateButton", "0", true}, {"CancelButton", "0", false}, {"CancelButton", "1", true}};
  world.platform().settings.isAndroid = true;
  for (const auto& c : cases) {
    eng::ResetProgram();
    // The download is refused, so the second package comes from the resource copy.
    writeLocal({{"ShowNewVersionDialog", "1"}, {"ForceDownloadNewGameOnCancelButtonClick", c.forceOnCancel}});
    // The force switch goes into both copies, so the button finds the case's value whichever copy
    // was read last.
    writeResource({{"FlurryID", "from-resource"}, {"ForceDownloadNewGameOnCancelButtonClick", c.forceOnCancel}});
    world.LoadSceneNow(0);
    ASSERT_NE(world.Find("MiniAdIcon2"), nullptr) << "on before the dialog can be pressed";
    // The second icon's address is filled in from the resource copy, so the fallback has been read
    // once it is no longer empty.
    runUntil([] { return !MiniADdIcon2_script::miniicon_url.get().empty(); }, 5);
    EXPECT_EQ(AdIDs::FlurryID.get(), "from-resource");
    auto* loading = world.FindObjectOfType<ShowLoadingPanel>();
    ASSERT_NE(loading, nullptr);
    eng::GameObject* dialog = loading->DownloadNewGameDialog.get();
    eng::GameObject* panel = loading->Loading_Panel_NativeAd.get();
    ASSERT_TRUE(dialog->activeSelf()) << c.button;
    EXPECT_FALSE(panel->activeSelf()) << c.button;
    const auto& urls = world.platform().os.openedUrls();
    // The list of opened links grows across the cases. Only the entries past this mark belong to
    // the press below.
    const size_t before = urls.size();
    ASSERT_TRUE(eng::PressButton(world, c.button)) << c.button;
    EXPECT_FALSE(dialog->activeSelf()) << c.button;
    EXPECT_TRUE(panel->activeSelf()) << c.button;
    EXPECT_TRUE(panel->GetComponent<NativeAdScene>()->enabled()) << c.button;
    EXPECT_EQ(std::vector<std::string>(urls.begin() + static_cast<long>(before), urls.end()),
              c.opens ? std::vector<std::string>{link} : std::vector<std::string>{})
        << c.button << " " << c.forceOnCancel;
  }
}

// The configured wait of 100 s lies far beyond the cap, so the ordinary way out can't come first.
TEST_F(StartupSceneTest, AdPanelCapLeaves31UnscaledSecondsAfterItWasEnabled) {
  writeLocal({{"LoadingWaitTimeOnGameStart", "100"}});
  world.LoadSceneNow(0);
  auto* ad = world.FindObjectOfType<ShowLoadingPanel>()->Loading_Panel_NativeAd->GetComponent<NativeAdScene>();
  // The cap counts from the moment the panel is enabled, so the timed part begins only here.
  runUntil([&] { return ad->isActiveAndEnabled(); }, 2);
  ASSERT_TRUE(ad->isActiveAndEnabled());
  eng::Time::setTimeScale(0);
  world.RunFor(31, 0.5f);
  world.RunFrame(0.5f);  // exactly 31: not yet
  EXPECT_EQ(world.activeSceneIndex(), 0);
  world.RunFrames(2, 0.5f);
  EXPECT_EQ(world.activeSceneIndex(), 1);
  // The leaving routine was stopped: no standard banner request of its own.
  EXPECT_FALSE(world.ads().calls().empty());
  // The standard banner is requested by the leaving routine. Its absence shows that the cap left
  // the scene without that routine running on.
  for (const auto& op : sdkOps()) EXPECT_NE(op, "createBanner banner-1");
}

TEST_F(StartupSceneTest, AWaitThatIsNotANumberGivesSixSeconds) {
  writeLocal({{"LoadingWaitTimeOnGameStart", "abc"}});
  world.LoadSceneNow(0);
  runUntil([&] { return !world.ads().CallsOf("requestRewardedVideo").empty(); }, 2);
  ASSERT_FALSE(world.ads().CallsOf("requestRewardedVideo").empty());
  // 23 frames of 0.25 s make 5.75 s, still short of the default wait. The 24th reaches 6 s and the
  // scene changes. Counting starts at the rewarded video request, the last one before the wait.
  world.RunFrames(23, 0.25f);
  EXPECT_EQ(world.activeSceneIndex(), 0);
  world.RunFrame(0.25f);
  EXPECT_EQ(world.activeSceneIndex(), 1);
}

// Blanks around the number and one leading plus are accepted. Trailing letters, hexadecimal, nan,
// inf, a value too large for a double and a double sign each give the default of 6, as do an empty
// and a missing text.
TEST(NativeAdSceneWait, ReadsADecimalNumberOrGivesSixSeconds) {
  const struct {
    std::optional<std::string> text;
    double seconds;
  } cases[] = {{"2.5", 2.5},   {" 3 ", 3},     {"+1.5", 1.5},  {std::nullopt, 6}, {"", 6},   {"abc", 6},
               {"2.5abc", 6}, {"0x10", 6},    {"nan", 6},     {"inf", 6},        {"1e999", 6}, {"+-1", 6}};
  for (const auto& c : cases) {
    AdIDs::LoadingWaitTimeOnGameStart = c.text;
    EXPECT_DOUBLE_EQ(NativeAdScene::loadingWaitSeconds(), c.seconds) << c.text.value_or("(absent)");
  }
}

}  // namespace
