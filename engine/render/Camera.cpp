/*
 * Converts points between world, viewport and screen space and builds rays, using the camera's
 * transform, its view settings and the current Screen size. Screen conversions pass through
 * viewport coordinates. Enabling a camera lists it in its world's CameraRegistry, disabling
 * removes it, and main() searches the current world's list.
 */
#include "engine/render/Camera.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/render/CameraRegistry.h"

namespace eng {

ENG_NO_OPERATIONS(Camera, Component)

int Camera::pixelWidth() const { return Screen::width(); }
int Camera::pixelHeight() const { return Screen::height(); }

float Camera::aspect() const {
  // A height of 0 would divide by zero, so it gives 1; 1280 x 720 gives about 1.78.
  const int h = pixelHeight();
  return h > 0 ? static_cast<float>(pixelWidth()) / static_cast<float>(h) : 1.0f;
}

float Camera::halfHeight() const {
  // At 60 degrees the perspective result is tan(30°), about 0.577; callers multiply it by the
  // depth.
  return orthographic ? orthographicSize : std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
  const Transform& t = transform();
  const Vector3 local = t.rotation().Inverse() * (world - t.position());
  // A perspective view grows with distance, an orthographic one does not. At 60 degrees and depth
  // 10, hh is 5.77, so a local.y of 5.77 gives 0.5 + 0.5 = 1, the top edge.
  const float scale = orthographic ? 1.0f : local.z;
  const float hh = halfHeight() * scale;
  const float hw = hh * aspect();
  return {0.5f + 0.5f * local.x / hw, 0.5f + 0.5f * local.y / hh, local.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
  const float scale = orthographic ? 1.0f : viewport.z;
  const float hh = halfHeight() * scale;
  const float hw = hh * aspect();
  // Maps 0..1 to -1..1 before scaling, so 0.5 lands on the view axis.
  const Vector3 local((viewport.x * 2.0f - 1.0f) * hw, (viewport.y * 2.0f - 1.0f) * hh, viewport.z);
  const Transform& t = transform();
  return t.position() + t.rotation() * local;
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& v) const {
  return {v.x * static_cast<float>(pixelWidth()), v.y * static_cast<float>(pixelHeight()), v.z};
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& s) const {
  const float w = static_cast<float>(pixelWidth());
  const float h = static_cast<float>(pixelHeight());
  return {w > 0 ? s.x / w : 0.0f, h > 0 ? s.y / h : 0.0f, s.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
  return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(const Vector3& viewport) const {
  const Vector3 onNear = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
  if (orthographic) return Ray(onNear, transform().forward());
  // The direction runs from the camera through the near-plane point, so nearClipPlane must not be
  // 0: the two points would coincide.
  return Ray(onNear, onNear - transform().position());
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const {
  return ViewportPointToRay(ScreenToViewportPoint(screen));
}

Camera* Camera::main() {
  World* w = World::Current();
  if (!w) return nullptr;
  CameraRegistry* registry = w->FindSystem<CameraRegistry>();
  if (!registry) return nullptr;
  for (Camera* c : registry->cameras())
    if (c->CompareTag("MainCamera")) return c;
  return nullptr;
}

void Camera::EngineEnabled() { gameObject().world().System<CameraRegistry>().Add(*this); }

void Camera::EngineDisabled() {
  if (CameraRegistry* r = gameObject().world().FindSystem<CameraRegistry>()) r->Remove(*this);
}

}  // namespace eng
