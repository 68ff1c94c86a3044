/*
 * Passes collider changes on to the Physics2DWorld that holds the Box2D side. Enabling adds the
 * collider there, and each setter stores its value and then reports a shape change, which the
 * world acts on at its next sync. Setters taking numbers refuse non-finite ones and keep the old
 * value.
 */
#include "engine/physics2d/Collider2D.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics2d/Physics2DWorld.h"

namespace eng {

const ClassInfo& Collider2D::StaticClass() {
  static const ClassInfo info("Collider2D", {}, &Component::StaticClass());
  return info;
}
ENG_NO_OPERATIONS(BoxCollider2D, Collider2D)
ENG_NO_OPERATIONS(CircleCollider2D, Collider2D)

void Collider2D::EngineEnabled() { gameObject().world().System<Physics2DWorld>().Add(*this); }

void Collider2D::EngineDisabled() {
  if (link_.world) link_.world->Remove(*this);
}

void Collider2D::ShapeChanged() {
  if (link_.world) link_.world->ShapeChanged(*this);
}

namespace {
// False (and a log line) when a shape value is not finite.
bool finiteOrLog(const Component& c, const char* what, float a, float b = 0.0f) {
  // b defaults to zero, which is finite, so single values pass through the same test.
  if (std::isfinite(a) && std::isfinite(b)) return true;
  Log::Write(c.classInfo().name() + " on " + c.gameObject().name() + ": refused a non-finite " + what);
  return false;
}
}  // namespace

int Collider2D::layer() const { return gameObject().layer(); }

void Collider2D::setIsTrigger(bool on) {
  isTrigger_ = on;
  ShapeChanged();
}

void Collider2D::setOffset(const Vector2& o) {
  if (!finiteOrLog(*this, "offset", o.x, o.y)) return;
  offset_ = o;
  ShapeChanged();
}

void BoxCollider2D::setSize(const Vector2& s) {
  // Negative sizes are accepted; the world uses their absolute value when it builds the fixture.
  if (!finiteOrLog(*this, "size", s.x, s.y)) return;
  size_ = s;
  ShapeChanged();
}

void CircleCollider2D::setRadius(float r) {
  if (!finiteOrLog(*this, "radius", r)) return;
  radius_ = r;
  ShapeChanged();
}

}  // namespace eng
