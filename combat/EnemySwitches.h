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

// Jumps the animator of `o` to `state`; returns the animator touched.
eng::Animator* PlayState(eng::GameObject* o, std::string_view state);
// Sets an animator bool on `o`; returns the animator touched.
eng::Animator* SetAnimBool(eng::GameObject* o, std::string_view name, bool value);
