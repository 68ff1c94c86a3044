/*
 * Drags the object with the pointer: a press records where it was grabbed, later frames ease it
 * towards the pointer less that offset, and a release ends the drag. Keeping the offset stops the
 * object's centre from jumping to the pointer.
 */
#include "missions/PlayerController11.h"

#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"

ENG_NO_OPERATIONS(PlayerController11, eng::Component)

namespace {
bool PointerWorld(eng::Vector2& out) {
  eng::Camera* cam = eng::Camera::main();
  if (!cam) return false;
  const eng::Vector3 p = cam->ScreenToWorldPoint(eng::Input::mousePosition());
  out = {p.x, p.y};
  return true;
}
}  // namespace

void PlayerController11::Start() { player = &transform(); }

void PlayerController11::Update() {
  eng::Transform& self = transform();
  eng::Vector2 pointer;
  if (eng::Input::GetMouseButtonDown(0) && PointerWorld(pointer)) {
    const eng::Vector3 pos = self.position();
    offset = {pointer.x - pos.x, pointer.y - pos.y};
    isDragging = true;
  }
  if (eng::Input::GetMouseButtonUp(0)) {
    offset = {0.0f, 0.0f};
    isDragging = false;
    return;
  }
  if (!isDragging || !PointerWorld(pointer)) return;
  const eng::Vector3 pos = self.position();
  // The clamp stops a long frame from overshooting: at speed 10 a 0.02 s frame closes 0.2 of the
  // gap, and a 0.5 s frame lands on the target.
  const float t = eng::Mathf::Clamp01(speed * eng::Time::deltaTime());
  const eng::Vector2 target(pointer.x - offset.x, pointer.y - offset.y);
  self.setPosition({eng::Mathf::Lerp(pos.x, target.x, t), eng::Mathf::Lerp(pos.y, target.y, t), 0.0f});
}
