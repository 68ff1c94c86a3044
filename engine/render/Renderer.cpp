/*
 * Splits the material list between the public slot 0 and the private rest, so that slot 0 exists
 * even for an empty list.
 */
#include "engine/render/Renderer.h"

namespace eng {

ENG_NO_OPERATIONS(Renderer, Component)

std::vector<Material> Renderer::materials() const {
  std::vector<Material> all;
  all.reserve(more_.size() + 1);
  all.push_back(material);
  all.insert(all.end(), more_.begin(), more_.end());
  return all;
}

void Renderer::setMaterials(const std::vector<Material>& list) {
  material = list.empty() ? Material{} : list.front();
  // Three materials leave two in more_; one or none gives an empty range, which clears it.
  more_.assign(list.size() > 1 ? list.begin() + 1 : list.end(), list.end());
}

void Renderer::CopyMaterials(const Renderer& from) {
  if (&from == this) return;
  material = from.material;
  more_ = from.more_;
}

}  // namespace eng
