/*
 * Parses the ad configuration XML and copies the attributes of the root's "IDs" children into
 * static fields. Tables drive it: a row pairs an attribute with a function that queues one or more
 * writes, or text for a later write, in Writes, and apply runs the queue. The start-up reader
 * applies after each row, so a failed read keeps the values before the gap. The full reader
 * applies after the whole walk, so a failed read drops the queue and leaves the configuration as
 * it was.
 */
#include "ads/AdConfigDocument.h"

#include <functional>
#include <vector>

#include "ads/AdIDs.h"
#include "ads/CorvaneAds.h"
#include "ads/GameStartScript.h"
#include "ads/UtilsZibSdk.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/xml/XmlDocument.h"
#include "shell/SaveKeys.h"

namespace ZibAdSdk {
namespace {

// What one element's attributes will change, applied in order.
struct Writes {
  // Order matters: with two "IDs" elements, the later one's write to the same target runs last and
  // wins.
  std::vector<std::function<void()>> list;
  // Kept here and not in a write, because the join spans five table rows while the document is
  // still being read.
  std::string crossPromo;  // CrossPromoPackages being joined
};

using Store = void (*)(Writes&, const std::string&);

// One table row. The store function is a plain pointer, so it carries no state of its own; what it
// needs goes through Writes.
struct Field {
  std::string_view attribute;
  bool required;
  Store store;
};

// The value is copied into the write, which may run long after the row was read. The target is not
// captured, so it must have static storage.
#define ZIB_TO(target) [](Writes& w, const std::string& v) { w.list.push_back([v] { target = v; }); }
// Unscrambling happens while reading, not at commit. A value under 5 characters becomes the empty
// text and does not fail the read.
#define ZIB_SCRAMBLED_TO(target) \
  [](Writes& w, const std::string& v) { w.list.push_back([d = CorvaneAds::decryptID(v)] { target = d; }); }
// Saves 1 only for exactly "1"; a value such as "true" saves 0.
#define ZIB_SWITCH_MIRROR(key)                                      \
  [](Writes& w, const std::string& v) {                             \
    w.list.push_back([on = v == "1"] { eng::PlayerPrefs::SetInt(key, on ? 1 : 0); }); \
  }

// Joins PackageA..E with "*"; the last one stores the list text.
void joinPackage(Writes& w, const std::string& v) { w.crossPromo += v + "*"; }
// Must be the row after PackageA to PackageD. Values a, b, c, d, e give "a*b*c*d*e", with no star
// at the end; clearing the buffer lets a second "IDs" element start afresh.
void joinLastPackage(Writes& w, const std::string& v) {
  w.list.push_back([text = w.crossPromo + v] { CorvaneAds::CrossPromoPackages = text; });
  w.crossPromo.clear();
}

// The slot, 0 to 4, is a template argument, so each instance is a plain function that fits Store.
template <size_t Slot>
void storePackage(Writes& w, const std::string& v) {
  static eng::Static<std::string>* const fields[] = {&CorvaneAds::PackageA, &CorvaneAds::PackageB,
                                                     &CorvaneAds::PackageC, &CorvaneAds::PackageD,
                                                     &CorvaneAds::PackageE};
  // The named field and the array slot change in one write and so stay equal after a commit.
  w.list.push_back([v] {
    *fields[Slot] = v;
    CorvaneAds::arrpackages.ref()[Slot] = v;
  });
}

// Optional switches and texts, in document table order (both readers).
const std::vector<Field> kSwitches = {
    {"FlurryID", false, ZIB_TO(AdIDs::FlurryID)},
    {"ShowNewVersionDialog", false, ZIB_TO(AdIDs::ShowNewVersionDialog)},
    {"ShowMiniAdIconOnGameStart", false, ZIB_TO(AdIDs::ShowMiniAdIconOnGameStart)},
    {"LoadingWaitTimeOnGameStart", false, ZIB_TO(AdIDs::LoadingWaitTimeOnGameStart)},
    {"ForceDownloadNewGameOnCancelButtonClick", false, ZIB_TO(AdIDs::ForceDownloadNewGameOnCancelButtonClick)},
    {"EnableDelayForbuttonsOnDialogs", false, ZIB_TO(AdIDs::EnableDelayForbuttonsOnDialogs)},
    {"EnableDelayForLevelSelectionLoadingPanel", false, ZIB_TO(AdIDs::EnableDelayForLevelSelectionLoadingPanel)},
    {"ShowBigBannerOnGameStart", false, ZIB_TO(AdIDs::ShowBigBannerOnGameStart)},
    {"ShowBigBannerOnMainMenu", false, ZIB_TO(AdIDs::ShowBigBannerOnMainMenu)},
    {"AdMobAppID", false, ZIB_TO(AdIDs::AdMobAppID)},
};

// Ad-unit identifiers (both readers).
const std::vector<Field> kIdentifiers = {
    {"_bannerAdUnitId", true, ZIB_TO(AdIDs::_bannerAdUnitId)},
    {"_bannerAdUnit2Id", false, ZIB_TO(AdIDs::_bannerAdUnit2Id)},
    {"_BigBannerAdUnitId", true, ZIB_TO(AdIDs::_BigBannerAdUnitId)},
    {"_interstitialOnSelectionId", true, ZIB_TO(AdIDs::_interstitialOnSelectionId)},
    {"_interstitialOnGpEndId", true, ZIB_TO(AdIDs::_interstitialOnGpEndId)},
    {"_interstitialOnExit", true, ZIB_TO(AdIDs::_interstitialOnExit)},
    {"_VideoOnRewardId", true, ZIB_TO(AdIDs::_VideoOnRewardId)},
    {"_NativeAdID", true, ZIB_TO(AdIDs::_NativeAdID)},
};

// Keeps the order of the parts, which decides the order of the writes and which missing attribute
// is reported first.
std::vector<Field> concat(std::initializer_list<const std::vector<Field>*> parts) {
  std::vector<Field> out;
  for (const auto* p : parts) out.insert(out.end(), p->begin(), p->end());
  return out;
}

// Needs kSwitches and kIdentifiers defined above it: statics in one source file are initialised in
// order of definition.
const std::vector<Field> kStartupTable = [] {
  // Being first, the address is stored even when a required identifier further on is missing.
  const std::vector<Field> url = {{"xmlURL", true, ZIB_TO(GameStartScript::xmlURL)}};
  return concat({&url, &kSwitches, &kIdentifiers});
}();

// Some attributes appear in two rows on purpose: the packages are joined and then stored one by
// one, and two switches are kept both as text and as a saved number.
const std::vector<Field> kFullTable = [] {
  const std::vector<Field> networks = {
      {"AdmobBanner", true, ZIB_SCRAMBLED_TO(AdIDs::AdmobBannerID)},
      {"AdmobInter", true, ZIB_SCRAMBLED_TO(AdIDs::AdmobInterID)},
      {"LeadboltAppTrackerID", true, ZIB_SCRAMBLED_TO(AdIDs::LeadboltAppTrackerID)},
      {"HeyZapPublisherKey", true, ZIB_SCRAMBLED_TO(AdIDs::HeyZapPublisherKey)},
      {"GoogleAnalyticsID", true, ZIB_SCRAMBLED_TO(AdIDs::GoogleAnalyticsID)},
      {"VendorAdsID", true, ZIB_SCRAMBLED_TO(AdIDs::VendorAdsID)},
      {"StartApp", true, ZIB_SCRAMBLED_TO(AdIDs::StartAppID)},
      {"BackFillEnabled", true,
       [](Writes& w, const std::string& v) {
         // On when the value holds a lower-case t, so "true" gives on and "false" gives off.
         w.list.push_back([on = v.find('t') != std::string::npos] { CorvaneAds::isBackFilledEnabled = on; });
       }},
      {"PackageA", true, joinPackage},
      {"PackageB", true, joinPackage},
      {"PackageC", true, joinPackage},
      {"PackageD", true, joinPackage},
      {"PackageE", true, joinLastPackage},
  };
  // These rows are optional, so an absent attribute leaves the saved preference untouched.
  const std::vector<Field> mirrors = {
      {"EnableDelayForbuttonsOnDialogs", false, ZIB_SWITCH_MIRROR(SaveKeys::EnableDelayForbuttonsOnDialogs)},
      {"EnableDelayForLevelSelectionLoadingPanel", false,
       ZIB_SWITCH_MIRROR(SaveKeys::EnableDelayForLevelSelectionLoadingPanel)},
  };
  const std::vector<Field> packages = {
      {"PackageA", true, storePackage<0>}, {"PackageB", true, storePackage<1>}, {"PackageC", true, storePackage<2>},
      {"PackageD", true, storePackage<3>}, {"PackageE", true, storePackage<4>},
      {"xmlURL", true, ZIB_TO(CorvaneAds::xmlURL)},
  };
  return concat({&networks, &kSwitches, &mirrors, &kIdentifiers, &packages});
}();

#undef ZIB_TO
#undef ZIB_SCRAMBLED_TO
#undef ZIB_SWITCH_MIRROR

// Emptying the list keeps the start-up reader from running earlier writes again after each row.
void apply(Writes& w) {
  for (auto& write : w.list) write();
  w.list.clear();
}

// Reads every "IDs" child of root with the table; commitEach applies each
// value as soon as it is read, otherwise the writes pile up in `w`.
AdConfigRead readElements(const eng::xml::XmlElement& root, const std::vector<Field>& table, bool commitEach,
                          Writes& w) {
  // A root without an "IDs" child reads as Complete with nothing queued.
  for (const auto& element : root.children) {
    if (element.name != "IDs") continue;
    for (const Field& field : table) {
      const std::string* value = element.Attribute(field.attribute);
      if (!value) {
        if (field.required) return {AdConfigRead::MissingRequired, std::string(field.attribute)};
        continue;
      }
      field.store(w, *value);
      if (commitEach) apply(w);
    }
  }
  return {AdConfigRead::Complete, {}};
}

}  // namespace

AdConfigRead ReadStartupDocument(std::string_view text) {
  auto parsed = eng::xml::ParseXml(text, {.allowDoctype = false});
  if (!parsed.ok()) return {AdConfigRead::NotADocument, parsed.error};
  Writes w;
  return readElements(*parsed.root, kStartupTable, true, w);
}

AdConfigRead ReadFullDocument(std::string_view text) {
  auto parsed = eng::xml::ParseXml(text, {.allowDoctype = true});
  if (!parsed.ok()) return {AdConfigRead::NotADocument, parsed.error};
  Writes w;
  AdConfigRead read = readElements(*parsed.root, kFullTable, false, w);
  // Returning here discards the queued writes along with w.
  if (!read.complete()) return read;
  apply(w);
  // The tree is moved out only once the walk over it has ended; parsed is not used after this.
  CorvaneAds::xmlObj = std::move(parsed.root);
  // Must follow apply, since it saves the unscrambled value that apply has just stored.
  eng::PlayerPrefs::SetString(SaveKeys::StartAppID, AdIDs::StartAppID.get().value_or(""));
  UtilsZibSdk::Log("CrossPromoPackages: " + CorvaneAds::CrossPromoPackages.get().value_or(""));
  return read;
}

}  // namespace ZibAdSdk
