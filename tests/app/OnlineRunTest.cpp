// An online run against a loopback configuration server that answers after
// half a second: frames are paced while the fetch runs, so the reply is read
// at about the game time it arrived. Offline runs are not paced.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "ads/AdConfigSample.h"
#include "ads/AdIDs.h"
#include "ads/StringCipher.h"
#include "app/Runner.h"
#include "engine/net/LoopbackServer.h"

namespace {

const std::string kApp = "com.robothero.citymissions";

class OnlineRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() / ("runner_online_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::ofstream(dir / (kApp + ".txt")) << ads_test::Document({{"StartApp", "FROM-RESOURCE"}});
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  void writeLocal(const std::string& xmlUrl) {
    std::ofstream(dir / (kApp + ".xml")) << EncryptStringSample::StringCipher::Encrypt(
        ads_test::Document({{"xmlURL", xmlUrl}}), ZibAdSdk::AdIDs::Cipher_Passwords.get());
  }
  app::RunResult run(const std::string& script, bool online) {
    app::RunnerOptions o;
    o.scriptText = script;
    o.dataDir = dir.string();
    o.online = online;
    o.memoryPrefs = true;
    o.printTrace = false;
    o.keepTrace = true;
    std::ostringstream out, err;
    return app::RunGame(o, out, err);
  }
  // The game time of the first trace line holding `fragment`, or -1.
  static double timeOf(const app::RunResult& r, const std::string& fragment) {
    for (const auto& l : r.traceLines)
      if (l.find(fragment) != std::string::npos) return std::stod(l.substr(l.find(" t ") + 3));
    return -1;
  }

  std::filesystem::path dir;
  net_test::LoopbackServer<> server;
};

TEST_F(OnlineRunTest, AReplyAfterHalfASecondIsReadAtThatGameTime) {
  server.routes().Get("/config.xml", [](const httplib::Request&, httplib::Response& res) {
    std::this_thread::sleep_for(std::chrono::milliseconds(500));  // the server side is slow
    res.set_content(ads_test::Document({{"StartApp", "FROM-SERVER"}}), "text/xml");
  });
  server.Start();
  writeLocal(server.Url("http", "/config.xml"));
  const auto start = std::chrono::steady_clock::now();
  app::RunResult r = run("wait 1.5\nquit\n", true);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_EQ(r.exitCode, 0);
  // The server's StartApp, as the game stores it.
  const double readAt = timeOf(r, "StartAppID = FOR-MESVRRE");
  EXPECT_GE(readAt, 0.5);
  EXPECT_LE(readAt, 1.0);
  EXPECT_GT(r.pacedFrames, 25u);
  EXPECT_GE(seconds, 0.5);
}

TEST_F(OnlineRunTest, OfflineRunsAreNotPaced) {
  writeLocal("http://127.0.0.1:1/config.xml");
  const auto start = std::chrono::steady_clock::now();
  app::RunResult r = run("wait 120\nquit\n", false);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.pacedFrames, 0u);
  EXPECT_LT(seconds, 30.0);
}

}  // namespace
