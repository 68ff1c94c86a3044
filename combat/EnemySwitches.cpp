#include "combat/EnemySwitches.h"

#include "engine/anim/Animator.h"

eng::Animator* PlayState(eng::GameObject* o, std::string_view state) {
  eng::Animator* a = o ? o->GetComponent<eng::Animator>() : nullptr;
  if (a) a->Play(state);
  return a;
}

eng::Animator* SetAnimBool(eng::GameObject* o, std::string_view name, bool value) {
  eng::Animator* a = o ? o->GetComponent<eng::Animator>() : nullptr;
  if (a) a->SetBool(name, value);
  return a;
}
