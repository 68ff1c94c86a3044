#pragma once
// One fetch of the configuration document, for one delegate. Not a scene
// object; the waiting runs as a routine of the delegate component, so leaving
// the delegate's scene drops the reply unprocessed.
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Statics.h"
#include "engine/net/HttpRequest.h"

namespace eng { class Routine; }

namespace ZibAdSdk {

class ZIBNetworkHandlerDelegate;

class NetworkHandler {
 public:
  explicit NetworkHandler(ZIBNetworkHandlerDelegate* delegate);

  // Limits of the fetch (settings): real-time seconds and reply bytes.
  static inline eng::Static<double> timeoutSeconds{10.0};
  static inline eng::Static<size_t> maxReplyBytes{size_t{256 * 1024}};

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
