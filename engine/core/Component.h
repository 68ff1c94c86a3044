#pragma once
// Base of every scene component.
//
// Callbacks (override the ones you need; only overridden per-frame callbacks
// are put on the frame's dispatch lists):
// - Awake: once, when the object is first active in the hierarchy.
// - OnEnable / OnDisable: each time the component becomes live (enabled on an
//   active object) or stops being live.
// - Start: once, before the component's first Update, in the start pass of the
//   first frame after it first became live. A component disabled at load gets
//   its Start in the frame after its first enable. A re-enable never reruns it.
// - FixedUpdate (each physics step), Update, LateUpdate, OnGUI (each GUI pass).
// - Contact and trigger callbacks, raised by the physics module after each step
//   to enabled components only.
// - OnDestroy: when the component or its object is destroyed (end of frame).
// Component memory is pooled by size, so components made and ended over and
// over (a rocket's) reuse their blocks.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/ClassInfo.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Value.h"

namespace eng {

class GameObject;
class Transform;
class Collider;
struct Collision;
struct RoutineEntry;

enum CallbackBits : uint32_t {
  kCbUpdate = 1u << 0,
  kCbFixedUpdate = 1u << 1,
  kCbLateUpdate = 1u << 2,
  kCbOnGUI = 1u << 3,
  kCbCollision = 1u << 4,  // any of the three collision callbacks
  kCbTrigger = 1u << 5,    // any of the three trigger callbacks
  kCbCollisionStay = 1u << 6,
  kCbTriggerStay = 1u << 7,
};
constexpr int kDispatchKinds = 4;  // update, fixed update, late update, GUI

// Identifies one started routine; may refer to a routine that has ended.
struct RoutineId {
  uint64_t order = 0;
  uint32_t slot = 0;
};

class Component : public Object {
 public:
  Component() = default;
  Component(const Component& o);
  Component& operator=(const Component& o);
  ~Component() override;
  // Components come from a pool of their own (engine/core/BlockPool.h).
  static void* operator new(std::size_t size);
  static void operator delete(void* block, std::size_t size) noexcept;

  static const ClassInfo& StaticClass();
  virtual const ClassInfo& classInfo() const { return StaticClass(); }
  virtual std::unique_ptr<Component> Clone() const { return nullptr; }
  virtual void CopyFieldsFrom(const Component&) {}

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnGUI() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnCollisionEnter(const Collision&) {}
  virtual void OnCollisionStay(const Collision&) {}
  virtual void OnCollisionExit(const Collision&) {}
  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnTriggerStay(Collider&) {}
  virtual void OnTriggerExit(Collider&) {}

  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const;
  const std::string& name() const;
  const std::string& tag() const;
  bool CompareTag(std::string_view tag) const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool on);
  // Enabled on an object that is active in the hierarchy, and not destroyed.
  bool isActiveAndEnabled() const { return live_; }
  bool destroyed() const { return destroying_; }
  uint32_t callbacks() const { return callbacks_; }

  template <class T>
  T* GetComponent() const;

  // Routines.
  RoutineId StartCoroutine(Routine routine);
  // By name through the class table; an unknown name logs and starts nothing.
  RoutineId StartCoroutine(std::string_view name, const Value& arg = {});
  void StopCoroutine(std::string_view name);
  void StopCoroutine(RoutineId id);
  void StopAllCoroutines();

  // Named calls.
  // Ignored on a component (or object) that is being destroyed. A repeating
  // call needs a period above 0: any other is refused with a log line.
  void Invoke(std::string_view name, double delay);
  void InvokeRepeating(std::string_view name, double delay, double rate);
  void CancelInvoke();
  void CancelInvoke(std::string_view name);
  bool IsInvoking(std::string_view name) const;
  // Calls a declared operation now; false (and a log line) when unknown.
  bool CallOperation(std::string_view name, const Value& arg = {});

 protected:
  // Hooks for engine modules (physics, navigation): run before OnEnable and
  // after OnDisable, so game subclasses need not call a base.
  virtual void EngineEnabled() {}
  virtual void EngineDisabled() {}

 private:
  friend class World;
  friend class GameObject;
  friend class RoutineScheduler;
  GameObject* gameObject_ = nullptr;
  RoutineEntry* routines_ = nullptr;  // the scheduler's list of this component's entries
  uint32_t callbacks_ = 0;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool live_ = false;
  bool destroying_ = false;
  bool gone_ = false;  // taken down; freed at the end of the destroy pass
  bool inLists_ = false;
  bool startQueued_ = false;
  int listIndex_[kDispatchKinds] = {-1, -1, -1, -1};
};

namespace detail {
template <class T>
constexpr uint32_t CallbackMask() {
  uint32_t m = 0;
  if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) m |= kCbUpdate;
  if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) m |= kCbFixedUpdate;
  if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) m |= kCbLateUpdate;
  if constexpr (!std::is_same_v<decltype(&T::OnGUI), void (Component::*)()>) m |= kCbOnGUI;
  using CollisionFn = void (Component::*)(const Collision&);
  using TriggerFn = void (Component::*)(Collider&);
  if constexpr (!std::is_same_v<decltype(&T::OnCollisionEnter), CollisionFn> ||
                !std::is_same_v<decltype(&T::OnCollisionStay), CollisionFn> ||
                !std::is_same_v<decltype(&T::OnCollisionExit), CollisionFn>)
    m |= kCbCollision;
  if constexpr (!std::is_same_v<decltype(&T::OnCollisionStay), CollisionFn>) m |= kCbCollisionStay;
  if constexpr (!std::is_same_v<decltype(&T::OnTriggerEnter), TriggerFn> ||
                !std::is_same_v<decltype(&T::OnTriggerStay), TriggerFn> ||
                !std::is_same_v<decltype(&T::OnTriggerExit), TriggerFn>)
    m |= kCbTrigger;
  if constexpr (!std::is_same_v<decltype(&T::OnTriggerStay), TriggerFn>) m |= kCbTriggerStay;
  return m;
}
}  // namespace detail

}  // namespace eng
