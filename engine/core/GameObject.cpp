/*
 * Changes an object's state and tells its world, passes messages to components and copies whole
 * object trees. The setters return early on an unchanged value, so the world hears of real changes
 * only. Copying takes two passes inside one deferral: cloneTree builds the objects and components
 * and records pairs of template and copy, then the field values are copied with those pairs as the
 * current remap, so handles land inside the new tree.
 */
#include "engine/core/GameObject.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>
#include <algorithm>

#include "engine/core/BlockPool.h"
#include "engine/core/ListPool.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace eng {

GameObject::GameObject(World& world, std::string name)
    : world_(&world), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

namespace {
BlockPool& objectPool() {
  static BlockPool pool;
  return pool;
}
}  // namespace

void* GameObject::operator new(std::size_t size) { return objectPool().Take(size); }
void GameObject::operator delete(void* block, std::size_t size) noexcept { objectPool().Give(block, size); }

void GameObject::setName(std::string name) {
  if (name == name_) return;
  // The old name is moved out first, so the world's hook can see both: name() already gives the
  // new one and the argument holds the old.
  std::string old = std::move(name_);
  name_ = std::move(name);
  world_->OnNameChanged(*this, old);
  world_->strings().Keep(std::move(old));
}

void GameObject::setTag(std::string tag) {
  if (tag == tag_) return;
  std::string old = std::move(tag_);
  tag_ = std::move(tag);
  world_->OnTagChanged(*this, old);
  world_->strings().Keep(std::move(old));
}

void GameObject::setLayer(int layer) {
  if (layer == layer_) return;
  layer_ = layer;
  world_->OnLayerChanged(*this);
}

void GameObject::SetActive(bool on) {
  // An object being destroyed ignores the switch and keeps its flag as it was.
  if (activeSelf_ == on || destroying_) return;
  activeSelf_ = on;
  world_->OnActiveChanged(*this);
}

void GameObject::AttachComponent(std::unique_ptr<Component> c) {
  Component& ref = *c;
  // The owner is set before the world hears of the component, so the hook can already reach it.
  ref.gameObject_ = this;
  components_.push_back(std::move(c));
  world_->OnComponentAttached(ref);
}

Component* GameObject::GetComponentByClass(std::string_view className) const {
  for (const auto& c : components_)
    if (!c->destroying_ && c->classInfo().name() == className) return c.get();
  return nullptr;
}

void GameObject::SendMessage(std::string_view name, const Value& arg) {
  if (!activeInHierarchy_) return;
  // Walks by index and reads the size afresh each time, because a called operation may attach a
  // component and so move the list's storage, which would break an iterator. A component attached
  // that way gets the message too.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (c->destroying_) continue;
    const Member* m = c->classInfo().Find(name);
    if (!m) continue;
    if (m->isRoutine)
      c->StartCoroutine(name, arg);
    else
      world_->Guard(c, m->name.c_str(), [&] { m->call(*c, arg); });
  }
}

GameObject* GameObject::Find(std::string_view name) { return World::Get().Find(name); }
GameObject* GameObject::FindWithTag(std::string_view tag) { return World::Get().FindWithTag(tag); }
std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
  return World::Get().FindAllWithTag(tag);
}

void Destroy(GameObject* object, double delay) {
  if (object) object->world().ScheduleDestroy(*object, delay);
}

void Destroy(Component* component) {
  if (component) component->gameObject().world().ScheduleDestroy(*component);
}

namespace {
using RemapTable = detail::RemapPairs;

std::string typeName(const std::type_info& t) {
  int status = 0;
  // The demangled text is malloc'ed, so it is copied and then freed; on failure it is null, which
  // free accepts.
  char* plain = abi::__cxa_demangle(t.name(), nullptr, nullptr, &status);
  std::string out = status == 0 && plain ? plain : t.name();
  std::free(plain);
  return out;
}

// A copy of c, or null (logged) when its class cannot make a faithful one.
std::unique_ptr<Component> copyOf(const Component& c, const GameObject& owner) {
  std::unique_ptr<Component> copy = c.Clone();
  if (!copy) {
    Log::Write("Instantiate: " + c.classInfo().name() + " on " + owner.name() + " cannot be copied");
    return nullptr;
  }
  // A class without its own Clone inherits its base's, which makes a base object; comparing the
  // two dynamic types catches that.
  if (typeid(*copy) != typeid(c)) {
    Log::Write("Instantiate: " + typeName(typeid(c)) + " on " + owner.name() +
               " lacks its own ENG_COMPONENT registration; not copied (it would be a " +
               copy->classInfo().name() + ")");
    return nullptr;
  }
  return copy;
}

GameObject* cloneTree(const GameObject& src, Transform* parent, RemapTable& map,
                      std::vector<std::pair<const Component*, Component*>>& pairs) {
  World& w = src.world();
  GameObject& dst = w.CreateObject(w.strings().Make(src.name()), parent);
  if (src.tag() != dst.tag()) dst.setTag(w.strings().Make(src.tag()));
  dst.setLayer(src.layer());
  dst.transform().setLocalPosition(src.transform().localPosition());
  dst.transform().setLocalRotation(src.transform().localRotation());
  dst.transform().setLocalScale(src.transform().localScale());
  if (!src.activeSelf()) dst.SetActive(false);
  map.emplace_back(&src, &dst);
  // The transform is an object with its own identity, so a handle to it needs its own pair.
  map.emplace_back(&src.transform(), &dst.transform());
  for (const auto& c : src.components()) {
    if (c->destroyed()) continue;
    std::unique_ptr<Component> copy = copyOf(*c, src);
    if (!copy) continue;
    Component* raw = copy.get();
    map.emplace_back(c.get(), raw);
    pairs.emplace_back(c.get(), raw);
    dst.AttachComponent(std::move(copy));
  }
  for (Transform* child : src.transform().children())
    if (!child->gameObject().destroyed()) cloneTree(child->gameObject(), &dst.transform(), map, pairs);
  return &dst;
}
}  // namespace

GameObject* Instantiate(const GameObject& original, const InstantiateOptions& options) {
  World& w = original.world();
  static ListPool<RemapTable::value_type> remapLists;  // kept for their capacity
  auto map = remapLists.Borrow();
  static ListPool<std::pair<const Component*, Component*>> pairLists;  // template and copy, kept for their capacity
  auto pairs = pairLists.Borrow();
  w.BeginDeferral();
  GameObject* root = cloneTree(original, options.parent, *map, *pairs);
  root->setName(w.strings().Make(original.name(), "(Clone)"));
  // cloneTree copied the local pose, which is relative to the template's parent. With a template
  // at local x 2 under an unrotated, unscaled holder at x 10, the root copy is moved from 2 to 12.
  if (!options.parent) {
    root->transform().setPosition(original.transform().position());
    root->transform().setRotation(original.transform().rotation());
  }
  root->SetActive(options.active);
  // Remapped searches by halves, so the pairs must be in order of template address; cloneTree adds
  // them in visiting order.
  std::sort(map->begin(), map->end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  detail::SetCurrentRemap(&*map);
  // Runs once the whole tree exists: earlier, a root component's handle to a child would find no
  // pair and stay on the template's child. Handles to objects outside the tree have no pair and
  // keep their target.
  for (auto& [src, dst] : *pairs) dst->CopyFieldsFrom(*src);
  detail::SetCurrentRemap(nullptr);
  w.EndDeferral();
  return root;
}

GameObject* Instantiate(const GameObject& original, Transform* parent) {
  return Instantiate(original, InstantiateOptions{parent, true});
}

GameObject* Instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
  World& w = original.world();
  // Wraps the inner call's own deferral, so the given world pose is in place before this outer one
  // ends.
  w.BeginDeferral();
  GameObject* root = Instantiate(original, parent);
  root->transform().setPosition(position);
  root->transform().setRotation(rotation);
  w.EndDeferral();
  return root;
}

}  // namespace eng
