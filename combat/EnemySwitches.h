#pragma once
// Small switches on an enemy's parts, shared by the enemy components. Each
// does nothing for a missing object or component.
#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"

// Enables or disables the first component of type T on `o`.
template <class T>
void SwitchComponent(eng::GameObject* o, bool on) {
  if (!o) return;
  if (T* c = o->GetComponent<T>()) c->setEnabled(on);
}

inline void SwitchObject(eng::GameObject* o, bool on) {
  if (o) o->SetActive(on);
}

// Locks every position and rotation axis of `o`'s rigid body, or none.
void FreezeBody(eng::GameObject* o, bool frozen);
// Turns gravity of `o`'s rigid body on or off.
void SetGravity(eng::GameObject* o, bool on);
// N (1 to 4) when `name` is `pre` N `post`, else 0.
int Numbered(std::string_view name, std::string_view pre, std::string_view post);
// Jumps the animator of `o` to `state`; returns the animator touched.
eng::Animator* PlayState(eng::GameObject* o, std::string_view state);
// Sets an animator bool on `o`; returns the animator touched.
eng::Animator* SetAnimBool(eng::GameObject* o, std::string_view name, bool value);
