#pragma once
// Phone platform stand-ins: settings the game reads, and the OS bridge that
// records what the game hands to the operating system.
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Trace;

enum class NetworkReachability { NotReachable, ViaCarrierDataNetwork, ViaLocalAreaNetwork };

// The platform the game runs on, as game code tells them apart.
enum class RuntimePlatform { Editor, Android, Other };

struct PlatformSettings {
  // Android when on; otherwise the platform is nonAndroidPlatform.
  bool isAndroid = true;
  RuntimePlatform nonAndroidPlatform = RuntimePlatform::Editor;
  void SetPlatform(RuntimePlatform p) {
    isAndroid = p == RuntimePlatform::Android;
    if (!isAndroid) nonAndroidPlatform = p;
  }
  RuntimePlatform platform() const { return isAndroid ? RuntimePlatform::Android : nonAndroidPlatform; }
  NetworkReachability reachability = NetworkReachability::NotReachable;
  std::string appIdentifier = "com.robothero.citymissions";
  std::string productName = "Robot Hero City";
  std::string version = "1.0";
  std::string streamingAssetsPath;
  std::string persistentDataPath;
  std::string resourcesPath;
  int screenWidth = 1280;
  int screenHeight = 720;
};

class OsBridge {
 public:
  explicit OsBridge(Trace& trace) : trace_(trace) {}
  void OpenURL(std::string_view url);
  void Share(std::string_view subject, std::string_view text, std::string_view chooserTitle);
  void Quit();
  // A call into a native plug-in (for example the exit dialog).
  void NativeCall(std::string_view plugin, std::string_view method, std::string_view argument = {});
  void SetKeepScreenOn(bool on);

  const std::vector<std::string>& openedUrls() const { return urls_; }
  const std::vector<std::string>& nativeCalls() const { return native_; }
  int shareCount() const { return shares_; }
  bool quitRequested() const { return quit_; }
  bool keepScreenOn() const { return keepScreenOn_; }

 private:
  Trace& trace_;
  std::vector<std::string> urls_;
  std::vector<std::string> native_;
  int shares_ = 0;
  bool quit_ = false;
  bool keepScreenOn_ = false;
};

struct Platform {
  explicit Platform(Trace& trace) : os(trace) {}
  PlatformSettings settings;
  OsBridge os;
};

// Game-code views of the platform.
struct Application {
  static bool isAndroid();
  static RuntimePlatform platform();
  static const std::string& identifier();
  static const std::string& productName();
  static const std::string& version();
  static const std::string& streamingAssetsPath();
  static const std::string& persistentDataPath();
  static const std::string& resourcesPath();
  static NetworkReachability internetReachability();
  static void OpenURL(std::string_view url);
  static void Quit();
};

struct Screen {
  static int width();
  static int height();
  static void setKeepScreenOn(bool on);
};

}  // namespace eng
