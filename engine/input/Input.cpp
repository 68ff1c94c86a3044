/*
 * Forwards each query to the InputState of the current world and keeps no state itself. The world
 * is looked up on every call, so results follow a change of world, and edge queries get their
 * frame or physics-step meaning from that InputState.
 */
#include "engine/input/Input.h"

#include "engine/core/World.h"

namespace eng {
namespace {
InputState& in() { return World::Get().input(); }
}  // namespace

bool Input::GetKey(std::string_view key) { return in().GetKey(key); }
bool Input::GetKeyDown(std::string_view key) { return in().GetKeyDown(key); }
bool Input::GetKeyUp(std::string_view key) { return in().GetKeyUp(key); }
bool Input::GetButton(std::string_view name) { return in().GetButton(name); }
bool Input::GetButtonDown(std::string_view name) { return in().GetButtonDown(name); }
bool Input::GetButtonUp(std::string_view name) { return in().GetButtonUp(name); }
float Input::GetAxis(std::string_view name) { return in().GetAxis(name); }
int Input::touchCount() { return in().touchCount(); }
// Returns a copy, so game code may keep it after the next frame replaces the touch list.
Touch Input::GetTouch(int index) { return in().GetTouch(index); }
Vector3 Input::mousePosition() { return in().mousePosition(); }
bool Input::GetMouseButton(int button) { return in().GetMouseButton(button); }
bool Input::GetMouseButtonDown(int button) { return in().GetMouseButtonDown(button); }
bool Input::GetMouseButtonUp(int button) { return in().GetMouseButtonUp(button); }
Vector3 Input::acceleration() { return in().acceleration(); }

}  // namespace eng
