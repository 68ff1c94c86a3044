/*
 * Gives components their pooled memory, their enabled switch and their named calls, leaving the
 * real work to the owning object and its world. Names are resolved through classInfo(), so a
 * derived class's table is searched before its bases. Coroutines and delayed calls become entries
 * in the world's routine scheduler, keyed by this component, while CallOperation runs a plain
 * operation at once. Most of these methods need gameObject_ to be set already.
 */
#include "engine/core/Component.h"

#include "engine/core/BlockPool.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace eng {

const ClassInfo& Component::StaticClass() {
  static const ClassInfo info("Component", {});
  return info;
}

// Besides the Object part, only the callback mask and enabled flag are copied. Owner, routine list
// and life-cycle flags keep their defaults, so a clone starts unattached and not yet awake.
Component::Component(const Component& o) : Object(o), callbacks_(o.callbacks_), enabled_(o.enabled_) {}

Component& Component::operator=(const Component&) { return *this; }  // identity and state stay

Component::~Component() = default;

namespace {
BlockPool& componentPool() {
  static BlockPool pool;
  return pool;
}
}  // namespace

void* Component::operator new(std::size_t size) { return componentPool().Take(size); }
// The size selects the pool's list, so it must be the one allocated with; the virtual destructor
// ensures that deleting through a base pointer passes the derived class's size.
void Component::operator delete(void* block, std::size_t size) noexcept { componentPool().Give(block, size); }

Transform& Component::transform() const { return gameObject_->transform(); }
const std::string& Component::name() const { return gameObject_->name(); }
const std::string& Component::tag() const { return gameObject_->tag(); }
bool Component::CompareTag(std::string_view t) const { return gameObject_->CompareTag(t); }

void Component::setEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  // Without an owner only the flag changes, as there is no world to refresh yet.
  if (gameObject_) gameObject_->world().RefreshComponent(*this);
}

RoutineId Component::StartCoroutine(Routine routine) {
  if (destroying_ || !gameObject_ || !gameObject_->activeInHierarchy()) {
    Log::Write(classInfo().name() + ": a routine cannot start on an inactive or destroyed object");
    return {};
  }
  return gameObject_->world().routines().Start(*this, std::move(routine), {});
}

RoutineId Component::StartCoroutine(std::string_view name, const Value& arg) {
  const Member* m = classInfo().Find(name);
  if (!m || !m->isRoutine) {
    Log::Write(classInfo().name() + " has no routine " + std::string(name));
    return {};
  }
  if (destroying_ || !gameObject_ || !gameObject_->activeInHierarchy()) {
    Log::Write(classInfo().name() + ": routine " + std::string(name) + " cannot start on an inactive object");
    return {};
  }
  // The routine is made only after the checks above, so a refused start never calls the member.
  return gameObject_->world().routines().Start(*this, m->make(*this, arg), name);
}

void Component::StopCoroutine(std::string_view name) { gameObject_->world().routines().Stop(*this, name); }
void Component::StopCoroutine(RoutineId id) { gameObject_->world().routines().Stop(id); }
void Component::StopAllCoroutines() { gameObject_->world().routines().StopAll(*this); }

// A call scheduled on a component that is being destroyed would outlive it.
void Component::Invoke(std::string_view name, double delay) {
  if (destroying_ || gameObject_->destroyed()) return;
  gameObject_->world().routines().AddInvoke(*this, name, delay, -1);
}
void Component::InvokeRepeating(std::string_view name, double delay, double rate) {
  if (destroying_ || gameObject_->destroyed()) return;
  // Written as a negation so that a NaN period is refused too, which rate <= 0 would let through.
  if (!(rate > 0)) {
    Log::Write(classInfo().name() + ": repeating call " + std::string(name) + " refused: period " +
               std::to_string(rate) + " is not above 0");
    return;
  }
  gameObject_->world().routines().AddInvoke(*this, name, delay, rate);
}
void Component::CancelInvoke() { gameObject_->world().routines().CancelInvokes(*this, {}); }
void Component::CancelInvoke(std::string_view name) { gameObject_->world().routines().CancelInvokes(*this, name); }
bool Component::IsInvoking(std::string_view name) const {
  return gameObject_->world().routines().IsInvoking(*this, name);
}

bool Component::CallOperation(std::string_view name, const Value& arg) {
  const Member* m = classInfo().Find(name);
  if (!m) {
    Log::Write(classInfo().name() + " has no operation " + std::string(name));
    return false;
  }
  if (m->isRoutine) {
    StartCoroutine(name, arg);
    // True means the name was found, even if StartCoroutine refused because the object is
    // inactive.
    return true;
  }
  World& w = gameObject_->world();
  // An operation can throw, for example when its argument is an object of another kind, so the
  // call runs inside Guard.
  w.Guard(this, m->name.c_str(), [&] { m->call(*this, arg); });
  return true;
}

}  // namespace eng
