/*
 * Serves GET requests over one libcurl multi handle, or straight from disk for file paths. Get
 * either settles the request before returning or parks a Transfer in a map keyed by its easy
 * handle. Poll then drives the handles: the write callback gathers the body in the Transfer,
 * Finish turns the result into Succeed or Fail, and Drop releases the handle. Requests are shared
 * with the caller, so a result outlives the client.
 */
#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <mutex>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <unordered_map>
#include <utility>

namespace eng {
namespace {

constexpr long kMaxRedirects = 5;

void InitCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] {
    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
      throw std::runtime_error("HttpClient: curl_global_init failed");
  });
}

// State of one running transfer. libcurl holds raw pointers to it and to errorText, so it must not
// move or die before its easy handle is cleaned up.
struct Transfer {
  HttpRequest::Ptr request;
  std::string body;
  size_t maxBytes = 0;
  double timeoutSeconds = 0;
  bool tooLarge = false;
  char errorText[CURL_ERROR_SIZE] = {};
};

size_t AppendBody(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  const size_t n = size * count;
  // The body never exceeds maxBytes, so the subtraction cannot wrap. With a cap of 10 and 8 bytes
  // held, 2 more fit and 3 abort.
  if (n > t->maxBytes - t->body.size()) {
    t->tooLarge = true;
    return 0;  // anything but n makes libcurl abort the transfer
  }
  t->body.append(data, n);
  return n;
}

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// The lower-case scheme of "scheme://..."; nullopt for a plain path.
std::optional<std::string> SchemeOf(const std::string& url) {
  const size_t colon = url.find("://");
  if (colon == std::string::npos || colon == 0) return std::nullopt;
  if (!std::isalpha(static_cast<unsigned char>(url[0]))) return std::nullopt;
  for (size_t i = 1; i < colon; ++i) {
    const unsigned char c = static_cast<unsigned char>(url[i]);
    if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return std::nullopt;
  }
  return Lower(url.substr(0, colon));
}

std::string TooLargeText(size_t maxBytes) {
  return "reply larger than " + std::to_string(maxBytes) + " bytes";
}

// "file:///a/b%20c" or "file://localhost/a/b" -> "/a/b c".
std::optional<std::string> FileUrlPath(const std::string& url, std::string& error) {
  std::string rest = url.substr(std::string("file://").size());
  // Erases 9 of the 10 matched characters to keep the slash: "localhost/a" becomes "/a". Any other
  // host fails the next test.
  if (Lower(rest.substr(0, 10)) == "localhost/") rest.erase(0, 9);
  if (rest.empty() || rest[0] != '/') {
    error = "file URL must be file:///path";
    return std::nullopt;
  }
  std::string path;
  for (size_t i = 0; i < rest.size(); ++i) {
    if (rest[i] != '%') {
      path += rest[i];
      continue;
    }
    if (i + 2 >= rest.size() || !std::isxdigit(static_cast<unsigned char>(rest[i + 1])) ||
        !std::isxdigit(static_cast<unsigned char>(rest[i + 2]))) {
      error = "bad %-escape in file URL";
      return std::nullopt;
    }
    path += static_cast<char>(std::stoi(rest.substr(i + 1, 2), nullptr, 16));
    // With the loop's own step this passes the whole escape, so decoded text is not decoded again:
    // "%2541" gives "%41".
    i += 2;
  }
  return path;
}

struct FileRead {
  std::string body;
  std::string error;  // empty when the whole file was read
};

FileRead ReadFile(const std::string& path, size_t maxBytes) {
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) return {{}, "not a file: " + path};
  std::ifstream in(path, std::ios::binary);
  if (!in) return {{}, "cannot open file: " + path};
  std::string body;
  char chunk[64 * 1024];
  while (in) {
    // Reads at most one byte past the cap, enough to tell that it is exceeded.
    const size_t room = maxBytes - body.size();
    // With a cap of 10, a 10-byte file is asked for 11, gives 10 and ends; an 11-byte file gives
    // 11 and is refused. The check below keeps body within maxBytes, so room never wraps.
    const size_t want = room < sizeof chunk ? room + 1 : sizeof chunk;
    in.read(chunk, static_cast<std::streamsize>(want));
    body.append(chunk, static_cast<size_t>(in.gcount()));
    if (body.size() > maxBytes) return {{}, TooLargeText(maxBytes)};
  }
  // A normal end of file sets failbit as well as eofbit, so only badbit tells a read error.
  if (in.bad()) return {{}, "cannot read file: " + path};
  return {std::move(body), {}};
}

std::string SecondsText(double seconds) {
  std::ostringstream out;
  out << seconds;
  return out.str();
}

}  // namespace

struct HttpClient::Impl {
  CURLM* multi = nullptr;
  std::unordered_map<CURL*, std::unique_ptr<Transfer>> transfers;
  std::string caFile;

  bool Configure(CURL* easy, Transfer& t, const std::string& url, const HttpOptions& options);
  void Finish(CURL* easy, CURLcode result);
  void Drop(CURL* easy);
};

namespace {

// The value goes through C varargs unconverted, so callers must pass the exact type the option
// expects, such as 1L rather than 1.
template <class T>
bool Set(CURL* easy, CURLoption option, T value) {
  return curl_easy_setopt(easy, option, value) == CURLE_OK;
}

}  // namespace

bool HttpClient::Impl::Configure(CURL* easy, Transfer& t, const std::string& url,
                                 const HttpOptions& options) {
  // What started secure stays secure.
  const bool secure = SchemeOf(url) == "https";
  // The chain stops at the first option libcurl refuses, and Get then fails the request.
  bool ok = Set(easy, CURLOPT_URL, url.c_str()) && Set(easy, CURLOPT_PRIVATE, &t) &&
            Set(easy, CURLOPT_WRITEFUNCTION, &AppendBody) && Set(easy, CURLOPT_WRITEDATA, &t) &&
            Set(easy, CURLOPT_ERRORBUFFER, t.errorText) && Set(easy, CURLOPT_NOSIGNAL, 1L) &&
            Set(easy, CURLOPT_FOLLOWLOCATION, 1L) && Set(easy, CURLOPT_MAXREDIRS, kMaxRedirects) &&
#if LIBCURL_VERSION_NUM >= 0x075500
            Set(easy, CURLOPT_PROTOCOLS_STR, "http,https") &&
            Set(easy, CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : "http,https") &&
#else
            Set(easy, CURLOPT_PROTOCOLS, long{CURLPROTO_HTTP | CURLPROTO_HTTPS}) &&
            Set(easy, CURLOPT_REDIR_PROTOCOLS,
                secure ? long{CURLPROTO_HTTPS} : long{CURLPROTO_HTTP | CURLPROTO_HTTPS}) &&
#endif
            Set(easy, CURLOPT_SSL_VERIFYPEER, 1L) && Set(easy, CURLOPT_SSL_VERIFYHOST, 2L) &&
            Set(easy, CURLOPT_ACCEPT_ENCODING, "");
  if (ok && !caFile.empty()) ok = Set(easy, CURLOPT_CAINFO, caFile.c_str());
  if (ok && options.timeoutSeconds > 0) {
    // Rounds up so that a tiny limit does not become 0, which libcurl takes as no limit: 0.0004 s
    // gives 1 ms. The comparison below is made in double because converting a value too big for
    // long is undefined.
    const double ms = std::ceil(options.timeoutSeconds * 1000.0);
    ok = Set(easy, CURLOPT_TIMEOUT_MS, ms >= double(LONG_MAX) ? LONG_MAX : std::max(1L, long(ms)));
  }
  // Lets libcurl refuse early when the announced length is over the cap (0
  // would mean no limit there; the write callback still enforces it).
  if (ok && options.maxBytes > 0 && options.maxBytes <= size_t(std::numeric_limits<curl_off_t>::max()))
    ok = Set(easy, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(options.maxBytes));
  return ok;
}

void HttpClient::Impl::Finish(CURL* easy, CURLcode result) {
  Transfer& t = *transfers.at(easy);
  long status = 0;
  curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
  HttpRequest& request = *t.request;
  // Tested first because a transfer stopped by AppendBody comes back as a plain write error, which
  // would hide the cap from the caller.
  if (t.tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
    request.Fail(TooLargeText(t.maxBytes), status);
  } else if (result == CURLE_OPERATION_TIMEDOUT) {
    request.Fail("timed out after " + SecondsText(t.timeoutSeconds) + " s", status);
  } else if (result != CURLE_OK) {
    std::string text = curl_easy_strerror(result);
    if (t.errorText[0]) text += std::string(": ") + t.errorText;
    request.Fail(std::move(text), status);
  } else if (status >= 400) {
    // libcurl reports CURLE_OK for a 404, since a reply did arrive; the status makes it a failure
    // here, with the body kept.
    request.Fail("HTTP status " + std::to_string(status), status, std::move(t.body));
  } else {
    request.Succeed(status, std::move(t.body));
  }
  // Must come last: it destroys the Transfer that t refers to.
  Drop(easy);
}

void HttpClient::Impl::Drop(CURL* easy) {
  // The order matters: a handle leaves the multi handle before its cleanup, and the Transfer goes
  // last because libcurl may use its pointers until then.
  curl_multi_remove_handle(multi, easy);
  curl_easy_cleanup(easy);
  transfers.erase(easy);
}

HttpClient::HttpClient() : impl_(std::make_unique<Impl>()) {
  InitCurlOnce();
  impl_->multi = curl_multi_init();
  if (!impl_->multi) throw std::runtime_error("HttpClient: curl_multi_init failed");
}

HttpClient::~HttpClient() {
  // Drop erases the map entry, so each pass starts again from begin(). The multi handle is cleaned
  // up only once no easy handle is attached.
  while (!impl_->transfers.empty()) {
    auto it = impl_->transfers.begin();
    it->second->request->Fail("cancelled");
    impl_->Drop(it->first);
  }
  curl_multi_cleanup(impl_->multi);
}

HttpRequest::Ptr HttpClient::Get(const std::string& url, const HttpOptions& options) {
  HttpRequest::Ptr request(new HttpRequest(url));
  const std::optional<std::string> scheme = SchemeOf(url);
  if (url.empty()) {
    request->Fail("empty URL");
  } else if (!scheme || *scheme == "file") {
    std::string error;
    // A plain path is opened as written, with any % left alone; only a file URL is decoded.
    const std::optional<std::string> path = scheme ? FileUrlPath(url, error) : url;
    FileRead read = path ? ReadFile(*path, options.maxBytes) : FileRead{{}, error};
    if (read.error.empty())
      request->Succeed(0, std::move(read.body));
    else
      request->Fail(std::move(read.error));
  } else if (*scheme != "http" && *scheme != "https") {
    request->Fail("unsupported scheme: " + *scheme);
  } else {
    CURL* easy = curl_easy_init();
    auto transfer = std::make_unique<Transfer>();
    transfer->request = request;
    transfer->maxBytes = options.maxBytes;
    transfer->timeoutSeconds = options.timeoutSeconds;
    if (!easy || !impl_->Configure(easy, *transfer, url, options) ||
        curl_multi_add_handle(impl_->multi, easy) != CURLM_OK) {
      // Also reached with a null handle, which curl_easy_cleanup ignores. The Transfer is still
      // owned here and dies after the handle.
      curl_easy_cleanup(easy);
      request->Fail("could not start transfer");
    } else {
      // Moving the unique_ptr leaves the Transfer at the same address, so the pointers given out
      // in Configure stay valid.
      impl_->transfers.emplace(easy, std::move(transfer));
    }
  }
  return request;
}

void HttpClient::SetCaFile(std::string pemFile) { impl_->caFile = std::move(pemFile); }

void HttpClient::Poll() {
  if (impl_->transfers.empty()) return;
  int running = 0;
  curl_multi_perform(impl_->multi, &running);
  int queued = 0;
  // Several transfers can end in one call, so the queue is read until empty. Finish gets its
  // arguments by value because removing the handle invalidates msg.
  while (CURLMsg* msg = curl_multi_info_read(impl_->multi, &queued)) {
    if (msg->msg == CURLMSG_DONE) impl_->Finish(msg->easy_handle, msg->data.result);
  }
}

void HttpClient::Wait(int timeoutMs) {
  // With nothing to watch, curl_multi_poll would sleep for the full timeout.
  if (impl_->transfers.empty() || timeoutMs <= 0) return;
  curl_multi_poll(impl_->multi, nullptr, 0, timeoutMs, nullptr);
}

size_t HttpClient::active() const { return impl_->transfers.size(); }

}  // namespace eng
