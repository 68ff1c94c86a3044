#pragma once
// Static facade of the ad configuration: the full reader of the downloaded
// or resource copy, identifier unscrambling and the cross-promotion packages.
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "ads/AdIDs.h"
#include "engine/core/Statics.h"
#include "engine/xml/XmlDocument.h"

namespace ZibAdSdk {

class NetworkHandler;

class CorvaneAds {
 public:
  CorvaneAds() = delete;

  static inline eng::Static<std::string> packageName;
  static inline eng::Static<std::string> dataObj;
  // A document has been read in full, or the resource copy was taken (read
  // or not); never cleared.
  static inline eng::Static<bool> isDataRead{false};
  static inline eng::Static<std::optional<eng::xml::XmlElement>> xmlObj;
  static inline eng::Static<std::string> PackageA, PackageB, PackageC, PackageD, PackageE;
  static inline eng::Static<std::array<std::string, 5>> arrpackages;
  static inline eng::Static<OptionalText> CrossPromoPackages;
  static inline eng::Static<std::string> xmlURL;
  static inline eng::Static<bool> HaltEverything{false};
  static inline eng::Static<bool> isBackFilledEnabled{true};
  // init has run in this run (not halted), whether or not it found a
  // configuration.
  static inline eng::Static<bool> corvaneAdsSdk_initialized{false};
  static inline eng::Static<int> Current_ScreenOrientation{1};

  // Largest resource copy read.
  static constexpr size_t kMaxResourceBytes = 256 * 1024;

  static void setConfig(bool debugMode, const std::string& mpackageName, const std::string& AppName,
                        const std::string& AppBundleVersion, const std::shared_ptr<NetworkHandler>& networkHandObj,
                        int screen_Orientation);
  // The fetched document, or nullopt to read the resource copy; a document
  // that does not read in full falls back to the resource copy. Values change
  // only when a whole document reads.
  static void init(const std::optional<std::string>& data);
  // True when obj was read in full and its values committed.
  static bool setDataObj(const std::string& obj);
  static void readDataLocally();
  // Full reader: nothing changes unless the whole document reads.
  static bool getIDs(const std::string& text);
  // Swaps the characters between the first (and, for an even length, the
  // last) in pairs; the empty text for fewer than 5 characters.
  static std::string decryptID(const std::string& val);

  static std::string getaddsurlpackage();
  static std::string getaddsurlpackage2();
  static std::string getaddsurlpackage3();
  static std::string getaddsurlpackage4();
  static std::string getaddsurlpackage5();
  // Slot 0..4; the empty text outside.
  static std::string package(int slot);
};

}  // namespace ZibAdSdk
