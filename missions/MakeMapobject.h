#pragma once
// Joins its object to the minimap. Every frame while enabled, when
// `icon_count` is 0 it registers its object with `image`, raises the count
// and logs "Icons=<count>": so once, and again only after a removal.
// The removal step (OnDestroy: also when its object is destroyed or its scene
// unloads, and callable directly) logs "destroy map object", removes its
// object's records and sets `icon_count` to 0. Switching it off without the
// removal leaves the icon registered and painted.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

class MakeMapobject : public eng::Component {
  ENG_COMPONENT(MakeMapobject)
 public:
  // Scene-editor fields.
  eng::Ref<eng::Image> image;
  int icon_count = 0;

  void Update() override;
  void OnDestroy() override;
};
