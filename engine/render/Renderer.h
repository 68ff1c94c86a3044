#pragma once
// Base of the drawing stand-ins (mesh, sprite, line and trail renderers).
// Nothing is drawn; a renderer keeps what it would draw with:
// - enabled (the component's own flag): switched off, the object is not drawn;
// - material slots, in order: `material` is slot 0, materials() copies every
//   slot and setMaterials replaces them all (assign a changed copy back, as
//   game code does with the engine's material arrays), and CopyMaterials
//   gives a renderer every slot of another without a list in between. A
//   renderer always has at least one slot: an empty list leaves one default
//   material.
// - sortingOrder: draw order among 2D renderers (higher draws on top).
// GetComponent<Renderer>() finds any of them.
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace eng {

class Renderer : public Component {
 public:
  static const ClassInfo& StaticClass();
  const ClassInfo& classInfo() const override { return StaticClass(); }

  Material material;
  int sortingOrder = 0;

  std::vector<Material> materials() const;
  void setMaterials(const std::vector<Material>& list);
  void CopyMaterials(const Renderer& from);
  int materialCount() const { return 1 + static_cast<int>(more_.size()); }

 private:
  std::vector<Material> more_;  // slots 1 and up
};

}  // namespace eng
