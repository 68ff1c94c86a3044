#pragma once
// Start-up scene component: stores the app's identifier and links, reads and
// deciphers the local configuration file (streaming assets, file name
// "<application identifier>.xml"), runs the start-up reader and configures
// the facade, which fetches the current copy.
#include <memory>
#include <optional>
#include <string>

#include "ads/ZIBNetworkHandlerDelegate.h"
#include "engine/core/Statics.h"
#include "engine/xml/XmlDocument.h"

namespace eng { class Routine; }

namespace ZibAdSdk { class NetworkHandler; }

class GameStartScript : public ZibAdSdk::ZIBNetworkHandlerDelegate {
  ENG_COMPONENT(GameStartScript)
 public:
  static inline eng::Static<std::string> BundleIdentifier;
  static inline eng::Static<std::string> PrivacyPolicy;
  static inline eng::Static<std::string> MoreApps;
  static inline eng::Static<std::string> dataObj;
  static inline eng::Static<std::optional<eng::xml::XmlElement>> xmlObj;
  static inline eng::Static<std::string> xmlURL;
  static inline eng::Static<std::shared_ptr<ZibAdSdk::NetworkHandler>> networkobj;

  static constexpr const char* kPrivacyPolicyUrl = "https://robothero.example/privacy.html";
  static constexpr const char* kMoreAppsUrl = "market://search?q=pub:Robot+Hero+Games";
  static constexpr const char* kAppTitle = "Robot Hero City";
  // Largest local file read.
  static constexpr size_t kMaxLocalFileBytes = 256 * 1024;

  std::string filePath;

  void Start() override;
  void NetworkCallFailure(const std::string& errorMsg) override;
  void NetworkCallSuccess(const std::string& data) override;
  // Start-up reader on the deciphered text; configures the facade when
  // every required attribute was there.
  void getIDs(const std::string& plainText);

 private:
  eng::Routine readLocalFile();
};
