#pragma once
// The minimap: a registry of icon copies, painted every frame inside the
// controller's rectangle from the view of `mapcamera`.
// - RegisterMapObject copies the image `i` and appends {owner o, icon copy}.
//   RemoveMapObject destroys the icons of every record of `o` and drops those
//   records (the others keep their order); an owner with no records is a
//   no-op. Records hold weak handles, and the registry is emptied when a
//   scene unloads.
// - Painting, per record: an owner more than 3000 units from `playerpos`
//   (x and y only) has its icon disabled; otherwise the icon is enabled,
//   moved under the controller (keeping its world position) and placed at
//   the owner's viewport point scaled over the rectangle's world corners,
//   clamped to its edges, at z 0. Records whose owner or icon is gone are
//   skipped. Without `playerpos`, `mapcamera` or a rectangle nothing is
//   painted.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentCache.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Statics.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

struct MapObject {
  eng::Ref<eng::Image> icon;
  eng::Ref<eng::GameObject> owner;
};

class MiniMapController : public eng::Component {
  ENG_COMPONENT(MiniMapController)
 public:
  // Scene-editor fields.
  eng::Ref<eng::Transform> playerpos;
  eng::Ref<eng::Camera> mapcamera;

  // Program static: every registered icon, in registration order.
  static inline eng::Static<std::vector<MapObject>> mapObjects{};

  static void RegisterMapObject(eng::GameObject* o, eng::Image* i);
  static void RemoveMapObject(eng::GameObject* o);

  void Update() override;
  void DrawMapIcons();
  void Registermap() {}

  static constexpr float kShowDistance = 3000.0f;

 private:
  eng::ComponentCache<eng::RectTransform> rect_;
};
