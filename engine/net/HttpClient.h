#pragma once
// Non-blocking HTTP(S) GET for the frame loop. Get() queues a transfer and
// Poll(), called once a frame, moves every transfer on without waiting.
// Accepted: http:// and https:// (certificates verified), file:// URLs and
// plain file paths (read from disk at once). Redirects are followed only to
// http/https, a few hops at most; a transfer that starts on https follows
// redirects to https only, never to plain http. Not thread-safe: one client per world,
// used from the thread that owns it.
#include <memory>
#include <string>

#include "engine/net/HttpRequest.h"

namespace eng {

class HttpClient {
 public:
  HttpClient();
  // Cancels whatever is still running; those requests end with "cancelled".
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // Never blocks on the network. File paths and rejected URLs are done on
  // return; http(s) requests finish during later Poll() calls.
  HttpRequest::Ptr Get(const std::string& url, const HttpOptions& options = {});

  // Advances all transfers without waiting and completes the finished ones.
  void Poll();

  // Blocks up to timeoutMs for network activity, for tools and tests that
  // have no frame loop; Poll() afterwards. Game frames never call this.
  void Wait(int timeoutMs);

  // Number of http(s) transfers still running.
  size_t active() const;

  // PEM file of the certificate authorities that later https transfers
  // trust; empty (the default): the system's. Lets a test serve https on
  // the loopback interface.
  void SetCaFile(std::string pemFile);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace eng
