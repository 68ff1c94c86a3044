#pragma once
// The world owns the scene, clocks, routines, input, preference store and the
// platform stand-ins. Static facades used by game code (Time, Input,
// PlayerPrefs, SceneManager, Application, ...) forward to the current world:
// the most recently constructed one that is still alive.
//
// One frame, in this order:
//   1. queued input becomes visible; ad SDK events due this frame are raised
//   2. pending start callbacks
//   3. physics steps: while the accumulated scaled time holds a full fixed
//      step (at most maxPhysicsStepsPerFrame): FixedUpdate callbacks, the
//      modules' PhysicsStep (simulation, contacts), routines waiting for it
//   4. Update callbacks, then the modules' FrameUpdate
//   5. delayed routines and named calls that are due, in start order
//   6. LateUpdate callbacks
//   7. guiPassesPerFrame OnGUI passes
//   8. deferred destroys, the preference store's end-of-frame write, then a
//      requested scene load (the last valid request of the frame wins)
// Every callback runs inside a guard: a MissingReference (or other error)
// logs one line and the dispatcher carries on with the next callback.
//
// Destroying: the objects of one end-of-frame destroy pass are taken down
// root by root (OnDisable for the subtree, then OnDestroy) and then freed
// together in one pass; so is a whole scene when it unloads. Objects made
// while a scene unloads (in OnDisable or OnDestroy) are born destroyed: they
// get no callbacks, are never found, and go with the scene.
//
// The current world is the most recently constructed world still alive,
// whatever order worlds end in; the log sink follows it.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/adsdk/AdSdk.h"
#include "engine/analytics/Analytics.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/ListPool.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/StringSpares.h"
#include "engine/core/Trace.h"
#include "engine/core/WorldSystem.h"
#include "engine/input/InputState.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/scene/Build.h"
#include "engine/time/Clock.h"

namespace eng {

class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The current world, or null.
  static World* Current();
  // The current world; throws MissingReference when there is none.
  static World& Get();

  // Scenes.
  void SetBuild(Build build);
  const Build& build() const { return build_; }
  // Loads a scene at once (before the first frame, or from a test).
  bool LoadSceneNow(int index);
  void RequestLoad(int index);
  void RequestLoad(std::string_view name);
  int activeSceneIndex() const { return activeIndex_; }
  const std::string& activeSceneName() const { return activeName_; }
  int scenesLoaded() const { return scenesLoaded_; }

  // Frames.
  void RunFrame(float dt);
  void RunFrames(int count, float dt);
  // Runs whole frames of dt until `seconds` of unscaled time have passed, by
  // the deadline rule (engine/time/Deadline.h): RunFor(1, 0.02f) is 50 frames.
  void RunFor(double seconds, float dt);
  int guiPassesPerFrame = 1;
  int maxPhysicsStepsPerFrame = 8;

  // Objects.
  GameObject& CreateObject(std::string name, Transform* parent = nullptr);
  GameObject* Find(std::string_view name) const;
  GameObject* FindWithTag(std::string_view tag) const;
  std::vector<GameObject*> FindAllWithTag(std::string_view tag) const;
  // First live component of that class, in creation order.
  Component* FindComponentByClass(std::string_view className) const;
  template <class T>
  T* FindObjectOfType() const {
    for (const auto& o : objects_)
      if (!o->destroying_ && o->activeInHierarchy_)
        if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType() const {
    std::vector<T*> out;
    for (const auto& o : objects_)
      if (!o->destroying_ && o->activeInHierarchy_)
        for (T* t : o->GetComponents<T>()) out.push_back(t);
    return out;
  }
  size_t objectCount() const { return objects_.size(); }

  Clock& clock() { return clock_; }
  InputState& input() { return input_; }
  PreferenceStore& prefs() { return prefs_; }
  Platform& platform() { return platform_; }
  AdSdk& ads() { return ads_; }
  Analytics& analytics() { return analytics_; }
  Trace& trace() { return trace_; }
  RoutineScheduler& routines() { return routines_; }
  // Kept string buffers for names and tags; the objects' ended names come back here.
  StringSpares& strings() { return strings_; }

  template <class T>
  T& System() {
    const size_t kind = SystemKind<T>();
    if (kind < systemsByKind_.size() && systemsByKind_[kind]) return static_cast<T&>(*systemsByKind_[kind]);
    systems_.push_back(std::make_unique<T>(*this));
    if (kind >= systemsByKind_.size()) systemsByKind_.resize(kind + 1, nullptr);
    systemsByKind_[kind] = systems_.back().get();
    return static_cast<T&>(*systems_.back());
  }
  template <class T>
  T* FindSystem() {
    const size_t kind = SystemKind<T>();
    return kind < systemsByKind_.size() ? static_cast<T*>(systemsByKind_[kind]) : nullptr;
  }

  bool quitRequested() const { return platform_.os.quitRequested(); }

  // Runs f inside the callback guard, naming the component in the log line.
  template <class F>
  void Guard(const Component* c, const char* what, F&& f) {
    try {
      f();
    } catch (const std::exception& e) {
      logGuardFailure(c, what, e);
    }
  }

  // Engine internals (objects, components, transforms call these).
  void OnParentChanged(GameObject& object);
  void OnActiveChanged(GameObject& object);
  void OnNameChanged(GameObject& object, const std::string& oldName);
  void OnTagChanged(GameObject& object, const std::string& oldTag);
  void OnLayerChanged(GameObject& object);
  void OnComponentAttached(Component& c);
  void RefreshComponent(Component& c);
  void ScheduleDestroy(GameObject& object, double delay);
  void ScheduleDestroy(Component& c);
  // Holds awake and enable callbacks until EndDeferral for objects created meanwhile.
  void BeginDeferral() { ++deferDepth_; }
  void EndDeferral();

 private:
  struct DispatchList {
    std::vector<Component*> items;
    std::vector<Component*> pending;
    size_t holes = 0;
  };
  struct DelayedDestroy {
    double metAt;
    uint64_t order;
    Ref<GameObject> object;
  };
  // Looks names up without making a string.
  struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  using Index = std::unordered_map<std::string, std::vector<GameObject*>, NameHash, std::equal_to<>>;
  using ClassIndex = std::unordered_map<std::string, std::vector<Component*>, NameHash, std::equal_to<>>;

  void addToLists(Component& c);
  void removeFromLists(Component& c);
  void mergePending(int kind);
  void dispatch(int kind);
  void runStarts();
  void runPhysics();
  void endOfFrame();
  // Component take-down: OnDisable and the module hooks, when live.
  void takeDown(Component& c);
  // A component that is going: off the frame lists, its routines dropped.
  void retire(Component& c);
  // Takes down one component; it joins dyingComponents_.
  void destroyComponentNow(Component& c);
  // Takes down the trees of these roots; their objects join dying_.
  void takeDownTrees(const std::vector<Ref<GameObject>>& roots);
  // Forgets and frees everything taken down, in one pass over each index.
  void release();
  void unloadScene();
  void awakeAndEnable(const std::vector<GameObject*>& objects);
  void updateHierarchy(GameObject& root, std::vector<GameObject*>& becameActive,
                       std::vector<GameObject*>& becameInactive);
  static void indexAdd(Index& index, const std::string& key, GameObject& o);
  // Drops an index's emptied entries past the first kKeptEntries, so a scene
  // that comes again (a level replayed) finds its names' lists in place.
  static constexpr size_t kKeptEntries = 256;
  template <class Map>
  static void dropEmpty(Map& index);
  static void indexRemove(Index& index, const std::string& key, GameObject& o);
  static GameObject* indexFirst(const Index& index, std::string_view key);
  void logGuardFailure(const Component* c, const char* what, const std::exception& e);
  // Tells the modules what changed on an object (WorldSystem::ObjectChanged).
  void notify(GameObject& object, ObjectChange what) {
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->ObjectChanged(object, what);
  }
  // A contact receiver went live or stopped.
  void liveChanged(Component& c) {
    if (c.callbacks_ & (kCbCollision | kCbTrigger)) notify(*c.gameObject_, ObjectChange::Receivers);
  }
  // Calls f on every module, by index: a hook may make a new module (the
  // first System<T>() of a kind), which is then called in the same pass.
  template <class F>
  void forEachSystem(const char* what, F f) {
    for (size_t i = 0; i < systems_.size(); ++i) {
      WorldSystem& s = *systems_[i];
      Guard(nullptr, what, [&] { f(s); });
    }
  }

  Clock clock_;
  Trace trace_;
  InputState input_;
  PreferenceStore prefs_;
  Platform platform_;
  AdSdk ads_;
  Analytics analytics_;
  RoutineScheduler routines_;
  StringSpares strings_;
  Build build_;
  int activeIndex_ = -1;
  std::string activeName_;
  int scenesLoaded_ = 0;
  int requestedIndex_ = -1;
  bool loading_ = false;
  bool unloading_ = false;

  std::vector<std::unique_ptr<GameObject>> objects_;
  uint64_t nextCreation_ = 1;
  Index byName_;
  Index byTag_;
  ClassIndex byClass_;
  DispatchList lists_[kDispatchKinds];
  std::vector<Component*> pendingStarts_;
  std::vector<Ref<GameObject>> pendingDestroy_;
  std::vector<Ref<Component>> pendingComponentDestroy_;
  std::vector<DelayedDestroy> delayedDestroy_;  // min-heap on (metAt, order)
  uint64_t nextDelayed_ = 0;
  std::vector<GameObject*> deferred_;
  std::vector<GameObject*> dying_;
  std::vector<Component*> dyingComponents_;
  int deferDepth_ = 0;
  // Scratch lists of the passes, kept for their capacity.
  ListPool<GameObject*> objectLists_;
  ListPool<Ref<GameObject>> refLists_;
  ListPool<Component*> componentLists_;
  std::vector<Ref<Component>> endComps_;
  std::vector<Ref<GameObject>> endRoots_;
  std::vector<Index::iterator> releaseNames_, releaseTags_;
  std::vector<ClassIndex::iterator> releaseClasses_;
  std::vector<GameObject*> releaseOrphans_, releaseOwners_;

  // Numbers the module classes in order of first use, for systemsByKind_.
  static size_t nextSystemKind();
  template <class T>
  static size_t SystemKind() {
    static const size_t kind = nextSystemKind();
    return kind;
  }
  std::vector<std::unique_ptr<WorldSystem>> systems_;  // in creation order
  std::vector<WorldSystem*> systemsByKind_;            // null: not made yet
};

}  // namespace eng
