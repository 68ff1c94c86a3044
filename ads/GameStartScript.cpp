/*
 * Saves the app's identifier and links, then deciphers the local configuration file and passes it
 * to the start-up reader. If that read is complete, the facade is configured with the network
 * handler, which reports back to this component. Either callback ends in CorvaneAds::init, with
 * the fetched text or with none.
 */
#include "ads/GameStartScript.h"

#include <filesystem>

#include "ads/AdConfigDocument.h"
#include "ads/AdIDs.h"
#include "ads/CorvaneAds.h"
#include "ads/NetworkHandler.h"
#include "ads/StringCipher.h"
#include "engine/core/Routine.h"
#include "engine/net/HttpSystem.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "shell/SaveKeys.h"

ENG_NO_OPERATIONS(GameStartScript, ZibAdSdk::ZIBNetworkHandlerDelegate)

void GameStartScript::Start() {
  using ZibAdSdk::CorvaneAds;
  BundleIdentifier = eng::Application::identifier();
  filePath = eng::Application::streamingAssetsPath() + "/" + BundleIdentifier.get() + ".xml";
  PrivacyPolicy = std::string(kPrivacyPolicyUrl);
  MoreApps = std::string(kMoreAppsUrl);
  // The static keeps the handler alive after Start returns; each Start replaces it.
  networkobj = std::make_shared<ZibAdSdk::NetworkHandler>(this);
  eng::PlayerPrefs::SetString(SaveKeys::BundleIdentifier, BundleIdentifier.get());
  eng::PlayerPrefs::SetString(SaveKeys::PrivacyPolicy, PrivacyPolicy.get());
  eng::PlayerPrefs::SetString(SaveKeys::MoreApps, MoreApps.get());
  // Placed after the saves, so the preferences are refreshed on every start.
  if (CorvaneAds::corvaneAdsSdk_initialized) return;
  if (!eng::Application::isAndroid()) {
    // Off Android only the file of exactly that name is read.
    std::error_code ec;
    // With the error code a failed check does not throw and counts as no file.
    if (!std::filesystem::is_regular_file(filePath, ec)) return;
  }
  StartCoroutine(readLocalFile());
}

eng::Routine GameStartScript::readLocalFile() {
  auto request = eng::HttpSystem::Client().Get(filePath, {.timeoutSeconds = 0, .maxBytes = kMaxLocalFileBytes});
  // A file is read at once, so an offline start that leaves in its first
  // frame still has the local configuration.
  if (!request->done()) co_await eng::WaitRequest(request);
  if (!request->ok()) co_return;
  getIDs(EncryptStringSample::StringCipher::Decrypt(request->body(), ZibAdSdk::AdIDs::Cipher_Passwords.get()));
}

void GameStartScript::getIDs(const std::string& plainText) {
  // Values stored before a missing attribute remain, but the facade stays unconfigured.
  if (!ZibAdSdk::ReadStartupDocument(plainText).complete()) return;
  eng::Screen::setKeepScreenOn(true);
  ZibAdSdk::CorvaneAds::setConfig(false, BundleIdentifier, kAppTitle, "1", networkobj, 1);
}

// No text makes init use the resource copy.
void GameStartScript::NetworkCallFailure(const std::string& /*errorMsg*/) { ZibAdSdk::CorvaneAds::init(std::nullopt); }

void GameStartScript::NetworkCallSuccess(const std::string& data) { ZibAdSdk::CorvaneAds::init(data); }
