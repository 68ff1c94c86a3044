// Cross-promotion icons: package names and store links, the cache steps
// against a loopback icon server, the drawing components and the picture
// cycle.
#include "ads/MiniADdIcon_script.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>

#include "ads/CorvaneAds.h"
#include "ads/ScreenFader.h"
#include "engine/core/Program.h"
#include "engine/core/World.h"
#include "engine/image/PngImage.h"
#include "engine/image/SamplePng.h"
#include "engine/net/HttpSystem.h"
#include "engine/net/LoopbackServer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"

using ZibAdSdk::CorvaneAds;
namespace fs = std::filesystem;

namespace {

const std::string kPng = image_test::TinyPng(10, 20, 30);
// Served with the content type image/png, so a download of it can be turned down only by looking
// at the bytes.
const std::string kGarbage = "not a picture";

TEST(MiniAdIconNames, FileNameAndSafePackageName) {
  // With both a "/" and a "." in the value, the name runs from the last "/" to the last "." after
  // it, or to the end if none follows. Otherwise the value is returned whole. So "..png" as last
  // segment gives "." and "...png" gives "..". The package is nullopt where the name could not
  // serve as a file name and store id, such as an empty one, one of dots alone or one with a
  // blank.
  const struct {
    std::string value, fileName;
    std::optional<std::string> package;
  } cases[] = {
      {"http://h/icons/abc.png", "abc", "abc"},
      {"http://h/icons/com.example.app.png", "com.example.app", "com.example.app"},
      {"abc", "abc", "abc"},  // no "/": used whole
      {"abc.png", "abc.png", "abc.png"},
      {"http://h.com/icons/abc", "abc", "abc"},  // last segment without "."
      {"http://h/icons/", "http://h/icons/", std::nullopt},  // no ".": unchanged
      {"http://h.com/icons/", "", std::nullopt},
      {"http://h/icons/..png", ".", std::nullopt},
      {"http://h/icons/...png", "..", std::nullopt},
      {"http://h/icons/a%2F..png", "a%2F.", std::nullopt},
      {"http://h/icons/a b.png", "a b", std::nullopt},
      {"", "", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MiniADdIconBase::getFileName(c.value), c.fileName) << c.value;
    EXPECT_EQ(MiniADdIconBase::packageName(c.value), c.package) << c.value;
  }
}

// Png comes first on purpose of the lookup in the handlers: a path without an entry in `bodies`
// yields the zero value, so before the first serve() the server answers with the picture.
enum class Body { Png, Garbage, Missing };

// Runs the icon scripts against a real HTTP server on the loopback interface and a cache folder on
// disk. The handlers run outside the test's thread, so `bodies`, `requests` and `png` are touched
// under `mutex` once the server is up.
class MiniAdIconTest : public ::testing::Test {
 protected:
  // Index 0 is the main picture, whose address comes from the package slot. Indexes 1 and 2 are
  // the alternates, fetched from iconFolder. kPaths and kFiles must stay in the same order, since
  // one index is used for both.
  static constexpr const char* kPaths[3] = {"/icons/abc.png", "/moreadicons/abc.1.png", "/moreadicons/abc.2.png"};
  static constexpr const char* kFiles[3] = {"abc.png", "abc.1.png", "abc.2.png"};

  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("icons_" + std::to_string(::getpid()) + "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    // Each handler captures its own copy of `path`, because the loop variable is gone by the time
    // a request arrives.
    for (const char* path : kPaths)
      server.routes().Get(path, [this, path](const httplib::Request&, httplib::Response& res) {
        std::lock_guard lock(mutex);
        ++requests[path];
        switch (bodies[path]) {
          case Body::Png: res.set_content(png, "image/png"); break;
          case Body::Garbage: res.set_content(kGarbage, "image/png"); break;
          case Body::Missing: res.status = 404; break;
        }
      });
    server.Start();
  }
  void TearDown() override { fs::remove_all(dir); }

  // A fresh run: statics reset, a new world with the package in slot 0.
  std::unique_ptr<eng::World> newRun(const std::string& package) {
    // The reset has to come first. Done later, it would wipe the package slot and the icon folder
    // set below. The world of an earlier run should be gone before this call, which is why callers
    // keep it in a loop body or block.
    eng::ResetProgram();
    auto w = std::make_unique<eng::World>();
    w->platform().settings.persistentDataPath = dir.string();
    w->platform().settings.isAndroid = true;
    CorvaneAds::arrpackages.ref()[0] = package;
    MiniADdIconBase::iconFolder = server.Url("http", "/moreadicons/");
    return w;
  }
  void serve(Body main, Body first, Body second) {
    std::lock_guard lock(mutex);
    bodies = {{kPaths[0], main}, {kPaths[1], first}, {kPaths[2], second}};
    // Counts start again at zero, so each case sees just its own requests.
    requests.clear();
  }
  int requestsOf(int picture) {
    std::lock_guard lock(mutex);
    // A path that was not requested gets a fresh entry here and reads as 0.
    return requests[kPaths[picture]];
  }
  std::string file(int picture) const { return (dir / kFiles[picture]).string(); }
  // The stream is a temporary and closes at the end of the statement, so the bytes are on disk
  // before the next frame runs. An existing file is replaced.
  void cache(int picture, const std::string& bytes) const { std::ofstream(file(picture), std::ios::binary) << bytes; }

  // An icon drawn through a UI image, with a fader.
  template <class Icon = MiniADdIcon_script>
  static eng::GameObject& makeIcon(eng::World& w) {
    eng::GameObject& o = w.CreateObject("icon");
    o.AddComponent<eng::Image>();
    o.AddComponent<ScreenFader>();
    o.AddComponent<Icon>();
    return o;
  }
  // Frames of 0.1 s until `done`; waits on the icon sockets (bounded) between frames.
  template <class Pred>
  static void runUntil(eng::World& w, Pred done, int maxFrames = 200) {
    // Both limits end the loop silently, so a caller must check the outcome itself. 200 frames are
    // 20 s of game time but may pass in a moment of real time, hence the second limit in real
    // seconds.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    for (int i = 0; i < maxFrames && !done() && std::chrono::steady_clock::now() < deadline; ++i) {
      w.RunFrame(0.1f);
      // The HTTP system may not exist yet, for example while the package is still unread. Waiting
      // on open transfers keeps the frames from running out before the server has answered.
      if (auto* http = w.FindSystem<eng::HttpSystem>(); http && http->client().active()) http->client().Wait(20);
    }
  }
  std::string packageUrl() const { return server.Url("http", kPaths[0]); }

  fs::path dir;
  std::mutex mutex;
  std::map<std::string, Body> bodies;
  std::map<std::string, int> requests;
  std::string png = kPng;  // what Body::Png serves
  net_test::LoopbackServer<> server;
};

TEST_F(MiniAdIconTest, CacheStepsDownloadWhatIsMissingAndShowWhatIsComplete) {
  const std::string none;
  // `serve` says what the server offers, `cachedBefore` what is on disk at the start, with nullopt
  // for no file. `cachedAfter` covers both the ok flag and the bytes of the file. The icon is
  // shown with three good pictures or with the main one alone, but not with the main one and a
  // single downloaded alternate. A first alternate that answers 404 is requested twice. An
  // alternate found on disk that does not decode still lets the icon show.
  const struct {
    const char* name;
    Body serve[3];
    std::optional<std::string> cachedBefore[3];
    bool cachedAfter[3];
    int requests[3];
    bool shown;
  } cases[] = {
      {"all downloaded", {Body::Png, Body::Png, Body::Png}, {}, {true, true, true}, {1, 1, 1}, true},
      {"all cached", {Body::Missing, Body::Missing, Body::Missing}, {kPng, kPng, kPng}, {true, true, true}, {0, 0, 0}, true},
      {"main cached, alternates downloaded", {Body::Missing, Body::Png, Body::Png}, {kPng}, {true, true, true}, {0, 1, 1}, true},
      {"main undecodable", {Body::Garbage, Body::Png, Body::Png}, {}, {false, true, true}, {1, 1, 1}, false},
      {"first alternate missing", {Body::Png, Body::Missing, Body::Png}, {}, {true, false, true}, {1, 2, 1}, false},
      {"second alternate missing", {Body::Png, Body::Png, Body::Missing}, {}, {true, true, false}, {1, 1, 1}, false},
      {"alternates missing: single picture", {Body::Png, Body::Missing, Body::Missing}, {}, {true, false, false}, {1, 2, 1}, true},
      {"cached main does not decode", {Body::Png, Body::Png, Body::Png}, {kGarbage}, {true, true, true}, {1, 1, 1}, true},
      {"cached alternate does not decode", {Body::Missing, Body::Garbage, Body::Png}, {kPng, kGarbage, kPng}, {true, false, true}, {0, 1, 0}, true},
  };
  for (const auto& c : cases) {
    // The cases share one folder, so leftovers of the previous case go before its own files are
    // written.
    for (const char* f : kFiles) fs::remove(dir / f);
    for (int p = 0; p < 3; ++p)
      if (c.cachedBefore[p]) cache(p, *c.cachedBefore[p]);
    serve(c.serve[0], c.serve[1], c.serve[2]);
    auto w = newRun(packageUrl());
    eng::GameObject& icon = makeIcon(*w);
    // checkall alone is not enough: a transfer may still be open then, and the request counts and
    // files would be read too early.
    runUntil(*w, [&] {
      auto* http = w->FindSystem<eng::HttpSystem>();
      return MiniADdIcon_script::checkall.get() && !(http && http->client().active());
    });
    // Gives the icon time to act on the finished steps before its image is examined.
    w->RunFrames(2, 0.1f);

    const bool flags[3] = {MiniADdIcon_script::miconok, MiniADdIcon_script::icon1ok, MiniADdIcon_script::icon2ok};
    for (int p = 0; p < 3; ++p) {
      EXPECT_EQ(flags[p], c.cachedAfter[p]) << c.name << " picture " << p;
      EXPECT_EQ(requestsOf(p), c.requests[p]) << c.name << " picture " << p;
      if (c.cachedAfter[p]) {
        std::ifstream in(file(p), std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), kPng) << c.name << " picture " << p;
      }
    }
    // A main picture that was refused must leave no file, or the next run would find it in the
    // cache.
    if (!c.cachedBefore[0] && !c.cachedAfter[0]) {
      EXPECT_FALSE(fs::exists(file(0))) << c.name;
    }
    auto* image = icon.GetComponent<eng::Image>();
    EXPECT_EQ(image->enabled(), c.shown) << c.name;
    // A sprite carries the path of its cache file as name, which tells the three pictures apart.
    EXPECT_EQ(image->sprite.name, c.shown ? file(0) : none) << c.name;
    // An icon without pictures has just its image disabled. The object stays active, unlike in the
    // cycle test below, where a picture is lost later.
    EXPECT_TRUE(icon.activeSelf()) << c.name;
    for (const auto& entry : fs::directory_iterator(dir))
      EXPECT_NE(entry.path().extension(), ".tmp") << c.name << ": " << entry.path();
  }
}

TEST_F(MiniAdIconTest, AllCachedStartsTheCycleInTheFrameAfterThePackageIsKnown) {
  for (int p = 0; p < 3; ++p) cache(p, kPng);
  auto w = newRun("http://127.0.0.1:1/icons/abc.png");  // nothing listens there
  eng::GameObject& icon = makeIcon(*w);
  w->RunFrame(0.1f);  // the package is read
  EXPECT_TRUE(icon.GetComponent<eng::Image>()->sprite.empty());
  w->RunFrame(0.1f);
  EXPECT_EQ(icon.GetComponent<eng::Image>()->sprite.name, file(0));
  EXPECT_EQ(MiniADdIcon_script::miniicon_url.get(), "market://details?id=abc");
  EXPECT_EQ(MiniADdIcon_script::url.get(), "http://127.0.0.1:1/icons/abc.png");
  // A click opens the store link built from the package name, not the address of the picture.
  icon.GetComponent<MiniADdIcon_script>()->OnMiniaddicon();
  EXPECT_EQ(w->platform().os.openedUrls(), std::vector<std::string>{"market://details?id=abc"});
}

TEST_F(MiniAdIconTest, PictureCycleShowsAndFadesOnARealTimeSchedule) {
  for (int p = 0; p < 3; ++p) cache(p, kPng);
  auto w = newRun("http://127.0.0.1:1/icons/abc.png");
  eng::GameObject& icon = makeIcon(*w);
  auto* image = icon.GetComponent<eng::Image>();
  auto* fader = icon.GetComponent<ScreenFader>();
  w->RunFrames(2, 0.1f);
  ASSERT_EQ(image->sprite.name, file(0));
  eng::Time::setTimeScale(0);  // real-time waits go on while paused

  // What changes, and after how many quarters of a second.
  std::vector<std::string> changes;
  std::string sprite = image->sprite.name;
  bool toBlack = fader->DoFade;
  // 52 quarters are 13 s, one more than a full cycle, so the return to the main picture is seen
  // and the next fade out, due at quarter 64, is not.
  for (int quarter = 1; quarter <= 52; ++quarter) {
    w->RunFrame(0.25f);
    // The fade is compared before the sprite, so when both change in one frame the fade is listed
    // first, as at quarter 22.
    if (fader->DoFade != toBlack) {
      toBlack = fader->DoFade;
      // to_string gives six decimals, so 0.8 arrives as "0.800000" and is cut to three characters.
      changes.push_back(std::to_string(quarter) + (toBlack ? " out " : " in ") + std::to_string(fader->fadeSpeed).substr(0, 3));
    }
    if (image->sprite.name != sprite) {
      sprite = image->sprite.name;
      changes.push_back(std::to_string(quarter) + " " + fs::path(sprite).filename().string());
    }
  }
  // The main picture fades out after 4 s and gives way at 5.5 s. The first alternate fades out at
  // 8 s and gives way at 9.5 s. The second one is replaced at 12 s without fading out, which
  // closes a cycle of 48 quarters.
  const std::vector<std::string> expected = {"16 out 0.8", "22 in 1.5",  "22 abc.1.png", "32 out 0.8",
                                             "38 in 1.5",  "38 abc.2.png", "48 abc.png"};
  EXPECT_EQ(changes, expected);
}

TEST_F(MiniAdIconTest, CycleHidesTheIconWhenAPictureIsNeitherCachedNorDownloadable) {
  for (int p = 0; p < 3; ++p) cache(p, kPng);
  // Set before the run, so when the deleted file is missed its one request gets a 404.
  serve(Body::Missing, Body::Missing, Body::Missing);
  auto w = newRun(packageUrl());
  eng::GameObject& icon = makeIcon(*w);
  w->RunFrames(2, 0.25f);
  // Removed while the main picture is showing. The cycle notices the loss only when this alternate
  // is due, so the 80 frames, 8 s in all, leave enough room.
  fs::remove(file(1));
  runUntil(*w, [&] { return !icon.activeSelf(); }, 80);  // the first alternate is due after 5.5 s
  EXPECT_FALSE(icon.activeSelf());
  EXPECT_EQ(requestsOf(1), 1);
}

TEST_F(MiniAdIconTest, IconsAreAtMost512PixelsASide) {
  // Each side is tested at the limit and one above it, with the other side at 1, so that neither
  // check can stand in for the other.
  const struct {
    uint32_t width, height;
    bool accepted;
  } cases[] = {{512, 1, true}, {1, 512, true}, {513, 1, false}, {1, 513, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
    const std::string picture = image_test::TinyPng(1, 2, 3, c.width, c.height);
    // Cached before the run.
    for (int p = 0; p < 3; ++p) cache(p, picture);
    {
      // The inner block ends this world before newRun resets the statics for the download half.
      auto w = newRun("http://127.0.0.1:1/icons/abc.png");  // nothing to download from
      eng::GameObject& icon = makeIcon(*w);
      runUntil(*w, [] { return MiniADdIcon_script::checkall.get(); });
      w->RunFrames(2, 0.1f);
      EXPECT_EQ(MiniADdIcon_script::miconok.get(), c.accepted);
      EXPECT_EQ(icon.GetComponent<eng::Image>()->sprite.name, c.accepted ? file(0) : "");
    }
    // Downloaded: a picture too large is never written.
    for (const char* f : kFiles) fs::remove(dir / f);
    {
      // A handler reads `png` under the same mutex.
      std::lock_guard lock(mutex);
      png = picture;
    }
    serve(Body::Png, Body::Png, Body::Png);
    auto w = newRun(packageUrl());
    makeIcon(*w);
    runUntil(*w, [&] {
      auto* http = w->FindSystem<eng::HttpSystem>();
      return MiniADdIcon_script::checkall.get() && !(http && http->client().active());
    });
    EXPECT_EQ(MiniADdIcon_script::miconok.get(), c.accepted);
    EXPECT_EQ(fs::exists(file(0)), c.accepted);
    // A refused picture is not requested a second time.
    EXPECT_EQ(requestsOf(0), 1);
  }
}

TEST_F(MiniAdIconTest, EachPictureIsDecodedOnceWhileItsFileStaysTheSame) {
  for (int p = 0; p < 3; ++p) cache(p, kPng);
  auto w = newRun("http://127.0.0.1:1/icons/abc.png");
  const size_t before = eng::PngDecodeCount();
  eng::GameObject& icon = makeIcon(*w);
  // 120 frames: the first two bring up the main picture, and the other 118 are two cycles of 48
  // and 22 more, the frame in which the first alternate appears.
  w->RunFor(30.0, 0.25f);  // two and a half cycles of the three pictures
  EXPECT_EQ(icon.GetComponent<eng::Image>()->sprite.name, file(1)) << "the cycle went on";
  EXPECT_EQ(eng::PngDecodeCount() - before, 3u);
  cache(1, image_test::TinyPng(9, 9, 9, 3, 3));  // a new file is decoded again
  // 48 frames are one more cycle, which ends just as the first alternate comes up again. Its new
  // file costs one decode, and the two unchanged pictures cost none.
  w->RunFor(12.0, 0.25f);
  EXPECT_EQ(eng::PngDecodeCount() - before, 4u);
}

TEST_F(MiniAdIconTest, DrawingComponents) {
  // The three objects carry the same script class and so share its statics and cache files. They
  // differ in what they can draw with: a mesh, a sprite renderer or nothing.
  for (int p = 0; p < 3; ++p) cache(p, kPng);
  auto w = newRun("http://127.0.0.1:1/icons/abc.png");
  eng::GameObject& mesh = w->CreateObject("mesh");
  mesh.AddComponent<eng::MeshFilter>();
  mesh.AddComponent<eng::MeshRenderer>();
  mesh.AddComponent<MiniADdIcon_script>()->quadmesh = "Quad";
  eng::GameObject& sprite = w->CreateObject("sprite");
  sprite.AddComponent<eng::SpriteRenderer>();
  auto* spriteIcon = sprite.AddComponent<MiniADdIcon_script>();
  eng::GameObject& bare = w->CreateObject("bare");
  auto* bareIcon = bare.AddComponent<MiniADdIcon_script>();
  w->RunFrame(0.1f);
  EXPECT_FALSE(sprite.GetComponent<eng::SpriteRenderer>()->enabled());  // nothing drawn before a picture
  w->RunFrames(2, 0.1f);
  EXPECT_EQ(mesh.GetComponent<eng::MeshFilter>()->mesh, "Quad");
  EXPECT_EQ(mesh.GetComponent<eng::MeshRenderer>()->material.name, "Sprites/Default");
  EXPECT_TRUE(sprite.GetComponent<eng::SpriteRenderer>()->enabled());
  EXPECT_EQ(sprite.GetComponent<eng::SpriteRenderer>()->sprite.name, file(0));
  EXPECT_EQ(spriteIcon->tempaddsprite.name, file(0));
  // Without a component to draw with, the icon does not even take a picture.
  EXPECT_FALSE(bareIcon->checkshowadd);
  EXPECT_TRUE(bareIcon->tempaddsprite.empty());
}

TEST_F(MiniAdIconTest, UnsafePackageNameIsNeverUsed) {
  serve(Body::Png, Body::Png, Body::Png);
  auto w = newRun(server.Url("http", "/icons/..png"));
  makeIcon(*w);
  w->RunFrames(5, 0.1f);
  // The slot counts as read, but its name "." is refused, so no link is made, the cache steps do
  // not finish and nothing reaches the disk.
  EXPECT_TRUE(MiniADdIcon_script::checkurl.get());
  EXPECT_EQ(MiniADdIcon_script::miniicon_url.get(), "");
  EXPECT_FALSE(MiniADdIcon_script::checkall.get());
  EXPECT_EQ(requestsOf(0), 0);
  EXPECT_TRUE(fs::is_empty(dir));
}

TEST_F(MiniAdIconTest, OffAndroidPicturesComeOnlyFromTheCache) {
  serve(Body::Png, Body::Png, Body::Png);
  auto w = newRun(packageUrl());
  // newRun switches Android on, so this has to follow it and come before the first frame.
  w->platform().settings.isAndroid = false;
  eng::GameObject& icon = makeIcon(*w);
  w->RunFrames(5, 0.1f);
  EXPECT_EQ(MiniADdIcon_script::url.get(), "");
  EXPECT_EQ(MiniADdIcon_script::miniicon_url.get(), "");
  // The steps still run to their end. With an empty cache and no downloads there is just nothing
  // to show.
  EXPECT_TRUE(MiniADdIcon_script::checkall.get());
  EXPECT_EQ(requestsOf(0) + requestsOf(1) + requestsOf(2), 0);
  EXPECT_FALSE(icon.GetComponent<eng::Image>()->enabled());
}

TEST_F(MiniAdIconTest, NoPackageKeepsAskingAndShowsNothing) {
  auto w = newRun("");
  eng::GameObject& icon = makeIcon(*w);
  w->RunFrames(3, 0.1f);
  // An empty slot leaves checkurl false, so the script looks again in later frames and picks up
  // the address stored below.
  EXPECT_FALSE(MiniADdIcon_script::checkurl.get());
  CorvaneAds::arrpackages.ref()[0] = "http://127.0.0.1:1/icons/abc.png";
  w->RunFrames(2, 0.1f);
  EXPECT_TRUE(MiniADdIcon_script::checkurl.get());
  EXPECT_EQ(MiniADdIcon_script::tempaddpackage.get(), "http://127.0.0.1:1/icons/abc.png");
  EXPECT_FALSE(icon.GetComponent<eng::Image>()->enabled());
}

TEST_F(MiniAdIconTest, EachClassReadsItsOwnSlotIntoItsOwnStatics) {
  // The slots are filled after newRun, whose reset would clear them.
  auto w = newRun("");
  const char* names[5] = {"a.one", "b.two", "c.three", "d.four", "e.five"};
  for (int slot = 0; slot < 5; ++slot)
    CorvaneAds::arrpackages.ref()[static_cast<size_t>(slot)] = std::string("no-host/") + names[slot] + ".png";
  makeIcon<MiniADdIcon_script>(*w);
  makeIcon<MiniADdIcon2_script>(*w);
  makeIcon<MiniADdIcon3_script>(*w);
  makeIcon<MiniADdIcon4_script>(*w);
  makeIcon<MiniADdIcon5_script>(*w);
  w->RunFrames(2, 0.1f);
  // Copies the five statics into one array so they can be compared by slot. Statics shared between
  // the classes would show the same link more than once.
  const std::string links[5] = {MiniADdIcon_script::miniicon_url, MiniADdIcon2_script::miniicon_url,
                                MiniADdIcon3_script::miniicon_url, MiniADdIcon4_script::miniicon_url,
                                MiniADdIcon5_script::miniicon_url};
  for (int slot = 0; slot < 5; ++slot) EXPECT_EQ(links[slot], std::string("market://details?id=") + names[slot]);
}

}  // namespace
