/*
 * Answers questions about the other object in a contact, preferring the state captured by
 * ObjectSnapshot::Take over the live object. Without a snapshot the live object is read, and
 * without an object the result is null, empty or false.
 */
#include "engine/physics/Collision.h"

#include "engine/core/GameObject.h"
#include "engine/physics/RaycastHit.h"

namespace eng {

void ObjectSnapshot::Take(const GameObject& o) {
  tag = o.tag();  // assignments reuse the strings' storage
  name = o.name();
  activeInHierarchy = o.activeInHierarchy();
}

Transform* Collision::transform() const { return gameObject ? &gameObject->transform() : nullptr; }

const std::string& Collision::tag() const {
  // Static because a reference is returned and must outlive the call.
  static const std::string none;
  if (snapshot) return snapshot->tag;
  return gameObject ? gameObject->tag() : none;
}

const std::string& Collision::name() const {
  static const std::string none;
  if (snapshot) return snapshot->name;
  return gameObject ? gameObject->name() : none;
}

bool Collision::activeInHierarchy() const {
  if (snapshot) return snapshot->activeInHierarchy;
  return gameObject && gameObject->activeInHierarchy();
}

Transform* RaycastHit::transform() const { return gameObject ? &gameObject->transform() : nullptr; }

}  // namespace eng
