#pragma once
// Cross-promotion icons, one class per package slot (PackageA..E) with its
// own statics. An icon takes its package value (the promoted app's icon
// address), caches the main picture and two alternates in the
// persistent-data folder, shows one picture or cycles the three with fades,
// and opens the app's store page when tapped.
//
// Downloaded values are checked: a package name is used only when it matches
// [A-Za-z0-9._-]+ and is not "." or ".."; a cache file is written only after
// its bytes decode as a PNG of at most kMaxIconSide pixels a side, through a
// temporary file renamed into place; a cached file that does not decode
// counts as absent. A picture is decoded once: a later check of a cache file
// whose size and write time are those seen when it decoded reads nothing.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Statics.h"
#include "engine/math/Vector3.h"
#include "engine/render/Sprite.h"

namespace eng {
class Routine;
class HttpRequest;
}  // namespace eng

// A cache file as it was when it last decoded (ok false: not seen decoding).
struct CachedPicture {
  bool ok = false;
  uintmax_t size = 0;
  int64_t written = 0;
  bool operator==(const CachedPicture&) const = default;
};
using CachedPictures = std::array<CachedPicture, 3>;

// The statics one icon class shares across its icons.
struct MiniAdIconShared {
  eng::Static<std::string>* tempaddpackage;
  eng::Static<std::string>* url;
  eng::Static<std::string>* miniicon_url;
  eng::Static<bool>* checkurl;
  eng::Static<bool>* miconok;
  eng::Static<bool>* icon1ok;
  eng::Static<bool>* icon2ok;
  eng::Static<bool>* checkall;
  eng::Static<CachedPictures>* decoded;
};

class MiniADdIconBase : public eng::Component {
 public:
  // The publisher's folder of alternate pictures (deployment value).
  static inline eng::Static<std::string> iconFolder{std::string("http://127.0.0.1:8089/moreadicons/")};
  static constexpr double kTimeoutSeconds = 10;
  static constexpr size_t kMaxPictureBytes = 512 * 1024;
  static constexpr int kMaxIconSide = 512;

  std::string quadmesh;
  eng::Sprite tempaddsprite;
  bool dontshow = false;
  std::string tempurl;
  bool checkshowadd = false;
  eng::Vector3 startpos, currentpos;
  int checkcount = 0;

  void Start() override;
  void OnEnable() override;
  void Update() override;

  void OnMiniaddicon();
  void setback();
  void setforth();
  void onmove();
  void setoriginalpos();

  // Last path segment without its extension; text without "/" or "." is
  // returned unchanged, a last segment without "." is used whole.
  static std::string getFileName(const std::string& text);
  // getFileName of the value when it is a safe package name.
  static std::optional<std::string> packageName(const std::string& value);

 protected:
  virtual MiniAdIconShared shared() const = 0;
  virtual std::string packageGetter() const = 0;

 private:
  std::string cacheFile(int picture) const;  // 0 main, 1 and 2 alternates
  std::string downloadUrl(int picture) const;
  eng::Routine cacheRoutine();
  eng::Routine singlePicture();
  eng::Routine pictureCycle();
  // The cache file decodes (decoded at most once while it is unchanged).
  bool isCached(int picture) const;
  // Writes a downloaded picture through a temporary file; nothing is written
  // unless the request succeeded and its bytes decode.
  bool cacheDownload(const eng::HttpRequest& request, int picture) const;
  bool putPicture(int picture);
  void fade(bool toBlack, float speed);
};

#define MINI_AD_ICON_CLASS(Name, Getter)                                                                 \
  class Name : public MiniADdIconBase {                                                                  \
    ENG_COMPONENT(Name)                                                                                  \
   public:                                                                                               \
    static inline eng::Static<std::string> tempaddpackage, url, miniicon_url;                            \
    static inline eng::Static<bool> checkurl{false}, miconok{false}, icon1ok{false}, icon2ok{false},     \
        checkall{false};                                                                                 \
    static inline eng::Static<CachedPictures> decodedPictures;                                           \
                                                                                                         \
   protected:                                                                                            \
    MiniAdIconShared shared() const override {                                                           \
      return {&tempaddpackage, &url,     &miniicon_url, &checkurl,       &miconok,                        \
              &icon1ok,        &icon2ok, &checkall,     &decodedPictures};                                \
    }                                                                                                    \
    std::string packageGetter() const override;                                                          \
  };

MINI_AD_ICON_CLASS(MiniADdIcon_script, getaddsurlpackage)
MINI_AD_ICON_CLASS(MiniADdIcon2_script, getaddsurlpackage2)
MINI_AD_ICON_CLASS(MiniADdIcon3_script, getaddsurlpackage3)
MINI_AD_ICON_CLASS(MiniADdIcon4_script, getaddsurlpackage4)
MINI_AD_ICON_CLASS(MiniADdIcon5_script, getaddsurlpackage5)

#undef MINI_AD_ICON_CLASS
