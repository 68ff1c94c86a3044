/*
 * Turns a collision into the end of the shot, with the struck object's tag deciding whether blood
 * is left.
 */
#include "player/player_bulletdestroy.h"

#include <string_view>

#include "engine/core/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collision.h"

ENG_NO_OPERATIONS(player_bulletdestroy, eng::Component)

namespace {
bool bleeds(std::string_view tag) {
  return tag == "char_shadow_child" || tag == "Player" || tag == "Gangster1_Fire" || tag == "Gangster2_Fire";
}
}  // namespace

void player_bulletdestroy::OnCollisionEnter(const eng::Collision& collision) {
  const eng::GameObject& other = *collision.gameObject;
  eng::Log::Write("Player col name=" + other.name());
  eng::Log::Write("player tag=" + other.tag());
  if (bleeds(other.tag()) && !collision.contacts.empty()) {
    const eng::ContactPoint& contact = collision.contacts.front();
    // For a normal of (1, 0, 0) the effect's up axis is turned to point along +x.
    const eng::Quaternion rotation = eng::Quaternion::FromToRotation(eng::Vector3::up(), contact.normal);
    // The 1 s timer belongs to the copy, so it outlasts the shot destroyed below.
    eng::Destroy(eng::Instantiate(*blood, contact.point, rotation), 1.0);
  }
  eng::Destroy(&gameObject());
}
