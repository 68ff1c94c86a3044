#pragma once
// One fetch of the configuration document, for one delegate. Not a scene
// object; the waiting runs as a routine of the delegate component, so leaving
// the delegate's scene drops the reply unprocessed.
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/net/HttpRequest.h"

namespace eng { class Routine; }

namespace ZibAdSdk {

class ZIBNetworkHandlerDelegate;

class NetworkHandler {
 public:
  explicit NetworkHandler(ZIBNetworkHandlerDelegate* delegate);

  // Limits of the fetch: real-time seconds and reply bytes.
  static constexpr double kTimeoutSeconds = 10;
  static constexpr size_t kMaxReplyBytes = 256 * 1024;

  std::string url;
  eng::Ref<ZIBNetworkHandlerDelegate> networkDelegate;

  // Takes GameStartScript::xmlURL as the address (the value is not used) and
  // starts the fetch when online.
  void setPackage(const std::string& value);

 private:
  void startFetch();
  static eng::Routine waitForReply(eng::HttpRequest::Ptr request, std::string url,
                                   eng::Ref<ZIBNetworkHandlerDelegate> receiver);
};

}  // namespace ZibAdSdk
