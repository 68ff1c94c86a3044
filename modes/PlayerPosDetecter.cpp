/*
 * Puts the runner into one of three lanes when it enters a lane's trigger, and keeps a flag for
 * each lane. The trigger object's name picks a table row holding the flag and the sideways offset.
 * SnapToLane then takes the heading from the controller's static yRotation and moves the body only
 * across that heading.
 */
#include "modes/PlayerPosDetecter.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/MissingReference.h"
#include "engine/physics/Collider.h"
#include "modes/PlayerLeftRight.h"
#include "modes/SwatControllertest.h"

ENG_NO_OPERATIONS(PlayerPosDetecter, eng::Component)

namespace {
struct Lane {
  const char* name;
  eng::Static<bool>* flag;
  float offset;
};

const Lane* laneOf(const std::string& name) {
  static const Lane lanes[] = {
      {"Center Collider", &PlayerPosDetecter::P_AtCenter, 0.0f},
      {"Left Collider", &PlayerPosDetecter::P_AtLeft, -PlayerPosDetecter::kLaneOffset},
      {"Right Collider", &PlayerPosDetecter::P_AtRight, PlayerPosDetecter::kLaneOffset},
  };
  for (const Lane& l : lanes)
    if (name == l.name) return &l;
  return nullptr;
}

// Sine and cosine of a heading, exact at the quarter turns the corners use.
void headingAxes(float degrees, float& s, float& c) {
  const float quarters = degrees / 90.0f;
  const float q = std::round(quarters);
  // SnapToLane compares s and c with exactly 0, which a float sine of 180 degrees would miss, so
  // headings near a quarter turn use the table.
  if (std::fabs(quarters - q) < 1e-4f) {
    static constexpr float kSin[4] = {0, 1, 0, -1};
    // The added 4 keeps negative turns in range: -90 gives q = -1, then i = 3, so s = -1 and c =
    // 0.
    const int i = ((static_cast<int>(q) % 4) + 4) % 4;
    s = kSin[i];
    c = kSin[(i + 1) % 4];
    return;
  }
  const float r = degrees * 3.14159265358979f / 180.0f;
  s = std::sin(r);
  c = std::cos(r);
}
}  // namespace

void PlayerPosDetecter::SnapToLane(eng::Transform& body, float offset) {
  float s = 0, c = 0;
  headingAxes(SwatControllertest::yRotation, s, c);
  const eng::Vector3 o = LegPoint;
  eng::Vector3 p = body.localPosition();
  // Right of the heading is (c, 0, -s); forward is (s, 0, c).
  if (s == 0.0f) {
    p.x = o.x + c * offset;
  } else if (c == 0.0f) {
    p.z = o.z - s * offset;
  } else {
    // Signed distance from the centre line to the right; adding only the missing part along that
    // same direction leaves the forward place unchanged.
    const float across = (p.x - o.x) * c - (p.z - o.z) * s;
    p.x += c * (offset - across);
    p.z -= s * (offset - across);
  }
  body.setLocalPosition(p);
}

void PlayerPosDetecter::ResetLanes() {
  P_AtCenter = true;
  P_AtLeft = false;
  P_AtRight = false;
  LegPoint = eng::Vector3{};
}

void PlayerPosDetecter::OnTriggerEnter(eng::Collider& other) {
  eng::GameObject& body = other.gameObject();
  if (!body.CompareTag("Player")) return;
  const Lane* lane = laneOf(gameObject().name());
  if (!lane) return;
  eng::Require(body.GetComponent<PlayerLeftRight>(), "the runner has no side mover").setEnabled(false);
  *lane->flag = true;
  SnapToLane(body.transform(), lane->offset);
}

void PlayerPosDetecter::OnTriggerExit(eng::Collider& other) {
  if (!other.gameObject().CompareTag("Player")) return;
  // Two flags can be up at once while the runner overlaps two lane triggers.
  if (const Lane* lane = laneOf(gameObject().name())) *lane->flag = false;
}
