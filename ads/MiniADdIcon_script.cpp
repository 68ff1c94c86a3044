/*
 * Shows an icon for a cross-promoted package, using up to three PNG pictures downloaded and cached
 * on disk. Update waits for the package text, publishes it to the shared state and starts
 * cacheRoutine, which fetches what is not cached and sets the shared flags. Once those say the
 * pass is over and the main picture is there, Update starts singlePicture or pictureCycle, and
 * dontshow keeps it from starting a second one.
 */
#include "ads/MiniADdIcon_script.h"

#include <filesystem>
#include <fstream>
#include <span>

#include "ads/CorvaneAds.h"
#include "ads/ScreenFader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/image/PngImage.h"
#include "engine/net/HttpSystem.h"
#include "engine/platform/Platform.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

namespace {

// Only a view: the string must outlive the span.
std::span<const uint8_t> bytesOf(const std::string& s) {
  return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
}

// A file counts as a picture only if it decodes as PNG within the side limit, so an error page
// served in its place is not cached.
bool decodesAsIcon(std::span<const uint8_t> bytes) {
  return eng::DecodePng(bytes, MiniADdIconBase::kMaxIconSide).has_value();
}

// The file's size and write time, or nullopt when it cannot be seen.
std::optional<CachedPicture> stampOf(const std::string& file) {
  std::error_code ec;
  const uintmax_t size = std::filesystem::file_size(file, ec);
  if (ec) return std::nullopt;
  const auto written = std::filesystem::last_write_time(file, ec);
  if (ec) return std::nullopt;
  // The tick count is only compared for equality with an earlier stamp.
  return CachedPicture{true, size, static_cast<int64_t>(written.time_since_epoch().count())};
}

// Hands back a request in either case, so callers wait and test ok() the same way even when the
// address is empty or refused.
eng::HttpRequest::Ptr download(const std::string& url) {
  eng::HttpOptions options;
  options.timeoutSeconds = MiniADdIconBase::kTimeoutSeconds;
  options.maxBytes = MiniADdIconBase::kMaxPictureBytes;
  // Only web addresses: a package value never names a local file.
  if (url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0) return eng::HttpSystem::Client().Get("", options);
  return eng::HttpSystem::Client().Get(url, options);
}

}  // namespace

// The icon classes share the base's operations; the macro gives each its own class record under
// its own name, built on the first call.
#define MINI_AD_ICON_OPS(Name)                                                                              \
  const eng::ClassInfo& Name::StaticClass() {                                                              \
    static const eng::ClassInfo info(#Name,                                                                \
                                     {eng::Op("OnMiniaddicon", &Name::OnMiniaddicon),                      \
                                      eng::Op("setback", &Name::setback), eng::Op("setforth", &Name::setforth), \
                                      eng::Op("onmove", &Name::onmove),                                    \
                                      eng::Op("setoriginalpos", &Name::setoriginalpos)},                   \
                                     &eng::Component::StaticClass());                                      \
    return info;                                                                                           \
  }
MINI_AD_ICON_OPS(MiniADdIcon_script)
MINI_AD_ICON_OPS(MiniADdIcon2_script)
MINI_AD_ICON_OPS(MiniADdIcon3_script)
MINI_AD_ICON_OPS(MiniADdIcon4_script)
MINI_AD_ICON_OPS(MiniADdIcon5_script)
#undef MINI_AD_ICON_OPS

std::string MiniADdIcon_script::packageGetter() const { return ZibAdSdk::CorvaneAds::getaddsurlpackage(); }
// Each icon class reads a different package slot: this one slot 1, the fifth class slot 4.
std::string MiniADdIcon2_script::packageGetter() const { return ZibAdSdk::CorvaneAds::getaddsurlpackage2(); }
std::string MiniADdIcon3_script::packageGetter() const { return ZibAdSdk::CorvaneAds::getaddsurlpackage3(); }
std::string MiniADdIcon4_script::packageGetter() const { return ZibAdSdk::CorvaneAds::getaddsurlpackage4(); }
std::string MiniADdIcon5_script::packageGetter() const { return ZibAdSdk::CorvaneAds::getaddsurlpackage5(); }

// "icons/com.foo.game.png" gives "com.foo.game". Text without a slash comes back whole, so a plain
// "com.foo.game" keeps its last part.
std::string MiniADdIconBase::getFileName(const std::string& text) {
  const size_t slash = text.rfind('/');
  if (slash == std::string::npos || text.find('.') == std::string::npos) return text;
  const std::string segment = text.substr(slash + 1);
  const size_t dot = segment.rfind('.');
  return dot == std::string::npos ? segment : segment.substr(0, dot);
}

std::optional<std::string> MiniADdIconBase::packageName(const std::string& value) {
  const std::string name = getFileName(value);
  // The name becomes part of file paths and links, so it must be one plain path segment; the loop
  // below also refuses slashes and spaces.
  if (name.empty() || name == "." || name == "..") return std::nullopt;
  for (char c : name)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_' || c == '-')) return std::nullopt;
  return name;
}

// Empty when the package text gives no usable name. The picture number must be 0 to 2, as it
// indexes the suffixes unchecked.
std::string MiniADdIconBase::cacheFile(int picture) const {
  const auto name = packageName(shared().tempaddpackage->get());
  if (!name) return {};
  static const char* const suffix[] = {".png", ".1.png", ".2.png"};
  return eng::Application::persistentDataPath() + "/" + *name + suffix[picture];
}

// Decodes the file only when its size or write time differs from the stamp of the last good
// decode; otherwise the check costs no read.
bool MiniADdIconBase::isCached(int picture) const {
  CachedPicture& seen = shared().decoded->ref()[static_cast<size_t>(picture)];
  const std::string file = cacheFile(picture);
  const std::optional<CachedPicture> now = file.empty() ? std::nullopt : stampOf(file);
  if (!now) {
    seen = {};
    return false;
  }
  if (seen == *now) return true;
  // Forgotten before the read, so a file that fails to open or decode leaves no stamp behind.
  seen = {};
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (!decodesAsIcon(bytesOf(bytes))) return false;
  // This stamp was taken before the read, so a change made during it shows up as a difference at
  // the next check.
  seen = *now;
  return true;
}

bool MiniADdIconBase::cacheDownload(const eng::HttpRequest& request, int picture) const {
  const std::string file = cacheFile(picture);
  if (file.empty() || !request.ok() || !decodesAsIcon(bytesOf(request.body()))) return false;
  // Written under another name and then renamed, so a broken write never leaves half a picture
  // under the name isCached looks at.
  const std::string tmp = file + ".tmp";
  {
    // The block closes the stream before the rename.
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    out.write(request.body().data(), static_cast<std::streamsize>(request.body().size()));
    if (!out.flush()) return false;
  }
  std::error_code ec;
  std::filesystem::rename(tmp, file, ec);
  if (ec) {
    std::filesystem::remove(tmp, ec);
    return false;
  }
  // Decoded just now: a later check reads nothing while the file stays so.
  const std::optional<CachedPicture> now = stampOf(file);
  shared().decoded->ref()[static_cast<size_t>(picture)] = now.value_or(CachedPicture{});
  return true;
}

// The main picture's address is the package text itself, which Update stores on Android. The extra
// ones are built from the folder and name: "com.foo.game" with picture 1 ends in
// "com.foo.game.1.png".
std::string MiniADdIconBase::downloadUrl(int picture) const {
  if (picture == 0) return shared().url->get();
  const auto name = packageName(shared().tempaddpackage->get());
  if (!name || !eng::Application::isAndroid()) return {};
  return iconFolder.get() + *name + (picture == 1 ? ".1.png" : ".2.png");
}

void MiniADdIconBase::Start() {
  // The home position that the move operations below measure from.
  currentpos = transform().position();
  dontshow = false;
  checkshowadd = true;
  auto* image = gameObject().GetComponent<eng::Image>();
  auto* sprite = gameObject().GetComponent<eng::SpriteRenderer>();
  if (image) image->setEnabled(false);
  if (sprite) sprite->setEnabled(false);
  // An object with nothing to draw on only helps fill the cache; clearing checkshowadd keeps
  // Update from showing a picture on it.
  if (!image && !sprite && !gameObject().GetComponent<eng::MeshFilter>()) {
    checkshowadd = false;
    if (*shared().checkurl) StartCoroutine(cacheRoutine());
  }
  // Lets OnEnable tell a later enabling from one before Start.
  ++checkcount;
}

void MiniADdIconBase::OnEnable() {
  // Update may then start the display routine again.
  if (checkcount > 0) dontshow = false;
}

void MiniADdIconBase::Update() {
  // The copy holds pointers, so writes through it reach the shared state.
  const MiniAdIconShared s = shared();
  if (!*s.checkurl) {
    // Asked again each frame until the configuration supplies a package; the text is published one
    // frame later.
    if (tempurl.empty()) {
      tempurl = packageGetter();
    } else {
      *s.tempaddpackage = tempurl;
      *s.checkurl = true;
      if (eng::Application::isAndroid()) {
        *s.url = tempurl;
        // Without a usable name the store link keeps its former value.
        if (const auto name = packageName(tempurl)) *s.miniicon_url = "market://details?id=" + *name;
      }
      StartCoroutine(cacheRoutine());
    }
  }
  if (!*s.checkurl || !*s.checkall || !checkshowadd || dontshow || !*s.miconok) return;
  // The cycle needs both extra pictures; with neither, the main one is shown alone.
  if (!*s.icon1ok && !*s.icon2ok) {
    dontshow = true;
    StartCoroutine(singlePicture());
  } else if (*s.icon1ok && *s.icon2ok) {
    dontshow = true;
    StartCoroutine(pictureCycle());
  }
}

eng::Routine MiniADdIconBase::cacheRoutine() {
  const MiniAdIconShared s = shared();
  if (cacheFile(0).empty()) co_return;  // not a safe package name
  // Stays true unless the main and first extra pictures were both downloaded below, in which case
  // the second extra has already been tried too.
  bool goToC = true;
  if (isCached(0)) {
    *s.miconok = true;
    *s.checkall = true;
  } else {
    auto main = download(downloadUrl(0));  // A
    co_await eng::WaitRequest(main);
    // When this fails miconok is not set here, though the extra pictures are still tried further
    // down.
    if (cacheDownload(*main, 0)) {
      *s.miconok = true;
      auto first = download(downloadUrl(1));  // B
      co_await eng::WaitRequest(first);
      if (cacheDownload(*first, 1)) {
        *s.icon1ok = true;
        auto second = download(downloadUrl(2));  // D
        co_await eng::WaitRequest(second);
        if (cacheDownload(*second, 2)) *s.icon2ok = true;
        *s.checkall = true;
        goToC = false;
      }
    }
  }
  if (goToC) {
    // Also reached after a failed download of this picture above, which gives it a second try.
    if (isCached(1)) {
      *s.icon1ok = true;
    } else {
      auto first = download(downloadUrl(1));  // C
      co_await eng::WaitRequest(first);
      if (cacheDownload(*first, 1)) {
        *s.icon1ok = true;
        auto second = download(downloadUrl(2));  // F
        co_await eng::WaitRequest(second);
        if (cacheDownload(*second, 2)) *s.icon2ok = true;
        *s.checkall = true;
      }
    }
    // After a successful F this finds the file cached; after a failed one, G tries once more.
    if (isCached(2)) {  // E
      *s.icon2ok = true;
    } else {
      auto second = download(downloadUrl(2));  // G
      co_await eng::WaitRequest(second);
      if (cacheDownload(*second, 2)) *s.icon2ok = true;
    }
    *s.checkall = true;
  }
}

// The sprite refers to the cached file by path, so the file is checked again first. The first
// component found, in the order mesh, image, sprite renderer, receives the picture.
bool MiniADdIconBase::putPicture(int picture) {
  if (!isCached(picture)) return false;
  tempaddsprite = eng::Sprite{cacheFile(picture)};
  if (auto* mesh = gameObject().GetComponent<eng::MeshFilter>()) {
    mesh->mesh = quadmesh;
    if (auto* renderer = gameObject().GetComponent<eng::MeshRenderer>()) renderer->material.name = "Sprites/Default";
  } else if (auto* image = gameObject().GetComponent<eng::Image>()) {
    // Start switched this off so that nothing shows before a picture is ready.
    image->setEnabled(true);
    image->sprite = tempaddsprite;
  } else if (auto* sprite = gameObject().GetComponent<eng::SpriteRenderer>()) {
    sprite->setEnabled(true);
    sprite->sprite = tempaddsprite;
  }
  return true;
}

// Does nothing on an object without a ScreenFader.
void MiniADdIconBase::fade(bool toBlack, float speed) {
  if (auto* fader = gameObject().GetComponent<ScreenFader>()) toBlack ? fader->FadeToBlack(speed) : fader->FadeToClear(speed);
}

eng::Routine MiniADdIconBase::singlePicture() {
  // The file may have gone or changed since the cache pass, so it is fetched again if needed; if
  // that fails the object is hidden.
  if (!isCached(0)) {
    auto main = download(downloadUrl(0));
    co_await eng::WaitRequest(main);
    if (!cacheDownload(*main, 0)) {
      gameObject().SetActive(false);
      co_return;
    }
  }
  putPicture(0);
}

eng::Routine MiniADdIconBase::pictureCycle() {
  // Seconds on the real clock. With everything cached a round takes 4 + 1.5 + 2.5 + 1.5 + 2.5 = 12
  // seconds.
  const double shows[] = {4, 2.5, 2.5};
  for (;;) {
    for (int picture = 0; picture < 3; ++picture) {
      // The main picture needs no fade back, since the last one ends without fading to black.
      if (picture > 0) fade(false, 1.5f);
      if (!isCached(picture)) {
        auto request = download(downloadUrl(picture));
        co_await eng::WaitRequest(request);
        if (!cacheDownload(*request, picture)) {
          gameObject().SetActive(false);
          co_return;
        }
      }
      putPicture(picture);
      co_await eng::WaitRealtime(shows[picture]);
      if (picture < 2) {
        fade(true, 0.8f);
        co_await eng::WaitRealtime(1.5);
      }
    }
  }
}

void MiniADdIconBase::OnMiniaddicon() { eng::Application::OpenURL(shared().miniicon_url->get()); }
// Measured from the home position, so repeated calls do not add up: from x 10 it is always 6.
void MiniADdIconBase::setback() { transform().setPosition({currentpos.x - 4, currentpos.y, 0}); }
void MiniADdIconBase::setforth() { transform().setPosition({currentpos.x + 4, currentpos.y, 0}); }
void MiniADdIconBase::onmove() { startpos = {currentpos.x, currentpos.y, 0}; }
// Restores the depth too, which setback and setforth set to 0.
void MiniADdIconBase::setoriginalpos() { transform().setPosition(currentpos); }
