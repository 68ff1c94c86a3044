/*
 * Carries game calls on Application and Screen to the world that World::Get() returns at that
 * moment. Reads come from its PlatformSettings, while actions go to its OsBridge. The bridge
 * performs none of the actions itself: it keeps what was asked in its own fields and, except for
 * the screen-on flag, adds an entry to the trace.
 */
#include "engine/platform/Platform.h"

#include "engine/core/Trace.h"
#include "engine/core/World.h"

namespace eng {

void OsBridge::OpenURL(std::string_view url) {
  urls_.emplace_back(url);
  trace_.Add("url", std::string(url));
}

void OsBridge::Share(std::string_view subject, std::string_view text, std::string_view chooserTitle) {
  ++shares_;
  trace_.Add("share", std::string(subject) + " | " + std::string(text) + " | " + std::string(chooserTitle));
}

void OsBridge::Quit() {
  // Only the first request is traced; quit_ is never cleared, so later calls do nothing.
  if (quit_) return;
  quit_ = true;
  trace_.Add("quit", "");
}

void OsBridge::NativeCall(std::string_view plugin, std::string_view method, std::string_view argument) {
  std::string call = std::string(plugin) + "." + std::string(method);
  // An empty argument also drops the brackets: plugin "Dialog" and method "show" give Dialog.show,
  // and argument "exit" makes it Dialog.show(exit).
  if (!argument.empty()) call += "(" + std::string(argument) + ")";
  native_.push_back(call);
  trace_.Add("native", call);
}

void OsBridge::SetKeepScreenOn(bool on) { keepScreenOn_ = on; }

namespace {
PlatformSettings& settings() { return World::Get().platform().settings; }
}  // namespace

bool Application::isAndroid() { return settings().isAndroid; }
RuntimePlatform Application::platform() { return settings().platform(); }
// The string getters return references into the settings, not copies, so a held reference shows
// later changes.
const std::string& Application::identifier() { return settings().appIdentifier; }
const std::string& Application::productName() { return settings().productName; }
const std::string& Application::version() { return settings().version; }
const std::string& Application::streamingAssetsPath() { return settings().streamingAssetsPath; }
const std::string& Application::persistentDataPath() { return settings().persistentDataPath; }
const std::string& Application::resourcesPath() { return settings().resourcesPath; }
NetworkReachability Application::internetReachability() { return settings().reachability; }
void Application::OpenURL(std::string_view url) { World::Get().platform().os.OpenURL(url); }
void Application::Quit() { World::Get().platform().os.Quit(); }

int Screen::width() { return settings().screenWidth; }
int Screen::height() { return settings().screenHeight; }
void Screen::setKeepScreenOn(bool on) { World::Get().platform().os.SetKeepScreenOn(on); }

}  // namespace eng
