/*
 * Wraps component lookups so that callers can chain switches without null checks, and reads the
 * number out of object names.
 */
#include "combat/EnemySwitches.h"

#include "engine/anim/Animator.h"
#include "engine/physics/Rigidbody.h"

eng::Animator* PlayState(eng::GameObject* o, std::string_view state) {
  eng::Animator* a = o ? o->GetComponent<eng::Animator>() : nullptr;
  if (a) a->Play(state);
  // Null tells the caller that nothing was touched, so it can keep its earlier animator.
  return a;
}

eng::Animator* SetAnimBool(eng::GameObject* o, std::string_view name, bool value) {
  eng::Animator* a = o ? o->GetComponent<eng::Animator>() : nullptr;
  if (a) a->SetBool(name, value);
  return a;
}

void FreezeBody(eng::GameObject* o, bool frozen) {
  if (!o) return;
  if (auto* rb = o->GetComponent<eng::Rigidbody>()) rb->setConstraints(frozen ? eng::kFreezeAll : eng::kConstraintsNone);
}

void SetGravity(eng::GameObject* o, bool on) {
  if (!o) return;
  if (auto* rb = o->GetComponent<eng::Rigidbody>()) rb->setUseGravity(on);
}

int Numbered(std::string_view name, std::string_view pre, std::string_view post) {
  // Exactly one character may stand between the two parts; the check also keeps the substr and
  // index calls below in range.
  if (name.size() != pre.size() + 1 + post.size()) return 0;
  if (name.substr(0, pre.size()) != pre || name.substr(pre.size() + 1) != post) return 0;
  const char d = name[pre.size()];
  // "Gangster3_firehit" gives 3; "Gangster7_firehit" gives 0.
  return d >= '1' && d <= '4' ? d - '0' : 0;
}
