#pragma once
// The store and web addresses the main menu opens. They are settings of the
// app, kept here in one place; tests and builds may change them.
#include <string>

#include "engine/core/Statics.h"

namespace shell {

struct StoreLinks {
  std::string storeWebHost = "https://play.google.com";
  std::string developerId = "Robot+Hero+Games";
  std::string privacyPolicyUrl = "https://robothero.example.com/privacy-policy.html";

  // storeWebHost + "/store/apps/details?id=" + identifier
  std::string AppPage(const std::string& identifier) const;
  // storeWebHost + "/store/apps/developer?id=" + developerId
  std::string DeveloperPage() const;
};

// The links in use; reset to the defaults at program start.
inline eng::Static<StoreLinks> storeLinks{StoreLinks{}};

}  // namespace shell
