/*
 * Checks how the ad facade unscrambles identifiers and how init fills the AdIDs statics from a
 * configuration document. The fixture gives each test a world with a network and a temporary
 * resource folder. Init tries the downloaded text first and the resource copy named after the
 * package second, and completes even when neither can be used. The outcome is read from statics,
 * so a test that calls init for several cases must reset the program between them.
 */
#include "ads/CorvaneAds.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ads/AdConfigSample.h"
#include "engine/core/Log.h"
#include "engine/core/Program.h"
#include "engine/core/World.h"

using namespace ZibAdSdk;

TEST(CorvaneAdsDecryptID, SwapsThePairsBetweenTheEnds) {
  // The first character stays and the following ones swap in pairs: 1 23 45 67 becomes 1 32 54 76.
  // With an even length the last character has no partner and stays, as the f of abcdef does. Four
  // characters or none give an empty result. Swapping twice restores the input, which the line
  // after the loop checks.
  const struct { const char* in; const char* out; } cases[] = {
      {"abcde", "acbed"}, {"abcdef", "acbedf"}, {"abcd", ""}, {"", ""}, {"1234567", "1325476"}};
  for (const auto& c : cases) EXPECT_EQ(CorvaneAds::decryptID(c.in), c.out) << c.in;
  EXPECT_EQ(CorvaneAds::decryptID(CorvaneAds::decryptID("ScrambledId")), "ScrambledId");
}

class CorvaneAdsInitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time out of each other's folder.
    dir = std::filesystem::temp_directory_path() / ("corvane_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    world.platform().settings.resourcesPath = dir.string();
    world.platform().settings.reachability = eng::NetworkReachability::ViaLocalAreaNetwork;
    CorvaneAds::packageName = std::string("com.example.game");
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  void writeResource(const std::string& text) {
    // The file name must match the packageName from SetUp, or init does not find the copy.
    std::ofstream(dir / "com.example.game.txt") << text;
  }
  eng::World world;
  std::filesystem::path dir;
};

TEST_F(CorvaneAdsInitTest, ADownloadedDocumentIsReadOnce) {
  CorvaneAds::init(ads_test::Document({{"FlurryID", "net"}}));
  EXPECT_TRUE(CorvaneAds::isDataRead);
  EXPECT_TRUE(CorvaneAds::corvaneAdsSdk_initialized);
  EXPECT_EQ(AdIDs::FlurryID.get(), "net");
  CorvaneAds::init(ads_test::Document({{"FlurryID", "again"}}));
  EXPECT_EQ(AdIDs::FlurryID.get(), "net");
}

TEST_F(CorvaneAdsInitTest, ABrokenDownloadFallsBackToTheResourceCopy) {
  writeResource(ads_test::Document({{"FlurryID", "resource"}}));
  // One missing attribute rejects the whole download. Its FlurryID "net" must not survive next to
  // the values of the resource copy.
  CorvaneAds::init(ads_test::Document({{"_NativeAdID", std::nullopt}, {"FlurryID", "net"}}));
  EXPECT_EQ(AdIDs::FlurryID.get(), "resource");
  EXPECT_TRUE(CorvaneAds::corvaneAdsSdk_initialized);
}

TEST_F(CorvaneAdsInitTest, NoDocumentReadsTheResourceCopy) {
  writeResource(ads_test::Document({{"FlurryID", "resource"}}));
  CorvaneAds::init(std::nullopt);
  EXPECT_EQ(AdIDs::FlurryID.get(), "resource");
}

TEST_F(CorvaneAdsInitTest, WithoutAnyReadableCopyInitStillCompletesAndChangesNoValue) {
  // `taken` is the expected isDataRead. It becomes true once a resource file exists, even if its
  // text is empty or broken, while the identifiers keep their starting values.
  const struct {
    const char* name;
    std::optional<std::string> resource;
    bool taken;
    bool notFoundLogged;
  } cases[] = {{"no resource", std::nullopt, false, false},
               {"broken resource", std::string("<r><IDs"), true, false},
               {"incomplete resource", ads_test::Document({{"_NativeAdID", std::nullopt}}), true, false},
               {"empty resource", std::string(), true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    eng::ResetProgram();
    // The reset also clears the package name that SetUp stored, so it is set again before init
    // looks for the resource.
    CorvaneAds::packageName = std::string("com.example.game");
    std::filesystem::remove(dir / "com.example.game.txt");
    if (c.resource) writeResource(*c.resource);
    CorvaneAds::init(ads_test::Document({{"xmlURL", std::nullopt}}));  // a broken download first
    EXPECT_TRUE(CorvaneAds::corvaneAdsSdk_initialized);
    EXPECT_EQ(CorvaneAds::isDataRead.get(), c.taken);
    EXPECT_EQ(AdIDs::_bannerAdUnitId.get(), "");
    EXPECT_FALSE(AdIDs::FlurryID.get().has_value());
    EXPECT_EQ(eng::Log::Contains("File not found"), c.notFoundLogged);
  }
}

TEST_F(CorvaneAdsInitTest, HaltedFacadeDoesNothing) {
  world.platform().settings.reachability = eng::NetworkReachability::NotReachable;
  CorvaneAds::setConfig(false, "com.example.game", "T", "1", nullptr, 1);
  EXPECT_TRUE(CorvaneAds::HaltEverything);
  EXPECT_TRUE(eng::Log::Contains("ZIB SDK::Internet not Available. Dont Expect any ads."));
  CorvaneAds::init(ads_test::Document());
  EXPECT_FALSE(CorvaneAds::corvaneAdsSdk_initialized);
  EXPECT_EQ(AdIDs::_bannerAdUnitId.get(), "");
}
