/*
 * Drives HttpClient against loopback servers and temporary files, and checks the outcome left in
 * each request handle. Network transfers advance when the client is polled, so those tests pass
 * their handles to RunUntilDone before reading results. Local files and refused schemes are
 * already done when Get returns, which their tests check without polling. Failures are expected to
 * show as ok() being false with a text in error(), not as exceptions.
 */
#include "engine/net/HttpClient.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <vector>

#include "LoopbackServer.h"

namespace {

using eng::HttpClient;
using eng::HttpOptions;
using eng::HttpRequest;
using namespace std::chrono_literals;

// Polls until every request is done, waiting on the client's own sockets
// between polls; gives up after a bound.
bool RunUntilDone(HttpClient& client, const std::vector<HttpRequest::Ptr>& requests) {
  // An empty list counts as done at once, since all_of is true for no elements.
  const auto allDone = [&] {
    return std::all_of(requests.begin(), requests.end(), [](const auto& r) { return r->done(); });
  };
  // The steady clock is unaffected by changes to the system time, and the bound turns a stuck
  // transfer into a failed assertion instead of a hung test run.
  const auto deadline = std::chrono::steady_clock::now() + 10s;
  while (!allDone() && std::chrono::steady_clock::now() < deadline) {
    client.Poll();
    client.Wait(20);
  }
  // Asked again after the loop, so requests that finished in the last round count even if the
  // deadline passed meanwhile.
  return allDone();
}

class HttpClientTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& routes = server.routes();
    routes.Get("/hello", [](const auto&, auto& res) { res.set_content("hello world", "text/plain"); });
    routes.Get("/missing", [](const auto&, auto& res) {
      res.status = 404;
      res.set_content("no such page", "text/plain");
    });
    routes.Get("/moved", [](const auto&, auto& res) { res.set_redirect("/hello"); });
    routes.Get("/to-file", [](const auto&, auto& res) { res.set_redirect("file:///etc/hostname"); });
    // set_content announces the body length in a header, so the client can know the size before
    // any of the body arrives.
    routes.Get("/big", [](const auto&, auto& res) {
      res.set_content(std::string(4096, 'x'), "text/plain");
    });
    routes.Get("/big-chunked", [](const auto&, auto& res) {
      res.set_chunked_content_provider("text/plain", [](size_t offset, httplib::DataSink& sink) {
        // The provider is called with the bytes sent so far: eight chunks of 512 make 4096, and
        // the next call ends the reply.
        if (offset >= 4096) {
          sink.done();
          return true;
        }
        const std::string chunk(512, 'y');
        return sink.write(chunk.data(), chunk.size());
      });
    });
    // Answers only when the test ends (or after a second), long after the
    // client's timeout.
    routes.Get("/slow", [this](const auto&, auto& res) {
      std::unique_lock lock(slowMutex);
      // Waiting gives up the mutex, so TearDown can take it. The predicate covers a release that
      // came before the wait began as well as spurious wakeups.
      slowReleased.wait_for(lock, 1s, [this] { return released; });
      res.set_content("late", "text/plain");
    });
    server.Start();
  }

  void TearDown() override {
    {
      // Setting the flag under the mutex means a handler cannot test it, miss the notification and
      // then sleep out its full second.
      std::lock_guard lock(slowMutex);
      released = true;
    }
    slowReleased.notify_all();
  }

  std::string Url(const std::string& path) const { return server.Url("http", path); }

  net_test::LoopbackServer<> server;
  std::mutex slowMutex;
  std::condition_variable slowReleased;
  bool released = false;
};

TEST_F(HttpClientTest, FetchesSeveralUrlsAtOnce) {
  struct Case {
    std::string path;
    bool ok;
    long status;
    std::string body;
  };
  // Order matters: requests are matched to cases by index, and the check for 404 after the loop
  // relies on /missing being second.
  const Case cases[] = {
      {"/hello", true, 200, "hello world"},
      {"/missing", false, 404, "no such page"},
      {"/moved", true, 200, "hello world"},  // redirect followed
  };
  HttpClient client;
  std::vector<HttpRequest::Ptr> requests;
  // All of them are started before the first poll, so one client has to carry them side by side.
  for (const Case& c : cases) requests.push_back(client.Get(Url(c.path), {}));
  EXPECT_FALSE(requests[0]->done());  // nothing happens before a poll
  ASSERT_TRUE(RunUntilDone(client, requests));
  EXPECT_EQ(client.active(), 0u);
  for (size_t i = 0; i < requests.size(); ++i) {
    const HttpRequest& r = *requests[i];
    SCOPED_TRACE(cases[i].path);
    // A redirected request keeps the address it was asked for, while its status and body come from
    // the page it ended on.
    EXPECT_EQ(r.url(), Url(cases[i].path));
    // A 404 is a failure even though the transfer itself completed, and its status and body stay
    // readable.
    EXPECT_EQ(r.ok(), cases[i].ok);
    EXPECT_EQ(r.status(), cases[i].status);
    EXPECT_EQ(r.body(), cases[i].body);
    EXPECT_EQ(r.error().empty(), cases[i].ok) << r.error();
  }
  EXPECT_NE(requests[1]->error().find("404"), std::string::npos) << requests[1]->error();
}

TEST_F(HttpClientTest, TimesOut) {
  HttpClient client;
  // The handler holds its reply for up to 1 s, so the 0.3 s limit runs out first.
  const auto request = client.Get(Url("/slow"), HttpOptions{.timeoutSeconds = 0.3});
  ASSERT_TRUE(RunUntilDone(client, {request}));
  EXPECT_FALSE(request->ok());
  EXPECT_NE(request->error().find("timed out"), std::string::npos) << request->error();
}

TEST_F(HttpClientTest, AbortsRepliesOverTheCap) {
  // With a length header libcurl stops early; a chunked reply hits the cap while streaming.
  HttpClient client;
  const HttpOptions options{.maxBytes = 1000};
  const std::vector<HttpRequest::Ptr> requests = {client.Get(Url("/big"), options),
                                                  client.Get(Url("/big-chunked"), options)};
  ASSERT_TRUE(RunUntilDone(client, requests));
  for (const auto& r : requests) {
    EXPECT_FALSE(r->ok()) << r->url();
    EXPECT_NE(r->error().find("larger than 1000 bytes"), std::string::npos) << r->error();
    // Part of the body may have been kept before the abort, but not beyond the cap.
    EXPECT_LE(r->body().size(), 1000u);
  }
  // The same replies fit under the default cap.
  const auto fits = client.Get(Url("/big-chunked"), {});
  ASSERT_TRUE(RunUntilDone(client, {fits}));
  EXPECT_TRUE(fits->ok()) << fits->error();
  EXPECT_EQ(fits->body(), std::string(4096, 'y'));
}

TEST_F(HttpClientTest, RefusesRedirectToAnotherScheme) {
  HttpClient client;
  // The server answers with a redirect to a file URL. Following it would let a remote reply pick a
  // local file to read.
  const auto request = client.Get(Url("/to-file"), {});
  ASSERT_TRUE(RunUntilDone(client, {request}));
  EXPECT_FALSE(request->ok());
  EXPECT_FALSE(request->error().empty());
}

TEST_F(HttpClientTest, DestructorCancelsRunningTransfers) {
  // Declared outside the block so that the handle outlives the client and can be inspected after
  // its destruction.
  HttpRequest::Ptr request;
  {
    HttpClient client;
    request = client.Get(Url("/slow"), {});
    // One poll gets the transfer going, and the held-back reply keeps it unfinished for the checks
    // below.
    client.Poll();
    EXPECT_FALSE(request->done());
    EXPECT_EQ(client.active(), 1u);
  }
  EXPECT_TRUE(request->done());
  EXPECT_FALSE(request->ok());
  EXPECT_EQ(request->error(), "cancelled");
}

TEST(HttpClient, ReportsRefusedConnection) {
  // A bound socket that never listens: the port stays ours and refuses connections.
  const int sock = ::socket(AF_INET, SOCK_STREAM, 0);
  ASSERT_GE(sock, 0);
  // Zero initialization leaves the port at 0, which asks the system to pick a free one.
  // getsockname then reads back the port chosen.
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof addr;
  ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  ASSERT_EQ(::getsockname(sock, reinterpret_cast<sockaddr*>(&addr), &length), 0);
  const std::string url = "http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port)) + "/";

  HttpClient client;
  const auto request = client.Get(url, {});
  // The result is kept and asserted after the close, because a failing ASSERT returns at once and
  // would leak the socket.
  const bool finished = RunUntilDone(client, {request});
  ::close(sock);
  ASSERT_TRUE(finished);
  EXPECT_FALSE(request->ok());
  // No HTTP reply was received, so there is no status code to report.
  EXPECT_EQ(request->status(), 0);
  EXPECT_FALSE(request->error().empty());
}

TEST(HttpClient, RejectsOtherSchemesAtOnce) {
  const char* urls[] = {"", "ftp://127.0.0.1/file", "gopher://127.0.0.1/", "dict://127.0.0.1/",
                        "file://otherhost/etc/hostname"};
  HttpClient client;
  for (const char* url : urls) {
    const auto request = client.Get(url, {});
    // The refusal happens inside Get, with no poll in between.
    EXPECT_TRUE(request->done()) << url;
    EXPECT_FALSE(request->ok()) << url;
    EXPECT_FALSE(request->error().empty()) << url;
  }
  EXPECT_NE(client.Get("ftp://127.0.0.1/file", {})->error().find("ftp"), std::string::npos);
  EXPECT_EQ(client.active(), 0u);
}

// A self-signed certificate for 127.0.0.1 that nobody trusts.
struct SelfSigned {
  SelfSigned() {
    key = EVP_EC_gen("P-256");
    cert = X509_new();
    // The version field counts from zero, so 2 means X.509 v3, the version that allows extensions.
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    // Valid from a minute ago until an hour from now, so a small clock difference does not make it
    // invalid.
    X509_gmtime_adj(X509_getm_notBefore(cert), -60);
    X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
    X509_set_pubkey(cert, key);
    // This pointer belongs to the certificate and must not be freed. Using the same name as the
    // issuer is what makes the certificate self-issued.
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    X509_set_issuer_name(cert, name);
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
    // Clients match an IP address in the URL against an IP entry in this extension, so without it
    // the host check could fail even for a client that trusts the certificate.
    X509_EXTENSION* san = X509V3_EXT_conf_nid(nullptr, &ctx, NID_subject_alt_name, "IP:127.0.0.1");
    // The certificate stores its own copy, which is why the extension is freed right after.
    X509_add_ext(cert, san, -1);
    X509_EXTENSION_free(san);
    // Signing comes last because the signature covers the fields set above; a later change would
    // invalidate it.
    X509_sign(cert, key, EVP_sha256());
  }
  // The certificate as a PEM file, for a client that trusts it.
  std::string WritePem(const std::filesystem::path& file) const {
    FILE* out = std::fopen(file.c_str(), "w");
    // An empty path tells the caller that the file could not be opened.
    if (!out) return {};
    PEM_write_X509(out, cert);
    std::fclose(out);
    return file.string();
  }
  ~SelfSigned() {
    X509_free(cert);
    EVP_PKEY_free(key);
  }
  EVP_PKEY* key = nullptr;
  X509* cert = nullptr;
};

TEST(HttpClient, HttpsRejectsUntrustedCertificate) {
  // Declared before the server so that the certificate and key are destroyed after it.
  SelfSigned identity;
  net_test::LoopbackServer<httplib::SSLServer> server(identity.cert, identity.key);
  ASSERT_TRUE(server.routes().is_valid());
  server.routes().Get("/", [](const auto&, auto& res) { res.set_content("secret", "text/plain"); });
  server.Start();

  HttpClient client;
  const auto request = client.Get(server.Url("https", "/"), {});
  ASSERT_TRUE(RunUntilDone(client, {request}));
  EXPECT_FALSE(request->ok());
  // The handshake must fail before the request is answered, so nothing of the page may show up
  // here.
  EXPECT_TRUE(request->body().empty());
  EXPECT_FALSE(request->error().empty());
}

TEST(HttpClient, HttpsFollowsRedirectsOnlyToHttps) {
  net_test::LoopbackServer<> plain;
  plain.routes().Get("/hello", [](const auto&, auto& res) { res.set_content("plain", "text/plain"); });
  plain.Start();
  SelfSigned identity;
  net_test::LoopbackServer<httplib::SSLServer> secure(identity.cert, identity.key);
  ASSERT_TRUE(secure.routes().is_valid());
  secure.routes().Get("/hello", [](const auto&, auto& res) { res.set_content("secure", "text/plain"); });
  // A relative target stays on the same scheme, host and port, whereas /down names a full http
  // address.
  secure.routes().Get("/stay", [](const auto&, auto& res) { res.set_redirect("/hello"); });
  const std::string down = plain.Url("http", "/hello");
  secure.routes().Get("/down", [down](const auto&, auto& res) { res.set_redirect(down); });
  secure.Start();
  // The process id in the name keeps test processes running at the same time from overwriting each
  // other's file.
  const auto pem = std::filesystem::temp_directory_path() / ("loopback_ca_" + std::to_string(::getpid()) + ".pem");
  const std::string trusted = identity.WritePem(pem);
  ASSERT_FALSE(trusted.empty());

  HttpClient client;
  // With the certificate trusted, /stay can succeed, which shows that /down fails because of its
  // redirect and not because of the handshake.
  client.SetCaFile(trusted);
  const auto stay = client.Get(secure.Url("https", "/stay"), {});
  const auto down1 = client.Get(secure.Url("https", "/down"), {});
  const bool finished = RunUntilDone(client, {stay, down1});
  // Removed once the transfers are over but before the assertion, which could return early and
  // leave the file behind.
  std::filesystem::remove(pem);
  ASSERT_TRUE(finished);
  EXPECT_TRUE(stay->ok()) << stay->error();
  EXPECT_EQ(stay->body(), "secure");
  EXPECT_FALSE(down1->ok());
  // The plain server does serve this page, so a client that followed the downgrade would end up
  // with its body.
  EXPECT_NE(down1->body(), "plain");
  EXPECT_FALSE(down1->error().empty());
}

class HttpClientFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() /
          ("http_client_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  std::string Write(const std::string& name, const std::string& content) {
    const auto path = dir / name;
    // The temporary stream is closed at the end of this statement, so the content is written out
    // before the path is returned. Binary mode keeps the bytes as given.
    std::ofstream(path, std::ios::binary) << content;
    return path.string();
  }

  std::filesystem::path dir;
};

TEST_F(HttpClientFileTest, ReadsPathsAndFileUrlsAtOnce) {
  // The explicit length of 11 keeps the zero byte and what follows it; without it the string would
  // end after "ads". A reader that treats the content as a C string would fail the comparison.
  const std::string content("ads\0config\n", 11);
  const std::string plain = Write("ads.cfg", content);
  Write("with space.cfg", content);
  // The same content is reached by a bare path, by a file URL without and with localhost, and by
  // one whose %20 must be decoded to a space.
  const std::string urls[] = {
      plain,
      "file://" + plain,
      "file://localhost" + plain,
      "file://" + (dir / "with%20space.cfg").string(),
  };
  HttpClient client;
  for (const std::string& url : urls) {
    const auto request = client.Get(url, {});
    ASSERT_TRUE(request->done()) << url;
    EXPECT_TRUE(request->ok()) << url << ": " << request->error();
    EXPECT_EQ(request->body(), content) << url;
    // Local reads involve no HTTP reply, so the status stays 0 even on success.
    EXPECT_EQ(request->status(), 0) << url;
  }
}

TEST_F(HttpClientFileTest, ReportsMissingDirectoryAndOversizedFiles) {
  const std::string big = Write("big.cfg", std::string(2000, 'z'));
  const std::string exact = Write("exact.cfg", std::string(1000, 'z'));
  const HttpOptions options{.maxBytes = 1000};
  HttpClient client;

  struct Case {
    std::string url;
    std::string error;
  };
  // Missing and oversized files are each asked for by path and by URL, so both forms must report
  // the same kind of error.
  const Case failures[] = {
      {(dir / "absent.cfg").string(), "cannot open"},
      {"file://" + (dir / "absent.cfg").string(), "cannot open"},
      {dir.string(), "not a file"},
      {big, "larger than 1000 bytes"},
      {"file://" + big, "larger than 1000 bytes"},
  };
  for (const Case& c : failures) {
    const auto request = client.Get(c.url, options);
    ASSERT_TRUE(request->done()) << c.url;
    EXPECT_FALSE(request->ok()) << c.url;
    EXPECT_NE(request->error().find(c.error), std::string::npos) << request->error();
  }
  // The cap is inclusive: a file of exactly 1000 bytes is still accepted.
  EXPECT_TRUE(client.Get(exact, options)->ok());
}

}  // namespace
