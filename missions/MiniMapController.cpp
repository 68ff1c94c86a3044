/*
 * Keeps the shared list of map icons and places them each frame. Registering and removing are
 * static and work on the program-wide list, so callers need no controller; painting belongs to an
 * instance, which supplies the player, the camera and the rectangle. Because the list outlives a
 * scene, a world system empties it on unload.
 */
#include "missions/MiniMapController.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/core/WorldSystem.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RectTransform.h"

ENG_NO_OPERATIONS(MiniMapController, eng::Component)

namespace {
// Empties the registry when a scene unloads, before its objects go.
class MapRegistryReset : public eng::WorldSystem {
 public:
  explicit MapRegistryReset(eng::World&) {}
  void SceneUnloading() override { MiniMapController::mapObjects.ref().clear(); }
};
}  // namespace

void MiniMapController::RegisterMapObject(eng::GameObject* o, eng::Image* i) {
  if (!o || !i) return;
  // The result is not used: the call is there so that the world has the reset system before the
  // first record is added.
  eng::World::Get().System<MapRegistryReset>();
  eng::GameObject* copy = eng::Instantiate(i->gameObject());
  if (!copy) return;
  mapObjects.ref().push_back({copy->GetComponent<eng::Image>(), o});
}

void MiniMapController::RemoveMapObject(eng::GameObject* o) {
  if (!o) return;
  auto& list = mapObjects.ref();
  const auto owned = [o](const MapObject& r) { return r.owner.get() == o; };
  // Icons are destroyed before the records are erased, since the records hold the handles needed
  // to find them.
  for (const MapObject& r : list)
    if (owned(r))
      if (eng::Image* icon = r.icon.get()) eng::Destroy(&icon->gameObject());
  std::erase_if(list, owned);
}

void MiniMapController::Update() { DrawMapIcons(); }

void MiniMapController::DrawMapIcons() {
  eng::Transform* player = playerpos.get();
  eng::Camera* cam = mapcamera.get();
  auto* rect = rect_.Get(gameObject());
  if (!player || !cam || !rect) return;
  eng::Vector3 corners[4];
  rect->GetWorldCorners(corners);
  const eng::Vector3 bl = corners[0], tl = corners[1], tr = corners[2];
  // Width uses x alone and height y alone, so the mapping assumes a rectangle that is not rotated.
  const float width = tr.x - bl.x;
  const float height = tl.y - bl.y;
  const eng::Vector3 p = player->position();
  for (const MapObject& record : mapObjects.get()) {
    eng::GameObject* owner = record.owner.get();
    eng::Image* icon = record.icon.get();
    if (!owner || !icon) continue;
    const eng::Vector3 at = owner->transform().position();
    // Height along z is ignored, and exactly 3000 still shows: an owner at (3000, 0, 9000) is
    // drawn for a player at the origin.
    if (eng::Vector2::Distance({at.x, at.y}, {p.x, p.y}) > kShowDistance) {
      icon->setEnabled(false);
      continue;
    }
    icon->setEnabled(true);
    const eng::Vector3 vp = cam->WorldToViewportPoint(at);
    eng::Transform& t = icon->transform();
    t.SetParent(&transform(), true);
    // With a left edge of 100 and a right edge of 300, a viewport x of 0.25 gives 150, and 1.2
    // gives 340, which is clamped to 300. Owners outside the camera's view therefore sit on the
    // border.
    const float x = eng::Mathf::Clamp(vp.x * width + bl.x, bl.x, tr.x);
    const float y = eng::Mathf::Clamp(vp.y * height + bl.y, bl.y, tl.y);
    t.setPosition({x, y, 0.0f});
  }
}
