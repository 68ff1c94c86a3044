/*
 * Joins address parts as they are, without escaping, so `identifier` and `developerId` must
 * already be in URL form, like the plus signs in the default developer.
 */
#include "shell/StoreLinks.h"

namespace shell {

std::string StoreLinks::AppPage(const std::string& identifier) const {
  return storeWebHost + "/store/apps/details?id=" + identifier;
}

std::string StoreLinks::DeveloperPage() const { return storeWebHost + "/store/apps/developer?id=" + developerId; }

}  // namespace shell
