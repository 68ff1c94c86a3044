/*
 * Holds the ad configuration's state and decides which copy of the document fills it. setConfig
 * has to run first, because it records connectivity and the package name; init then tries the
 * fetched text and falls back to the resource file. Both routes go through setDataObj, which
 * accepts one document per run, guarded by isDataRead. While HaltEverything is set, init and
 * setDataObj do nothing.
 */
#include "ads/CorvaneAds.h"

#include "ads/AdConfigDocument.h"
#include "ads/NetworkHandler.h"
#include "ads/UtilsZibSdk.h"
#include "engine/core/Log.h"
#include "engine/net/HttpSystem.h"
#include "engine/platform/Platform.h"

namespace ZibAdSdk {

void CorvaneAds::setConfig(bool debugMode, const std::string& mpackageName, const std::string& AppName,
                           const std::string& AppBundleVersion, const std::shared_ptr<NetworkHandler>& networkHandObj,
                           int screen_Orientation) {
  Current_ScreenOrientation = screen_Orientation;
  HaltEverything = !UtilsZibSdk::isInternetConnected();
  UtilsZibSdk::isDebugOn = debugMode;
  if (HaltEverything) {
    eng::Log::Write("ZIB SDK::Internet not Available. Dont Expect any ads.");
    return;
  }
  // readDataLocally builds its file name from this, so it must be set before init.
  packageName = mpackageName;
  if (networkHandObj) networkHandObj->setPackage(mpackageName);
  AdIDs::AppName = AppName;
  AdIDs::AppBundleID = AppBundleVersion;
}

void CorvaneAds::init(const std::optional<std::string>& data) {
  if (HaltEverything) return;
  // A refusal because data was already read also lands in readDataLocally, which then returns at
  // its own check.
  if (!data || !setDataObj(*data)) readDataLocally();
  // Done, whatever was found: later visits of the start-up scene read and
  // fetch nothing again.
  corvaneAdsSdk_initialized = true;
}

bool CorvaneAds::setDataObj(const std::string& obj) {
  if (HaltEverything) return false;
  UtilsZibSdk::Log("Setting Data for Parsing.");
  if (isDataRead) {
    UtilsZibSdk::Log("Data Already Set...");
    return false;
  }
  // The flag is set only after a full read, so a bad fetched document still leaves room for the
  // resource copy.
  if (!getIDs(obj)) return false;
  dataObj = obj;
  isDataRead = true;
  UtilsZibSdk::Log("Successfully Read::::");
  return true;
}

void CorvaneAds::readDataLocally() {
  if (isDataRead) {
    UtilsZibSdk::Log("Data Already Set");
    return;
  }
  UtilsZibSdk::Log("Error reading file from network: REading Locally");
  const std::string path = eng::Application::resourcesPath() + "/" + packageName.get() + ".txt";
  auto request = eng::HttpSystem::Client().Get(path, {.timeoutSeconds = 0, .maxBytes = kMaxResourceBytes});
  if (!request->ok()) return;  // no such resource: silently nothing
  if (request->body().empty()) {
    UtilsZibSdk::Log(packageName.get() + ".xml not found or not readable");
    eng::Log::Write("File not found: " + packageName.get());
  } else {
    // The flag below must come after this call, or setDataObj would refuse the text.
    setDataObj(request->body());
  }
  isDataRead = true;  // the resource copy was taken, read or not
}

bool CorvaneAds::getIDs(const std::string& text) {
  const AdConfigRead read = ReadFullDocument(text);
  if (!read.complete()) UtilsZibSdk::Log("Ad configuration not read: " + read.detail);
  return read.complete();
}

std::string CorvaneAds::decryptID(const std::string& val) {
  if (val.size() < 5) {
    UtilsZibSdk::Log("Unable to Decrypt ID. Please verify the Encrypted IDs.");
    return {};
  }
  std::string out = val;
  // Middle = [1, end): an even count of characters.
  const size_t end = val.size() % 2 == 0 ? val.size() - 1 : val.size();
  // "ABCDE" becomes "ACBED"; "ABCDEF" becomes "ACBEDF", its last character staying put. Applying
  // it twice restores the input.
  for (size_t i = 1; i + 1 < end; i += 2) std::swap(out[i], out[i + 1]);
  return out;
}

std::string CorvaneAds::package(int slot) {
  // Checked while still signed: a negative slot cast to size_t would be a huge index.
  if (slot < 0 || slot >= 5) return {};
  return arrpackages.get()[static_cast<size_t>(slot)];
}
// These names count from one and the slots from zero.
std::string CorvaneAds::getaddsurlpackage() { return package(0); }
std::string CorvaneAds::getaddsurlpackage2() { return package(1); }
std::string CorvaneAds::getaddsurlpackage3() { return package(2); }
std::string CorvaneAds::getaddsurlpackage4() { return package(3); }
std::string CorvaneAds::getaddsurlpackage5() { return package(4); }

}  // namespace ZibAdSdk
