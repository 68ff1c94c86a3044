#pragma once
// Receiver of a configuration fetch's result; the fetch waits in a routine of
// this component.
#include <string>

#include "engine/core/Component.h"

namespace ZibAdSdk {

class ZIBNetworkHandlerDelegate : public eng::Component {
 public:
  virtual void NetworkCallFailure(const std::string& errorMsg) = 0;
  virtual void NetworkCallSuccess(const std::string& data) = 0;
};

}  // namespace ZibAdSdk
