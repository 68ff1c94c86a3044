/*
 * Runs one game world: it loads scenes, steps frames and takes components through Awake, OnEnable,
 * Start, the per-frame callbacks, OnDisable and OnDestroy. Callbacks may create, switch, reparent
 * or destroy things while lists are being walked, so a change is marked at once, removals leave
 * holes, and release() frees the objects later. A frame begins with input, Starts and physics
 * steps, goes on through Update, systems, routines, LateUpdate and OnGUI, and closes with
 * endOfFrame(), which carries out destroys and, last, a requested scene load. Lookups go through
 * name, tag and class indexes that have to follow creation, renaming and release.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/MissingReference.h"
#include "engine/time/Deadline.h"

namespace eng {
namespace {
World* g_current = nullptr;
// Worlds alive, oldest first.
std::vector<World*>& liveWorlds() {
  static std::vector<World*> all;
  return all;
}
// The kind number indexes this table, kKindNames, lists_ and a component's listIndex_ alike, so
// all of them must keep the same order.
constexpr uint32_t kKindBits[kDispatchKinds] = {kCbUpdate, kCbFixedUpdate, kCbLateUpdate, kCbOnGUI};
constexpr const char* kKindNames[kDispatchKinds] = {"Update", "FixedUpdate", "LateUpdate", "OnGUI"};
constexpr int kUpdate = 0, kFixed = 1, kLate = 2, kGui = 3;

// The sink holds the bare world pointer, so a world that goes away must have it replaced, as the
// destructor does at its end.
void installLogSink(World* w) {
  if (w)
    Log::SetSink([w](std::string_view line) { w->trace().Add("log", line); });
  else
    Log::SetSink({});
}
}  // namespace

World::World()
    : prefs_(),
      platform_(trace_),
      ads_(trace_),
      analytics_(trace_),
      routines_(clock_) {
  liveWorlds().push_back(this);
  g_current = this;
  // Room up front for a busy level's updaters and timed destroys.
  for (DispatchList& l : lists_) {
    l.items.reserve(256);
    l.pending.reserve(64);
  }
  delayedDestroy_.reserve(64);
  // Ends of frame swap these in and out: room in both.
  for (auto* list : {&pendingDestroy_, &endRoots_}) list->reserve(64);
  for (auto* list : {&pendingComponentDestroy_, &endComps_}) list->reserve(64);
  trace_.SetClock(&clock_.frame, &clock_.time);
  installLogSink(this);
  prefs_.SetWriteListener([this](const std::string& key, const std::string& type, const std::string& value) {
    trace_.Add("pref", {key, " = ", value, " (", type, ")"});
  });
}

// The scene is unloaded while the systems still exist, because they are told of it. Preferences
// are flushed after that, so values written by the last callbacks are included.
World::~World() {
  g_current = this;  // the take-down's callbacks reach this world
  installLogSink(this);
  unloadScene();
  routines_.Clear();
  prefs_.Flush();
  systemsByKind_.clear();
  systems_.clear();
  auto& all = liveWorlds();
  all.erase(std::remove(all.begin(), all.end(), this), all.end());
  // The newest world left takes over: with A, B and C alive, destroying C makes B current.
  g_current = all.empty() ? nullptr : all.back();
  installLogSink(g_current);
}

World* World::Current() { return g_current; }

// Hands out 0, 1, 2 and so on, one number per call, shared by all worlds.
size_t World::nextSystemKind() {
  static size_t count = 0;
  return count++;
}

World& World::Get() {
  if (!g_current) throw MissingReference("no world is running");
  return *g_current;
}

// Writes lines such as "Door.Start: missing reference: ..."; a null component is logged as
// "engine".
void World::logGuardFailure(const Component* c, const char* what, const std::exception& e) {
  std::string who = c ? c->classInfo().name() : std::string("engine");
  bool missing = dynamic_cast<const MissingReference*>(&e) != nullptr;
  Log::Write(who + "." + what + (missing ? ": missing reference: " : ": error: ") + e.what());
}

// ---- scenes ---------------------------------------------------------------

void World::SetBuild(Build build) { build_ = std::move(build); }

void World::RequestLoad(int index) {
  if (index < 0 || index >= build_.count()) {
    Log::Write("SceneManager: no scene at build index " + std::to_string(index));
    return;
  }
  // Only noted here; endOfFrame() does the load, so the running frame finishes in the old scene. A
  // later valid request replaces this one, a refused one leaves it standing.
  requestedIndex_ = index;
}

void World::RequestLoad(std::string_view name) {
  int index = build_.IndexOf(name);
  if (index < 0) {
    Log::Write("SceneManager: no scene named " + std::string(name));
    return;
  }
  requestedIndex_ = index;
}

// Objects made by the build function wait in deferred_ until EndDeferral(), so an Awake can
// already find objects built after its own. If the build throws a std::exception, what it made so
// far is kept and woken, SceneStarted still runs and the result is true.
bool World::LoadSceneNow(int index) {
  if (index < 0 || index >= build_.count()) {
    Log::Write("SceneManager: no scene at build index " + std::to_string(index));
    return false;
  }
  loading_ = true;
  unloadScene();
  // After the unload, so that preferences written in OnDisable or OnDestroy are flushed too.
  prefs_.Flush();
  activeIndex_ = index;
  activeName_ = build_.scenes[static_cast<size_t>(index)].name;
  ++scenesLoaded_;
  trace_.Add("scene", activeName_ + " (" + std::to_string(index) + ")");
  BeginDeferral();
  try {
    build_.scenes[static_cast<size_t>(index)].build(*this);
  } catch (const std::exception& e) {
    Log::Write("scene " + activeName_ + " failed to build: " + e.what());
  }
  loading_ = false;
  EndDeferral();
  forEachSystem("SceneStarted", [](WorldSystem& s) { s.SceneStarted(); });
  return true;
}

// Takes the scene down in rounds until one starts with neither trees nor components left, since
// callbacks may create more. Nothing is freed between rounds: gone objects stay in objects_ until
// release(), so pointers to them hold meanwhile.
void World::unloadScene() {
  forEachSystem("SceneUnloading", [](WorldSystem& s) { s.SceneUnloading(); });
  // From here on created objects are born as destroying and attached components are not woken.
  unloading_ = true;
  std::vector<Ref<GameObject>> roots;
  std::vector<Ref<Component>> comps;
  for (;;) {
    // Trees in creation order; a later round takes what the callbacks made.
    roots.clear();
    for (const auto& o : objects_) {
      const Transform* p = o->transform_.parent();
      // An object hung under a tree already taken down counts as a root of its own, or no later
      // round would reach it.
      if (!o->gone_ && (!p || p->gameObject().gone_)) roots.emplace_back(o.get());
    }
    comps.clear();
    comps.swap(pendingComponentDestroy_);
    for (auto& c : comps)
      if (Component* p = c.get()) destroyComponentNow(*p);
    pendingDestroy_.clear();  // every tree is in roots
    if (roots.empty() && comps.empty()) break;
    takeDownTrees(roots);
  }
  release();
  dropEmpty(byName_);
  dropEmpty(byTag_);
  dropEmpty(byClass_);
  delayedDestroy_.clear();
  pendingStarts_.clear();
  deferred_.clear();
  // Drops a load requested before or during the unload; one made while the new scene builds or
  // wakes survives.
  requestedIndex_ = -1;
  unloading_ = false;
}

// ---- frames ---------------------------------------------------------------

void World::RunFrame(float dt) {
  // A bad step counts as zero, and the frame still runs.
  if (!std::isfinite(dt) || dt < 0) dt = 0;
  ++clock_.frame;
  clock_.unscaledDeltaTime = dt;
  clock_.realtime += dt;
  // Only game time is scaled: with dt 0.02 and timeScale 0.5, time gains 0.01 and realtime 0.02.
  clock_.deltaTime = dt * clock_.timeScale;
  clock_.time += clock_.deltaTime;

  input_.BeginFrame();
  ads_.Tick();
  // Ahead of physics and Update, so a component started now gets its first FixedUpdate and Update
  // in this same frame.
  runStarts();
  runPhysics();
  dispatch(kUpdate);
  forEachSystem("FrameUpdate", [this](WorldSystem& s) { s.FrameUpdate(clock_.deltaTime); });
  routines_.RunDue();
  dispatch(kLate);
  for (int i = 0; i < guiPassesPerFrame; ++i) dispatch(kGui);
  endOfFrame();
  input_.EndFrame();
}

void World::RunFrames(int count, float dt) {
  for (int i = 0; i < count; ++i) RunFrame(dt);
}

void World::RunFor(double seconds, float dt) {
  // Written this way round to turn away NaN as well; with a zero step realtime would never reach
  // the target.
  if (!(dt > 0)) return;
  const double target = DeadlineMetAt(clock_.realtime, seconds);
  while (clock_.realtime < target) RunFrame(dt);
}

void World::runStarts() {
  if (pendingStarts_.empty()) return;
  // Starts queued by these Starts go into the kept list swapped in here.
  auto batch = componentLists_.Borrow();
  batch->swap(pendingStarts_);
  for (Component* c : *batch) {
    if (!c) continue;
    // Cleared even for a component that is skipped, so that switching it on again can queue it
    // anew.
    c->startQueued_ = false;
    if (!c->live_ || c->started_) continue;
    // Set before the call: a Start that switches its component off and on again then goes straight
    // to the lists and is not queued a second time.
    c->started_ = true;
    Guard(c, "Start", [&] { c->Start(); });
    if (c->live_) addToLists(*c);
  }
}

// Pays out game time in fixed steps and carries the rest over to the next frame. The small
// tolerance lets a step run when rounding left the sum a hair short.
void World::runPhysics() {
  clock_.physicsAccumulator += clock_.deltaTime;
  int steps = 0;
  while (clock_.physicsAccumulator + 1e-9 >= clock_.fixedDeltaTime && steps < maxPhysicsStepsPerFrame) {
    float step = clock_.fixedDeltaTime;
    clock_.physicsAccumulator -= step;
    clock_.fixedTime += step;
    ++steps;
    clock_.inFixedStep = true;
    input_.BeginPhysicsStep();
    dispatch(kFixed);
    forEachSystem("PhysicsStep", [step](WorldSystem& s) { s.PhysicsStep(step); });
    clock_.inFixedStep = false;
    ++clock_.physicsSteps;
    routines_.RunPhysicsWaiters();
    input_.EndPhysicsStep();
  }
  // After hitting the step limit, whole steps still owed are dropped and only the fraction stays.
  // With a step of 0.5 and a limit of 2, 1.75 runs two steps, leaves 0.75 and keeps 0.25.
  if (clock_.physicsAccumulator >= clock_.fixedDeltaTime)
    clock_.physicsAccumulator = std::fmod(clock_.physicsAccumulator, static_cast<double>(clock_.fixedDeltaTime));
}

// Closes the holes and appends the newcomers, keeping the order of joining. Each moved component's
// listIndex_ must be rewritten with it: in [A, null, C], C goes from 2 to 1. Must not run while
// the list is being walked, which is why dispatch() calls it first.
void World::mergePending(int kind) {
  DispatchList& l = lists_[kind];
  if (l.holes) {
    size_t w = 0;
    for (size_t r = 0; r < l.items.size(); ++r) {
      Component* c = l.items[r];
      if (!c) continue;
      c->listIndex_[kind] = static_cast<int>(w);
      l.items[w++] = c;
    }
    l.items.resize(w);
    l.holes = 0;
  }
  if (!l.pending.empty()) {
    for (Component* c : l.pending) {
      if (!c) continue;
      c->listIndex_[kind] = static_cast<int>(l.items.size());
      l.items.push_back(c);
    }
    l.pending.clear();
  }
}

void World::dispatch(int kind) {
  mergePending(kind);
  DispatchList& l = lists_[kind];
  // The length is fixed for the pass: additions go to pending and removals only null a slot, so
  // items neither grows nor shifts under the loop.
  const size_t n = l.items.size();
  const char* what = kKindNames[kind];
  for (size_t i = 0; i < n; ++i) {
    Component* c = l.items[i];
    if (!c) continue;
    // Inside the loop, so that a component that throws is logged and the rest still get their
    // call.
    try {
      switch (kind) {
        case kUpdate:
          c->Update();
          break;
        case kFixed:
          c->FixedUpdate();
          break;
        case kLate:
          c->LateUpdate();
          break;
        default:
          c->OnGUI();
          break;
      }
    } catch (const std::exception& e) {
      logGuardFailure(c, what, e);
    }
  }
}

void World::addToLists(Component& c) {
  if (c.inLists_) return;
  c.inLists_ = true;
  for (int k = 0; k < kDispatchKinds; ++k) {
    if (!(c.callbacks_ & kKindBits[k])) continue;
    DispatchList& l = lists_[k];
    // One number tells three states: 0 and up is a slot in items, -1 is no list, -2 and below a
    // slot in pending. Pending slot 3 is stored as -5, and removeFromLists() gets 3 back from
    // -(-5) - 2.
    c.listIndex_[k] = -static_cast<int>(l.pending.size()) - 2;
    l.pending.push_back(&c);
  }
}

void World::removeFromLists(Component& c) {
  if (!c.inLists_) return;
  c.inLists_ = false;
  for (int k = 0; k < kDispatchKinds; ++k) {
    int idx = c.listIndex_[k];
    if (idx == -1) continue;
    DispatchList& l = lists_[k];
    if (idx >= 0) {
      // Nulled and not erased, as dispatch() may be walking this list right now.
      l.items[static_cast<size_t>(idx)] = nullptr;
      ++l.holes;
    } else {
      l.pending[static_cast<size_t>(-idx - 2)] = nullptr;
    }
    c.listIndex_[k] = -1;
  }
}

// ---- objects --------------------------------------------------------------

GameObject& World::CreateObject(std::string name, Transform* parent) {
  // Links the parent directly instead of through SetParent(): the object has no components to
  // wake, no watches to carry and no world pose to keep. It becomes the last child.
  auto owned = std::make_unique<GameObject>(*this, std::move(name));
  GameObject& o = *owned;
  o.creationOrder_ = nextCreation_++;
  objects_.push_back(std::move(owned));
  indexAdd(byName_, o.name_, o);
  indexAdd(byTag_, o.tag_, o);
  if (parent) {
    o.transform_.parent_ = parent;
    Transform::relinked();
    parent->children_.push_back(&o.transform_);
  }
  o.activeInHierarchy_ = o.activeSelf_ && (!parent || parent->gameObject().activeInHierarchy_);
  if (unloading_) {
    o.destroying_ = true;  // goes with the scene that is unloading
    return o;
  }
  if (deferDepth_ > 0) deferred_.push_back(&o);
  return o;
}

// Lets some emptied entries stay for reuse. The counter rises only for empty ones, so with a limit
// of 2 and five empty entries three are erased.
template <class Map>
void World::dropEmpty(Map& index) {
  size_t kept = 0;
  std::erase_if(index, [&kept](const auto& entry) { return entry.second.empty() && ++kept > kKeptEntries; });
}

// Lists are sorted by creation order, so lookups give the oldest match and a renamed object takes
// its place by age: order 3 lands between 1 and 5.
void World::indexAdd(Index& index, const std::string& key, GameObject& o) {
  auto& v = index[key];
  auto pos = std::lower_bound(v.begin(), v.end(), o.creationOrder_,
                              [](const GameObject* a, uint64_t order) { return a->creationOrder_ < order; });
  v.insert(pos, &o);
}

void World::indexRemove(Index& index, const std::string& key, GameObject& o) {
  auto it = index.find(key);
  if (it == index.end()) return;
  auto& v = it->second;
  v.erase(std::remove(v.begin(), v.end(), &o), v.end());  // an empty entry stays till the scene goes
}

GameObject* World::indexFirst(const Index& index, std::string_view key) {
  auto it = index.find(key);
  if (it == index.end()) return nullptr;
  for (GameObject* o : it->second)
    if (o->activeInHierarchy_ && !o->destroying_) return o;
  return nullptr;
}

GameObject* World::Find(std::string_view name) const { return indexFirst(byName_, name); }
GameObject* World::FindWithTag(std::string_view tag) const { return indexFirst(byTag_, tag); }

std::vector<GameObject*> World::FindAllWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  auto it = byTag_.find(tag);
  if (it == byTag_.end()) return out;
  for (GameObject* o : it->second)
    if (o->activeInHierarchy_ && !o->destroying_) out.push_back(o);
  return out;
}

// Goes by order of attachment, not of object creation, and passes over components on inactive
// objects. A disabled component on an active object is still found.
Component* World::FindComponentByClass(std::string_view className) const {
  auto it = byClass_.find(className);
  if (it == byClass_.end()) return nullptr;
  for (Component* c : it->second)
    if (!c->destroying_ && c->gameObject_->activeInHierarchy_) return c;
  return nullptr;
}

// The object already bears its new name, so the old one has to be passed in to find the entry to
// leave.
void World::OnNameChanged(GameObject& o, const std::string& oldName) {
  indexRemove(byName_, oldName, o);
  indexAdd(byName_, o.name_, o);
  notify(o, ObjectChange::Name);
}

void World::OnTagChanged(GameObject& o, const std::string& oldTag) {
  indexRemove(byTag_, oldTag, o);
  indexAdd(byTag_, o.tag_, o);
  notify(o, ObjectChange::Tag);
}

void World::OnLayerChanged(GameObject& o) { notify(o, ObjectChange::Layer); }

void World::OnComponentAttached(Component& c) {
  byClass_[c.classInfo().name()].push_back(&c);
  GameObject& o = *c.gameObject_;
  if (unloading_) return;  // nothing wakes while a scene unloads
  if (deferDepth_ > 0) {
    // An object may be queued several times, once for itself and once per component; awoken_ keeps
    // Awake from running twice.
    deferred_.push_back(&o);
    return;
  }
  // Stays asleep until the object is switched on, when OnParentChanged() leads to
  // awakeAndEnable().
  if (!o.activeInHierarchy_) return;
  c.awoken_ = true;
  Guard(&c, "Awake", [&] { c.Awake(); });
  RefreshComponent(c);
}

// Brings live_ in line with what the flags ask for and does nothing when they agree, so it can be
// called after any change. Engine hooks wrap the script ones: EngineEnabled() before OnEnable,
// EngineDisabled() after OnDisable.
void World::RefreshComponent(Component& c) {
  GameObject& o = *c.gameObject_;
  bool want = c.awoken_ && c.enabled_ && !c.destroying_ && o.activeInHierarchy_ && !o.destroying_;
  if (want == c.live_) return;
  if (want) {
    c.live_ = true;
    liveChanged(c);
    c.EngineEnabled();
    Guard(&c, "OnEnable", [&] { c.OnEnable(); });
    if (!c.live_) return;  // switched off again inside OnEnable
    // Start runs once in a component's life; after that, enabling puts it straight back into the
    // lists. startQueued_ prevents a second entry when it is toggled before its Start.
    if (c.started_) {
      addToLists(c);
    } else if (!c.startQueued_) {
      c.startQueued_ = true;
      pendingStarts_.push_back(&c);
    }
  } else {
    takeDown(c);
  }
}

void World::takeDown(Component& c) {
  if (!c.live_) return;
  // Cleared before OnDisable, so a call coming back here from that callback returns at once.
  c.live_ = false;
  liveChanged(c);
  removeFromLists(c);
  Guard(&c, "OnDisable", [&] { c.OnDisable(); });
  c.EngineDisabled();
}

// Two passes, so every Awake of the batch is over before its first OnEnable. Handles are used
// because callbacks may destroy objects in the batch, and components are reached by index because
// one added by a callback can move their storage.
void World::awakeAndEnable(const std::vector<GameObject*>& objects) {
  auto batch = refLists_.Borrow();
  batch->assign(objects.begin(), objects.end());
  for (auto& r : *batch) {
    GameObject* o = r.get();
    if (!o || o->destroying_ || !o->activeInHierarchy_) continue;
    for (size_t i = 0; i < o->components_.size(); ++i) {
      Component* c = o->components_[i].get();
      if (c->awoken_ || c->destroying_) continue;
      c->awoken_ = true;
      Guard(c, "Awake", [&] { c->Awake(); });
      // An Awake that switched its own object off leaves the remaining components asleep until it
      // is on again.
      if (!o->activeInHierarchy_) break;
    }
  }
  for (auto& r : *batch) {
    GameObject* o = r.get();
    if (!o || o->destroying_ || !o->activeInHierarchy_) continue;
    for (size_t i = 0; i < o->components_.size(); ++i) RefreshComponent(*o->components_[i]);
  }
}

void World::EndDeferral() {
  // Only the outermost end wakes anything, and one without a matching begin is ignored. The depth
  // is already zero when callbacks run, so what they create wakes immediately.
  if (deferDepth_ == 0 || --deferDepth_ > 0) return;
  auto batch = objectLists_.Borrow();
  batch->swap(deferred_);
  awakeAndEnable(*batch);
}

// Recomputes the active state parents first, since a child reads its parent's new value. It runs
// no callbacks, only sorts the changed objects into on and off.
void World::updateHierarchy(GameObject& o, std::vector<GameObject*>& on, std::vector<GameObject*>& off) {
  Transform* p = o.transform_.parent();
  bool now = o.activeSelf_ && (!p || p->gameObject().activeInHierarchy_);
  if (now != o.activeInHierarchy_) {
    o.activeInHierarchy_ = now;
    (now ? on : off).push_back(&o);
  }
  for (Transform* child : o.transform_.children()) updateHierarchy(child->gameObject(), on, off);
}

void World::OnActiveChanged(GameObject& o) {
  if (trace_.recordObjectSwitches && deferDepth_ == 0)
    trace_.Add("object", {o.name_, o.activeSelf_ ? " on" : " off"});
  OnParentChanged(o);
}

// Also serves a plain on or off switch. The whole subtree has its new state before the first
// notice or callback, and switching off is done before anything wakes. Routines of switched-off
// objects stop, while those switched on wait if a deferral is open.
void World::OnParentChanged(GameObject& o) {
  auto on = objectLists_.Borrow();
  auto off = objectLists_.Borrow();
  updateHierarchy(o, *on, *off);
  for (GameObject* x : *off) notify(*x, ObjectChange::Active);
  for (GameObject* x : *on) notify(*x, ObjectChange::Active);
  for (GameObject* x : *off)
    for (size_t i = 0; i < x->components_.size(); ++i) {
      Component& c = *x->components_[i];
      RefreshComponent(c);
      routines_.StopAll(c);
    }
  if (on->empty()) return;
  if (deferDepth_ > 0)
    deferred_.insert(deferred_.end(), on->begin(), on->end());
  else
    awakeAndEnable(*on);
}

// ---- destroy --------------------------------------------------------------

namespace {
void collectSubtree(GameObject& o, std::vector<GameObject*>& out) {
  out.push_back(&o);
  for (Transform* child : o.transform().children()) collectSubtree(child->gameObject(), out);
}

template <class List, class Keep>
void compact(List& v, Keep keep) {
  v.erase(std::remove_if(v.begin(), v.end(), [&](const typename List::value_type& x) { return !keep(x); }), v.end());
}
}  // namespace

// Ends per-frame calls and routines at once; OnDisable and OnDestroy follow at the take-down.
void World::retire(Component& c) {
  removeFromLists(c);
  routines_.DropOwner(c);
}

// A delayed destroy leaves the object fully working and counts in game time, so a timeScale of 0
// holds it up. An immediate one marks the whole subtree now, which hides it from lookups, and
// leaves the take-down to endOfFrame().
void World::ScheduleDestroy(GameObject& o, double delay) {
  if (o.destroying_) return;
  if (delay > 0) {
    auto later = [](const DelayedDestroy& a, const DelayedDestroy& b) {
      // Reversed comparison, because the heap functions put the largest first: the earliest time
      // ends up at the front, and equal times go by order of request. endOfFrame() must pop with
      // the same rule.
      return a.metAt > b.metAt || (a.metAt == b.metAt && a.order > b.order);
    };
    delayedDestroy_.push_back({DeadlineMetAt(clock_.time, delay), nextDelayed_++, Ref<GameObject>(&o)});
    std::push_heap(delayedDestroy_.begin(), delayedDestroy_.end(), later);
    return;
  }
  auto subtree = objectLists_.Borrow();
  collectSubtree(o, *subtree);
  for (GameObject* x : *subtree) {
    x->destroying_ = true;
    notify(*x, ObjectChange::Destroyed);
    for (auto& c : x->components_) retire(*c);
  }
  // Only the root is queued, as takeDownTrees() collects the subtree afresh.
  pendingDestroy_.emplace_back(&o);
}

void World::ScheduleDestroy(Component& c) {
  if (c.destroying_) return;
  c.destroying_ = true;
  notify(*c.gameObject_, ObjectChange::Destroyed);
  retire(c);
  pendingComponentDestroy_.emplace_back(&c);
}

void World::destroyComponentNow(Component& c) {
  if (c.gone_) return;
  takeDown(c);
  // Drops what OnDisable may have begun just now.
  routines_.DropOwner(c);
  // A component that never woke gets no OnDestroy.
  if (c.awoken_) Guard(&c, "OnDestroy", [&] { c.OnDestroy(); });
  routines_.DropOwner(c);  // calls made in OnDestroy go too
  c.gone_ = true;
  dyingComponents_.push_back(&c);
}

// Runs OnDisable through a whole tree before its first OnDestroy, so an OnDestroy finds its
// neighbours switched off but still in memory. Each round handles only what it added to dying_:
// for a tree of three whose OnDestroy makes one more child, the second round starts at index 3 and
// the third finds nothing.
void World::takeDownTrees(const std::vector<Ref<GameObject>>& roots) {
  for (const auto& r : roots) {
    GameObject* root = r.get();
    if (!root || root->gone_) continue;
    // Again until nothing new hangs under the root (a callback may parent
    // or make objects there).
    for (;;) {
      const size_t first = dying_.size();
      auto subtree = objectLists_.Borrow();
      collectSubtree(*root, *subtree);
      for (GameObject* x : *subtree)
        if (!x->gone_) {
          // Set before the callbacks, so the next round does not collect the object again.
          x->gone_ = true;
          dying_.push_back(x);
        }
      if (dying_.size() == first) break;
      for (size_t i = first; i < dying_.size(); ++i) {
        GameObject* x = dying_[i];
        x->destroying_ = true;
        notify(*x, ObjectChange::Destroyed);
        // The size is read anew each time, so a component added by a callback is covered.
        for (size_t k = 0; k < x->components_.size(); ++k) {
          Component& c = *x->components_[k];
          if (c.gone_) continue;
          takeDown(c);
          routines_.DropOwner(c);
        }
      }
      for (size_t i = first; i < dying_.size(); ++i) {
        GameObject* x = dying_[i];
        for (size_t k = 0; k < x->components_.size(); ++k) {
          Component& c = *x->components_[k];
          if (c.gone_) continue;
          c.destroying_ = true;
          if (c.awoken_) Guard(&c, "OnDestroy", [&] { c.OnDestroy(); });
          routines_.DropOwner(c);  // calls made in OnDestroy go too
          c.gone_ = true;
        }
      }
    }
  }
}

// Frees what the take-downs left in dying_ and dyingComponents_. Every link, index and queue has
// to let go of a gone object before it is freed, and the index entries are looked up first, while
// names and tags are still in place.
void World::release() {
  if (dying_.empty() && dyingComponents_.empty()) return;
  auto& names = releaseNames_;
  auto& tags = releaseTags_;
  auto& classes = releaseClasses_;
  auto& orphans = releaseOrphans_;
  auto& owners = releaseOwners_;
  names.clear();
  tags.clear();
  classes.clear();
  orphans.clear();
  owners.clear();
  bool queuedStarts = false;
  auto note = [&](Component& c) {
    c.gone_ = true;
    retire(c);  // one added after its object's take-down has routines too
    queuedStarts |= c.startQueued_;
    if (auto it = byClass_.find(c.classInfo().name()); it != byClass_.end()) classes.push_back(it);
  };
  for (GameObject* x : dying_) {
    Transform& t = x->transform_;
    // Only a surviving parent needs its child list mended; that of a gone one disappears with it.
    if (t.parent_ && !t.parent_->gameObject().gone_) {
      auto& sib = t.parent_->children_;
      sib.erase(std::remove(sib.begin(), sib.end(), &t), sib.end());
    }
    t.parent_ = nullptr;
    Transform::relinked();
    for (Transform* child : t.children_)
      if (!child->gameObject().gone_) {
        child->parent_ = nullptr;  // parented here after the take-down
        child->reportIfWatched();
        orphans.push_back(&child->gameObject());
      }
    if (auto it = byName_.find(x->name_); it != byName_.end()) names.push_back(it);
    if (auto it = byTag_.find(x->tag_); it != byTag_.end()) tags.push_back(it);
    for (auto& c : x->components_) note(*c);
  }
  for (Component* c : dyingComponents_)
    if (!c->gameObject_->gone_) {
      note(*c);
      owners.push_back(c->gameObject_);
    }
  auto unique = [](auto& v) {
    // Sorts by the address of the element so that equal entries become neighbours and each list is
    // compacted once, however many of its members are going.
    std::sort(v.begin(), v.end(), [](auto a, auto b) { return &*a < &*b; });
    v.erase(std::unique(v.begin(), v.end()), v.end());
  };
  // Emptied entries stay (with their lists' capacity) till the scene goes.
  auto dropGone = [&](auto& touched, auto keep) {
    unique(touched);
    for (auto it : touched) compact(it->second, keep);
  };
  dropGone(names, [](const GameObject* o) { return !o->gone_; });
  dropGone(tags, [](const GameObject* o) { return !o->gone_; });
  dropGone(classes, [](const Component* c) { return !c->gone_; });
  if (queuedStarts) compact(pendingStarts_, [](const Component* c) { return c && !c->gone_; });
  if (!deferred_.empty()) compact(deferred_, [](const GameObject* o) { return !o->gone_; });
  // Components first, while every object is still there for their destructors.
  unique(owners);
  for (GameObject* o : owners) compact(o->components_, [](const auto& c) { return !c->gone_; });
  for (GameObject* x : dying_) {
    x->components_.clear();
    // Only now, after the indexes are done: moving the strings out leaves the object without its
    // name and tag.
    strings_.Keep(std::move(x->name_));
    strings_.Keep(std::move(x->tag_));
  }
  // The objects themselves are freed here.
  compact(objects_, [](const auto& p) { return !p->gone_; });
  dying_.clear();
  dyingComponents_.clear();
  // Strays go through the normal destroy; the loop in endOfFrame() then takes them in the same
  // frame.
  for (GameObject* o : orphans) ScheduleDestroy(*o, 0);
  orphans.clear();
}

void World::endOfFrame() {
  auto later = [](const DelayedDestroy& a, const DelayedDestroy& b) {
    return a.metAt > b.metAt || (a.metAt == b.metAt && a.order > b.order);
  };
  while (!delayedDestroy_.empty() && delayedDestroy_.front().metAt <= clock_.time) {
    std::pop_heap(delayedDestroy_.begin(), delayedDestroy_.end(), later);
    // Holds a handle, so an object destroyed before its time came up reads as null and is skipped.
    Ref<GameObject> due = std::move(delayedDestroy_.back().object);
    delayedDestroy_.pop_back();
    if (GameObject* o = due.get()) ScheduleDestroy(*o, 0);
  }
  auto& comps = endComps_;
  auto& roots = endRoots_;
  // Repeats until no callback has queued more, so a destroy asked for in OnDestroy is done this
  // frame. The swaps send such new requests to a list that is not being walked.
  while (!pendingComponentDestroy_.empty() || !pendingDestroy_.empty()) {
    comps.clear();
    comps.swap(pendingComponentDestroy_);
    for (auto& c : comps)
      if (Component* p = c.get()) destroyComponentNow(*p);
    roots.clear();
    roots.swap(pendingDestroy_);
    takeDownTrees(roots);
    release();
  }
  comps.clear();
  roots.clear();
  if (quitRequested()) prefs_.Flush();
  prefs_.EndOfFrame(clock_.realtime);
  // Last, since loading takes down the whole scene. The request is cleared first, so one made by
  // the new scene as it wakes stays for the next frame's end.
  if (requestedIndex_ >= 0) {
    int index = requestedIndex_;
    requestedIndex_ = -1;
    LoadSceneNow(index);
  }
}

}  // namespace eng
