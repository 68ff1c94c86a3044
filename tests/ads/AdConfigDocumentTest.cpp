/*
 * Checks two readers of the same advertising configuration. The start-up reader stores values as
 * it meets them and stops at the first missing required attribute, while the full reader stores
 * nothing unless the whole document passes, and also copies some values into the preferences.
 * Tests build a sample document, override or drop single attributes (a null option drops one), run
 * a reader and then inspect the static fields and preferences it writes. They count on those
 * targets holding their defaults beforehand.
 */
#include "ads/AdConfigDocument.h"

#include <gtest/gtest.h>

#include <fstream>

#include "ads/AdConfigSample.h"
#include "ads/AdIDs.h"
#include "ads/CorvaneAds.h"
#include "ads/GameStartScript.h"
#include "ads/StringCipher.h"
#include "engine/core/Program.h"
#include "engine/core/World.h"
#include "engine/prefs/PlayerPrefs.h"

using namespace ZibAdSdk;
using ads_test::Document;
using ads_test::IdsElement;

class AdConfigDocumentTest : public ::testing::Test {
 protected:
  // Lives exactly as long as one test, so it exists before the body reads or writes preferences.
  eng::World world;
};

TEST_F(AdConfigDocumentTest, StartupReaderTakesUrlSwitchesAndIdentifiers) {
  ASSERT_TRUE(ReadStartupDocument(Document()).complete());
  EXPECT_EQ(GameStartScript::xmlURL.get(), "http://127.0.0.1:1/config.xml");
  EXPECT_EQ(AdIDs::FlurryID.get(), "FLURRY-KEY");
  // The waiting time is kept as the document's text, not turned into a number.
  EXPECT_EQ(AdIDs::LoadingWaitTimeOnGameStart.get(), "2.5");
  EXPECT_EQ(AdIDs::_bannerAdUnitId.get(), "banner-1");
  EXPECT_EQ(AdIDs::_NativeAdID.get(), "native-1");
  // Not in the start-up table.
  EXPECT_FALSE(AdIDs::StartAppID.get().has_value());
  // The second copy of the address and the saved switch are written by the full reader alone, so
  // both must still be untouched.
  EXPECT_EQ(CorvaneAds::xmlURL.get(), "");
  EXPECT_FALSE(eng::PlayerPrefs::HasKey("EnableDelayForbuttonsOnDialogs"));
}

TEST_F(AdConfigDocumentTest, StartupReaderStopsAtAMissingRequiredAttribute) {
  // Without xmlURL nothing at all is stored.
  auto read = ReadStartupDocument(Document({{"xmlURL", std::nullopt}}));
  EXPECT_EQ(read.outcome, AdConfigRead::MissingRequired);
  EXPECT_EQ(read.detail, "xmlURL");
  EXPECT_FALSE(AdIDs::FlurryID.get().has_value());
  // A later identifier missing: the values before it stay.
  read = ReadStartupDocument(Document({{"_interstitialOnGpEndId", std::nullopt}}));
  // The first read stored nothing, so what is found from here on comes from this second read.
  EXPECT_EQ(read.detail, "_interstitialOnGpEndId");
  EXPECT_EQ(AdIDs::_interstitialOnSelectionId.get(), "inter-sel");
  // This identifier is read after the missing one, so it keeps its empty default.
  EXPECT_EQ(AdIDs::_interstitialOnExit.get(), "");
}

// Drops one attribute at a time and runs both readers on the result. The table is the contract for
// which attributes each reader insists on.
TEST_F(AdConfigDocumentTest, EachAttributeLeftOutStopsTheReadersThatRequireIt) {
  // Unread and Optional lead to the same checks below; they differ only in telling the maintainer
  // whether the reader looks at the attribute.
  enum Need { Unread, Optional, Required };
  const struct {
    const char* attribute;
    Need startup, full;
  } cases[] = {
      {"AdmobBanner", Unread, Required},
      {"AdmobInter", Unread, Required},
      {"LeadboltAppTrackerID", Unread, Required},
      {"HeyZapPublisherKey", Unread, Required},
      {"GoogleAnalyticsID", Unread, Required},
      {"VendorAdsID", Unread, Required},
      {"StartApp", Unread, Required},
      {"BackFillEnabled", Unread, Required},
      {"PackageA", Unread, Required},
      {"PackageB", Unread, Required},
      {"PackageC", Unread, Required},
      {"PackageD", Unread, Required},
      {"PackageE", Unread, Required},
      {"FlurryID", Optional, Optional},
      {"ShowNewVersionDialog", Optional, Optional},
      {"ShowMiniAdIconOnGameStart", Optional, Optional},
      {"LoadingWaitTimeOnGameStart", Optional, Optional},
      {"ForceDownloadNewGameOnCancelButtonClick", Optional, Optional},
      {"EnableDelayForbuttonsOnDialogs", Optional, Optional},
      {"EnableDelayForLevelSelectionLoadingPanel", Optional, Optional},
      {"ShowBigBannerOnGameStart", Optional, Optional},
      {"ShowBigBannerOnMainMenu", Optional, Optional},
      {"AdMobAppID", Optional, Optional},
      {"_bannerAdUnitId", Required, Required},
      {"_bannerAdUnit2Id", Optional, Optional},
      {"_BigBannerAdUnitId", Required, Required},
      {"_interstitialOnSelectionId", Required, Required},
      {"_interstitialOnGpEndId", Required, Required},
      {"_interstitialOnExit", Required, Required},
      {"_VideoOnRewardId", Required, Required},
      {"_NativeAdID", Required, Required},
      {"xmlURL", Required, Required},
  };
  // An attribute added to the sample without a row here makes the counts differ and stops the
  // test.
  ASSERT_EQ(std::size(cases), ads_test::SampleAttributes().size());
  for (const auto& c : cases) {
    // Adds the attribute's name to failure messages, since all rows share the same checks.
    SCOPED_TRACE(c.attribute);
    const std::string doc = Document({{c.attribute, std::nullopt}});
    {
      // Clears what the previous row stored; otherwise an old value could pass for one read now.
      // The enclosing block ends this world before the second reset.
      eng::ResetProgram();
      eng::World w;
      const AdConfigRead read = ReadStartupDocument(doc);
      EXPECT_EQ(read.outcome, c.startup == Required ? AdConfigRead::MissingRequired : AdConfigRead::Complete);
      EXPECT_EQ(read.detail, c.startup == Required ? c.attribute : "");
      // Stored as it goes: the address comes first, the native identifier last.
      EXPECT_EQ(GameStartScript::xmlURL.get().empty(), c.attribute == std::string("xmlURL"));
      // Without `_bannerAdUnitId` the reader stops before the native identifier, which stays
      // empty; without the optional FlurryID it gets to the end and fills it.
      EXPECT_EQ(AdIDs::_NativeAdID.get().empty(), c.startup == Required);
    }
    eng::ResetProgram();
    eng::World w;
    // The same document can pass one reader and fail the other: without PackageA the start-up read
    // completes and this one reports PackageA.
    const AdConfigRead read = ReadFullDocument(doc);
    EXPECT_EQ(read.outcome, c.full == Required ? AdConfigRead::MissingRequired : AdConfigRead::Complete);
    EXPECT_EQ(read.detail, c.full == Required ? c.attribute : "");
    // All or nothing.
    EXPECT_EQ(eng::PlayerPrefs::HasKey("StartAppID"), c.full != Required);
    EXPECT_EQ(CorvaneAds::xmlURL.get().empty(), c.full == Required);
    EXPECT_EQ(AdIDs::AdmobBannerID.get().has_value(), c.full != Required);
  }
}

TEST_F(AdConfigDocumentTest, OptionalAttributesLeaveTheirTargetAlone) {
  ASSERT_TRUE(ReadStartupDocument(Document({{"_bannerAdUnit2Id", std::nullopt}, {"FlurryID", std::nullopt}})).complete());
  // The two defaults differ: this field starts as an empty string, while FlurryID starts with no
  // value at all.
  EXPECT_EQ(AdIDs::_bannerAdUnit2Id.get(), "");
  EXPECT_FALSE(AdIDs::FlurryID.get().has_value());
}

// The second element has no FlurryID, so "first" survives, but it does have a banner identifier,
// so "b-second" replaces "b-first".
TEST_F(AdConfigDocumentTest, LaterIdsElementsWinAttributeByAttribute) {
  const std::string doc = "<r>" + IdsElement({{"FlurryID", "first"}, {"_bannerAdUnitId", "b-first"}}) +
                          "<x><IDs _bannerAdUnitId=\"nested\"/></x>" +
                          IdsElement({{"FlurryID", std::nullopt}, {"_bannerAdUnitId", "b-second"}}) + "</r>";
  // The nested element lacks the other required attributes, yet the read completes, so it is not
  // taken as one of the elements to check.
  ASSERT_TRUE(ReadFullDocument(doc).complete());
  EXPECT_EQ(AdIDs::FlurryID.get(), "first");
  EXPECT_EQ(AdIDs::_bannerAdUnitId.get(), "b-second");
}

TEST_F(AdConfigDocumentTest, FullReaderFillsEverythingAndMirrors) {
  ASSERT_TRUE(ReadFullDocument(Document()).complete());
  EXPECT_EQ(AdIDs::AdmobBannerID.get(), "acbedf");  // unscrambled
  EXPECT_EQ(AdIDs::StartAppID.get(), "S21435");
  EXPECT_EQ(eng::PlayerPrefs::GetString("StartAppID"), "S21435");
  // The fallback of -1 tells a key that was never saved from a switch saved as 0.
  EXPECT_EQ(eng::PlayerPrefs::GetInt("EnableDelayForbuttonsOnDialogs", -1), 1);
  EXPECT_EQ(eng::PlayerPrefs::GetInt("EnableDelayForLevelSelectionLoadingPanel", -1), 0);
  EXPECT_TRUE(CorvaneAds::isBackFilledEnabled);
  EXPECT_EQ(CorvaneAds::PackageC.get(), "http://127.0.0.1:1/icons/com.example.gamma.png");
  EXPECT_EQ(CorvaneAds::getaddsurlpackage5(), "http://127.0.0.1:1/icons/com.example.epsilon.png");
  // The five icon addresses are joined with an asterisk between neighbours and none at the end.
  EXPECT_EQ(CorvaneAds::CrossPromoPackages.get().value_or(""),
            "http://127.0.0.1:1/icons/com.example.alpha.png*http://127.0.0.1:1/icons/com.example.beta.png*"
            "http://127.0.0.1:1/icons/com.example.gamma.png*http://127.0.0.1:1/icons/com.example.delta.png*"
            "http://127.0.0.1:1/icons/com.example.epsilon.png");
  EXPECT_EQ(CorvaneAds::xmlURL.get(), "http://127.0.0.1:1/config.xml");
  EXPECT_TRUE(CorvaneAds::xmlObj.get().has_value());
}

// One lowercase t anywhere in the text turns the switch on, so "at" counts as on while "True",
// whose only T is a capital, counts as off.
TEST_F(AdConfigDocumentTest, BackfillNeedsALowercaseT) {
  const struct { const char* text; bool on; } cases[] = {{"true", true}, {"True", false}, {"1", false}, {"at", true}};
  for (const auto& c : cases) {
    // Starts from the opposite of the expected value, so the check passes only if the reader
    // really writes the switch, also when it writes false.
    CorvaneAds::isBackFilledEnabled = !c.on;
    ASSERT_TRUE(ReadFullDocument(Document({{"BackFillEnabled", c.text}})).complete());
    EXPECT_EQ(CorvaneAds::isBackFilledEnabled.get(), c.on) << c.text;
  }
}

// The text is compared, not parsed as a number: " 1" and "01" are both saved as 0.
TEST_F(AdConfigDocumentTest, SwitchMirrorsAreOnOnlyForExactlyOne) {
  for (const char* text : {"true", " 1", "01", "yes"}) {
    ASSERT_TRUE(ReadFullDocument(Document({{"EnableDelayForbuttonsOnDialogs", text}})).complete());
    EXPECT_EQ(eng::PlayerPrefs::GetInt("EnableDelayForbuttonsOnDialogs", -1), 0) << text;
    // The static field keeps the original text even where the saved copy becomes 0.
    EXPECT_EQ(AdIDs::EnableDelayForbuttonsOnDialogs.get(), text);
  }
}

// Covers both kinds of failure, a readable document with something missing and text that is no
// document.
TEST_F(AdConfigDocumentTest, FullReaderCommitsNothingUnlessComplete) {
  // In the case with two elements the first is complete and the second has only FlurryID. The read
  // still fails, so every such element must carry the required attributes itself.
  const struct { const char* name; std::string text; AdConfigRead::Outcome outcome; } cases[] = {
      {"missing xmlURL", Document({{"xmlURL", std::nullopt}}), AdConfigRead::MissingRequired},
      {"missing network id", Document({{"HeyZapPublisherKey", std::nullopt}}), AdConfigRead::MissingRequired},
      {"missing package", Document({{"PackageD", std::nullopt}}), AdConfigRead::MissingRequired},
      {"second element incomplete", "<r>" + IdsElement() + "<IDs FlurryID=\"x\"/></r>", AdConfigRead::MissingRequired},
      {"malformed", "<r><IDs xmlURL=\"a\"></r>", AdConfigRead::NotADocument},
      {"not xml", "site down", AdConfigRead::NotADocument},
      {"empty", "", AdConfigRead::NotADocument},
  };
  // Nothing is reset between the cases, so a value stored by one would also fail the checks of
  // those after it.
  for (const auto& c : cases) {
    EXPECT_EQ(ReadFullDocument(c.text).outcome, c.outcome) << c.name;
    EXPECT_FALSE(AdIDs::FlurryID.get().has_value()) << c.name;
    EXPECT_EQ(AdIDs::_bannerAdUnitId.get(), "") << c.name;
    EXPECT_FALSE(eng::PlayerPrefs::HasKey("StartAppID")) << c.name;
    EXPECT_FALSE(CorvaneAds::CrossPromoPackages.get().has_value()) << c.name;
  }
}

// The two readers treat a document type declaration differently: one refuses the document, the
// other reads on but leaves the entity unresolved.
TEST_F(AdConfigDocumentTest, DoctypeIsRejectedAtStartUpAndNeverExpanded) {
  const std::string doc =
      "<?xml version=\"1.0\"?>\n<!DOCTYPE r [<!ENTITY big \"EXPANDED\">]>\n<r>" +
      IdsElement({{"FlurryID", "&big;"}}) + "</r>";
  EXPECT_EQ(ReadStartupDocument(doc).outcome, AdConfigRead::NotADocument);
  // The refusal comes before anything is stored, even the address, which is otherwise the first
  // value written.
  EXPECT_EQ(GameStartScript::xmlURL.get(), "");
  ASSERT_TRUE(ReadFullDocument(doc).complete());
  // The reference stays as written; "EXPANDED" here would mean the declared entity had been
  // applied.
  EXPECT_EQ(AdIDs::FlurryID.get(), "&big;");
}

// Built-in entities and character references are decoded, unlike declared ones: `&#x41;` is the
// code of A, so the whole value becomes "a&bA<".
TEST_F(AdConfigDocumentTest, ValuesAreUnescapedText) {
  ASSERT_TRUE(ReadStartupDocument(Document({{"_bannerAdUnitId", "a&amp;b&#x41;&lt;"}})).complete());
  EXPECT_EQ(AdIDs::_bannerAdUnitId.get(), "a&bA<");
}

TEST_F(AdConfigDocumentTest, ShippedSampleLocalCopyIsTheResourceCopyEnciphered) {
  const auto read = [](const std::string& name) {
    // Binary mode keeps line endings as they are on disk, which the exact comparison below needs.
    std::ifstream in(std::string(GAME_DATA_DIR) + "/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  const std::string plain = read("com.robothero.citymissions.txt");
  // A file that cannot be opened reads as an empty string, so this stops the test before empty
  // text is compared.
  ASSERT_FALSE(plain.empty());
  EXPECT_EQ(EncryptStringSample::StringCipher::Decrypt(read("com.robothero.citymissions.xml"),
                                                       AdIDs::Cipher_Passwords.get()),
            plain);
  // The shipped document has to satisfy both readers, the stricter full one included.
  EXPECT_TRUE(ReadStartupDocument(plain).complete());
  EXPECT_TRUE(ReadFullDocument(plain).complete());
  // The full reader stores this identifier in decoded form, so the expected value is passed
  // through the same function.
  EXPECT_EQ(AdIDs::VendorAdsID.get(), CorvaneAds::decryptID("va-example-01"));
}
