/*
 * Fetches the configuration text and hands it to the delegate. setPackage sets the address and
 * checks the connection, startFetch sends the request and starts waitForReply on the delegate, and
 * that routine ends in NetworkCallSuccess or NetworkCallFailure. When offline, neither is called
 * and only a log line is written.
 */
#include "ads/NetworkHandler.h"

#include "ads/GameStartScript.h"
#include "ads/UtilsZibSdk.h"
#include "ads/ZIBNetworkHandlerDelegate.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/net/HttpSystem.h"

namespace ZibAdSdk {

NetworkHandler::NetworkHandler(ZIBNetworkHandlerDelegate* delegate) : networkDelegate(delegate) {}

void NetworkHandler::setPackage(const std::string& /*value*/) {
  url = GameStartScript::xmlURL;
  if (UtilsZibSdk::isInternetConnected())
    startFetch();
  else
    eng::Log::Write("Internet Not Available...");
}

void NetworkHandler::startFetch() {
  if (!networkDelegate) return;
  eng::HttpOptions options;
  options.timeoutSeconds = timeoutSeconds;
  options.maxBytes = maxReplyBytes;
  auto request = eng::HttpSystem::Client().Get(url, options);
  UtilsZibSdk::Log("URL is: " + url);
  ZIBNetworkHandlerDelegate* receiver = networkDelegate.get();
  networkDelegate = nullptr;  // one handler serves one fetch
  receiver->StartCoroutine(waitForReply(request, url, receiver));
}

eng::Routine NetworkHandler::waitForReply(eng::HttpRequest::Ptr request, std::string url,
                                          eng::Ref<ZIBNetworkHandlerDelegate> receiver) {
  co_await eng::WaitRequest(request);
  if (!receiver) co_return;
  if (!request->ok()) {
    UtilsZibSdk::Log("WWW Error: " + request->error());
    receiver->NetworkCallFailure(request->error());
  } else if (request->body().find("site-info") != std::string::npos) {
    // The request itself succeeded here, but a body with "site-info" anywhere in it is reported as
    // a failure, so such a page is not passed on as configuration.
    UtilsZibSdk::Log("URL is: " + url);
    receiver->NetworkCallFailure("No Ad File Found");
  } else {
    UtilsZibSdk::Log("WWW Ok!: " + request->body());
    receiver->NetworkCallSuccess(request->body());
  }
}

}  // namespace ZibAdSdk
