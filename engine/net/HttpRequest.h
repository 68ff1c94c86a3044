#pragma once
// One document fetch started by HttpClient::Get. The client fills it in while
// it polls; game code holds the pointer and reads it once done() is true.
#include <cstddef>
#include <memory>
#include <string>

namespace eng {

struct HttpOptions {
  // Whole-transfer limit (connect, redirects and body). libcurl measures it in
  // real time, not game time, from the first Poll() after Get(); it keeps
  // running while the game is paused. Zero or less means no limit.
  double timeoutSeconds = 10;
  // Largest body accepted; a longer reply is aborted and reported as an error.
  // Also applies to files read from disk.
  size_t maxBytes = 1 << 20;
};

class HttpRequest {
 public:
  using Ptr = std::shared_ptr<HttpRequest>;

  bool done() const { return done_; }
  // Finished with a body: a 1xx-3xx reply, or a file read in full.
  bool ok() const { return done_ && error_.empty(); }
  // HTTP status of the last reply; 0 for files and when no reply came.
  long status() const { return status_; }
  // The reply body (also kept for error statuses such as 404).
  const std::string& body() const { return body_; }
  // Why the fetch failed; empty while pending and on success.
  const std::string& error() const { return error_; }
  const std::string& url() const { return url_; }

 private:
  friend class HttpClient;
  explicit HttpRequest(std::string url) : url_(std::move(url)) {}

  void Succeed(long status, std::string body);
  void Fail(std::string error, long status = 0, std::string body = {});

  std::string url_;
  bool done_ = false;
  long status_ = 0;
  std::string body_;
  std::string error_;
};

}  // namespace eng
