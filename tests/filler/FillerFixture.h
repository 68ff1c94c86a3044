#pragma once
// A scene for running filler operations: carrier objects that hold all fifty
// filler classes, each set against the value the family always gives it, so
// a flag that changes shows which statement found it where; a target to
// switch on (off at first), one to switch off (on at first), and a button to
// bind an operation to.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "filler/ScriptFile.h"

namespace fillertest {

constexpr float kFrame = 0.02f;

// The classes the family always enables; every other toggled class is
// always disabled.
inline bool AlwaysEnabled(int n) {
  static const std::vector<int> on = {22, 23, 24, 27, 31, 32, 35, 38, 42, 45, 48, 49};
  return std::find(on.begin(), on.end(), n) != on.end();
}

// Per carrier object, the classes whose flag differs from the start.
using Changes = std::map<std::string, std::vector<int>>;

struct FillerScene : ::testing::Test {
  eng::World world;
  eng::GameObject* onTarget = nullptr;
  eng::GameObject* offTarget = nullptr;
  eng::GameObject* idle = nullptr;
  std::vector<eng::GameObject*> carriers;

  void SetUp() override { MakeTargets(); }
  // Also the start of a scene builder (a scene load takes down what was there).
  void MakeTargets() {
    carriers.clear();
    onTarget = &Make("onTarget", false);
    offTarget = &Make("offTarget");
    idle = &Make("idle");
  }

  eng::GameObject& Make(const std::string& name, bool active = true) {
    eng::GameObject& o = world.CreateObject(name);
    o.SetActive(active);
    return o;
  }
  // An object carrying the given classes (all fifty by default), each set
  // against its value.
  eng::GameObject& Carrier(const std::string& name, int first = 1, int last = filler::kClassCount) {
    eng::GameObject& o = Make(name);
    for (int n = first; n <= last; ++n) filler::AddFiller(o, n)->setEnabled(!AlwaysEnabled(n));
    carriers.push_back(&o);
    return o;
  }
  // The fourteen role fields, named as every layout names them.
  template <class F>
  void FillRoles(F& f) {
    f.switchOnTarget = onTarget;
    f.carrier1 = &Carrier("carrier1");
    f.carrier2 = &Carrier("carrier2");
    f.switchOffTarget = offTarget;
    f.carrier3 = &Carrier("carrier3");
    f.idleObject1 = idle;
    f.carrier4 = &Carrier("carrier4");
    f.carrier5 = &Carrier("carrier5");
    f.carrier6 = &Carrier("carrier6");
    f.idleObject2 = idle;
    f.carrier7 = &Carrier("carrier7");
    f.carrier8 = &Carrier("carrier8");
    f.carrier9 = &Carrier("carrier9");
    f.carrier10 = &Carrier("carrier10");
  }
  // A filler component of class no. n on its own object, its roles filled.
  filler::FillerComponent& Filled(int n) {
    filler::FillerComponent* c = filler::AddFiller(Make("filler"), n);
    if (auto* f = dynamic_cast<filler::FillerFields*>(c)) FillRoles(*f);
    if (auto* f = dynamic_cast<filler::FillerWideFields*>(c)) FillRoles(*f);
    if (auto* f = dynamic_cast<filler::FillerPanelFields*>(c)) FillRoles(*f);
    return *c;
  }

  Changes Changed() const {
    Changes out;
    for (const eng::GameObject* o : carriers)
      for (const auto& c : o->components())
        if (auto* f = dynamic_cast<const filler::FillerComponent*>(c.get()))
          if (f->enabled() == AlwaysEnabled(f->number())) out[o->name()].push_back(f->number());
    return out;
  }

  // Binds the operation to an on-screen button and presses it.
  void Press(eng::Component& target, const std::string& operation) {
    eng::GameObject* button = world.Find("bound");
    if (!button) button = &Make("bound");
    auto* b = button->GetComponent<eng::Button>();
    if (!b) b = button->AddComponent<eng::Button>();
    b->onClick.RemoveAllListeners();
    b->onClick.AddListener(eng::Ref<eng::Component>(&target), operation);
    ASSERT_TRUE(eng::PressButton(world, "bound"));
  }

  bool Stored() const { return eng::PlayerPrefs::HasKey("Instruction"); }
  size_t LogLinesWith(const std::string& fragment) const {
    size_t n = 0;
    for (std::string_view l : eng::Log::Lines()) n += l.find(fragment) != std::string_view::npos;
    return n;
  }
};

}  // namespace fillertest
