/*
 * Settles a fetch by storing its outcome; since an empty error_ means success, Fail puts a default
 * in place of empty text.
 */
#include "engine/net/HttpRequest.h"

namespace eng {

void HttpRequest::Succeed(long status, std::string body) {
  done_ = true;
  status_ = status;
  body_ = std::move(body);
  error_.clear();
}

void HttpRequest::Fail(std::string error, long status, std::string body) {
  done_ = true;
  status_ = status;
  body_ = std::move(body);
  error_ = error.empty() ? "request failed" : std::move(error);
}

}  // namespace eng
