#pragma once
// A scene object: name, tag, layer, active flag, transform and components.
// Created through World::CreateObject (or Instantiate); owned by the world.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/BlockAllocator.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace eng {

class World;

// An object's components, in attach order; the lists' storage is pooled.
using ComponentList = std::vector<std::unique_ptr<Component>, BlockAllocator<std::unique_ptr<Component>>>;

class GameObject : public Object {
 public:
  GameObject(World& world, std::string name);
  ~GameObject() override;
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  // Objects come from a pool of their own (engine/core/BlockPool.h), so
  // objects made and destroyed over and over reuse their blocks.
  static void* operator new(std::size_t size);
  static void operator delete(void* block, std::size_t size) noexcept;

  const std::string& name() const { return name_; }
  void setName(std::string name);
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag);
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void setLayer(int layer);

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  // Switching off: disable callbacks for the subtree's live components and
  // every routine of the subtree's components is dropped. Switching on: awake
  // (first time) and enable callbacks for the subtree.
  void SetActive(bool on);

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  World& world() const { return *world_; }
  // Destroy was called; the object gets no more callbacks.
  bool destroyed() const { return destroying_; }
  uint64_t creationOrder() const { return creationOrder_; }

  // T must carry its own registration (ENG_COMPONENT or a sibling macro), or
  // a copy of it would be made as its base class.
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_same_v<decltype(&T::Clone), std::unique_ptr<Component> (T::*)() const>,
                  "this component class lacks its own ENG_COMPONENT registration");
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    raw->callbacks_ = detail::CallbackMask<T>();
    AttachComponent(std::move(c));
    return raw;
  }

  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (!c->destroying_)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
      if (!c->destroying_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  // Depth first from this object; inactive objects only when asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (Transform* child : transform_.children())
      if (auto* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    collectInChildren<T>(out, includeInactive);
    return out;
  }
  // The same into out (cleared first), so a caller keeps its capacity.
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    out.clear();
    collectInChildren<T>(out, includeInactive);
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const Transform* t = &transform_; t; t = t->parent())
      if (auto* c = t->gameObject().GetComponent<T>()) return c;
    return nullptr;
  }
  Component* GetComponentByClass(std::string_view className) const;
  // Engine use: adds a component made elsewhere (a copy, for instance).
  void AttachComponent(std::unique_ptr<Component> c);
  const ComponentList& components() const { return components_; }

  // Calls the named operation on every component that declares it, enabled
  // or not; does nothing while the object is inactive. The argument may be a
  // plain value or an object or component (GameObject*, Component*, ...).
  void SendMessage(std::string_view name, const Value& arg = {});

  // First active object with that name or tag, in creation order; null if none.
  static GameObject* Find(std::string_view name);
  static GameObject* FindWithTag(std::string_view tag);
  static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

 private:
  friend class World;
  friend class Transform;
  template <class T>
  void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (const auto& c : components_)
      if (!c->destroying_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (Transform* child : transform_.children()) child->gameObject().collectInChildren<T>(out, includeInactive);
  }


  World* world_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool destroying_ = false;
  bool gone_ = false;  // taken down; freed at the end of the destroy pass
  uint64_t creationOrder_ = 0;
  Transform transform_;
  ComponentList components_;
};

template <class T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}

// Deferred to the end of the frame (or to the end of the frame that meets a
// deadline `delay` seconds of scaled time away, engine/time/Deadline.h); the
// object stops getting callbacks at once. Destroying twice is a no-op.
void Destroy(GameObject* object, double delay = 0);
void Destroy(Component* component);
// Copies a template object with its children, components and field values;
// handles inside the copied subtree are pointed at the copies. Templates sit
// switched off under an inactive holder; a copy is made active (its children
// keep their own flags) and placed at the root with the template's world
// pose, unless the options say otherwise; under a parent it takes the
// template's local pose. A component whose class lacks its own registration
// (ENG_COMPONENT; AddComponent refuses such a class at compile time, so only
// one attached otherwise) is not copied, rather than copied as its base
// class: a log line names it.
struct InstantiateOptions {
  Transform* parent = nullptr;
  bool active = true;
};
GameObject* Instantiate(const GameObject& original, const InstantiateOptions& options);
GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);
GameObject* Instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);

}  // namespace eng
