#pragma once
// 2D collision shapes in the x-y plane, kept in a Box2D world for raycasts.
// A collider joins the world while enabled on an active object and follows
// its transform (position x, y; rotation about z; scale x, y). There are no
// 2D bodies: these colliders do not move by themselves or raise contacts.
// The layer is the object's layer.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace eng {

class Physics2DWorld;

class Collider2D : public Component {
 public:
  static const ClassInfo& StaticClass();
  const ClassInfo& classInfo() const override { return StaticClass(); }

  // A trigger is a Box2D sensor: raycasts see it only when asked.
  bool isTrigger() const { return isTrigger_; }
  void setIsTrigger(bool on);
  const Vector2& offset() const { return offset_; }
  void setOffset(const Vector2& o);
  int layer() const;
  bool registered() const { return link_.world != nullptr; }

 protected:
  Collider2D() = default;
  void EngineEnabled() override;
  void EngineDisabled() override;
  void ShapeChanged();

 private:
  friend class Physics2DWorld;
  struct Link {
    Physics2DWorld* world = nullptr;
    int index = -1;
    Link() = default;
    Link(const Link&) {}
    Link& operator=(const Link&) { return *this; }
  };
  bool isTrigger_ = false;
  Vector2 offset_;
  Link link_;
};

class BoxCollider2D : public Collider2D {
  ENG_COMPONENT(BoxCollider2D)
 public:
  const Vector2& size() const { return size_; }
  void setSize(const Vector2& s);

 private:
  Vector2 size_ = Vector2::one();
};

class CircleCollider2D : public Collider2D {
  ENG_COMPONENT(CircleCollider2D)
 public:
  float radius() const { return radius_; }
  void setRadius(float r);

 private:
  float radius_ = 0.5f;
};

}  // namespace eng
