#pragma once
// Camera stand-in: view settings and the projection maths game code uses.
//
// The camera looks along its transform's forward (+Z local). Viewport
// coordinates run (0,0) bottom-left to (1,1) top-right; screen coordinates
// are pixels of Screen::width() x Screen::height(), y up from the bottom; the
// z of a viewport or screen point is the distance along the view direction.
// fieldOfView is the vertical angle in degrees; aspect is the screen's
// width / height. Points behind the camera come out mirrored, as in the
// original engine.
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

namespace eng {

class Camera : public Component {
  ENG_COMPONENT(Camera)

 public:
  float fieldOfView = 60.0f;
  bool orthographic = false;
  float orthographicSize = 5.0f;  // half the view height in world units
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  float depth = 0.0f;
  Color backgroundColor = Color::black();

  float aspect() const;
  int pixelWidth() const;
  int pixelHeight() const;

  Vector3 WorldToViewportPoint(const Vector3& world) const;
  Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
  Vector3 WorldToScreenPoint(const Vector3& world) const;
  Vector3 ScreenToWorldPoint(const Vector3& screen) const;
  Vector3 ScreenToViewportPoint(const Vector3& screen) const;
  Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
  // From the near plane through the point (z ignored).
  Ray ViewportPointToRay(const Vector3& viewport) const;
  Ray ScreenPointToRay(const Vector3& screen) const;

  // The first live camera (in creation order) on an object tagged
  // "MainCamera" in the current world, else null. May change every frame.
  static Camera* main();

 protected:
  void EngineEnabled() override;
  void EngineDisabled() override;

 private:
  // Half extents of the view at distance 1 (perspective) or absolute (orthographic).
  float halfHeight() const;
};

}  // namespace eng
