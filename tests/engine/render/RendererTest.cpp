/*
 * Checks what the renderer kinds share through the Renderer base class: the enabled switch,
 * sorting order and a list of material slots. One test runs the same steps on mesh, sprite, line
 * and trail renderers, including a clone made by Instantiate. The others use MeshRenderer to pin
 * down when a material list is a copy and how slots are replaced.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"

namespace {

std::vector<std::string> Names(const std::vector<eng::Material>& list) {
  std::vector<std::string> out;
  for (const auto& m : list) out.push_back(m.name);
  return out;
}

// Switches its object's renderer off beyond a distance from the origin,
// whatever kind of renderer it is.
struct DistanceCull : eng::Component {
  ENG_COMPONENT_NO_OPS(DistanceCull, eng::Component)
  void Update() override {
    // The lookup by base type finds whichever concrete renderer the object has. At exactly 10 it
    // stays on.
    if (auto* r = GetComponent<eng::Renderer>()) r->setEnabled(transform().position().magnitude() <= 10.0f);
  }
};

TEST(Renderer, EveryKindIsARendererWithEnabledMaterialsAndOrder) {
  struct Kind {
    const char* name;
    // The lambdas capture nothing, so they convert to a plain function pointer; each returns its
    // new component as the base type.
    eng::Renderer* (*add)(eng::GameObject&);
  };
  const Kind kinds[] = {
      {"mesh", [](eng::GameObject& o) -> eng::Renderer* { return o.AddComponent<eng::MeshRenderer>(); }},
      {"sprite", [](eng::GameObject& o) -> eng::Renderer* { return o.AddComponent<eng::SpriteRenderer>(); }},
      {"line", [](eng::GameObject& o) -> eng::Renderer* { return o.AddComponent<eng::LineRenderer>(); }},
      {"trail", [](eng::GameObject& o) -> eng::Renderer* { return o.AddComponent<eng::TrailRenderer>(); }},
  };
  for (const Kind& k : kinds) {
    eng::World w;
    eng::GameObject& o = w.CreateObject(k.name);
    eng::Renderer* r = k.add(o);
    o.AddComponent<DistanceCull>();
    r->sortingOrder = 5;
    r->setMaterials({{"body"}, {"eyes"}});
    w.RunFrame(0.02f);
    EXPECT_TRUE(r->enabled()) << k.name;
    // A distance of 20 is over the limit of 10, so the next Update switches the renderer off.
    o.transform().setPosition({20, 0, 0});
    w.RunFrame(0.02f);
    EXPECT_FALSE(r->enabled()) << k.name;

    eng::GameObject* copy = eng::Instantiate(o);
    ASSERT_NE(copy, nullptr);
    auto* copied = copy->GetComponent<eng::Renderer>();
    ASSERT_NE(copied, nullptr) << k.name;
    // Lookup by base type would accept a different kind, so the class names are compared to show
    // that the clone kept its own.
    EXPECT_EQ(copied->classInfo().name(), r->classInfo().name());
    EXPECT_EQ(copied->sortingOrder, 5) << k.name;
    EXPECT_EQ(Names(copied->materials()), (std::vector<std::string>{"body", "eyes"})) << k.name;
  }
}

TEST(Renderer, MaterialsAreACopyUntilAssignedBack) {
  eng::World w;
  auto* r = w.CreateObject("sky").AddComponent<eng::MeshRenderer>();
  // A new renderer starts with one slot.
  EXPECT_EQ(r->materialCount(), 1);
  r->setMaterials({{"day"}, {"clouds"}, {"stars"}});
  std::vector<eng::Material> mats = r->materials();
  mats[0] = {"night"};
  EXPECT_EQ(r->material.name, "day") << "a changed copy changes nothing";
  // Only this call carries the edited list back into the renderer.
  r->setMaterials(mats);
  EXPECT_EQ(Names(r->materials()), (std::vector<std::string>{"night", "clouds", "stars"}));
  EXPECT_EQ(r->material.name, "night");
  // Unlike the list, the material member is the live first slot, so writing to it needs no
  // assignment back.
  r->material.name = "dawn";
  EXPECT_EQ(r->materials().front().name, "dawn") << "material is slot 0";
  r->setMaterials({});
  // An empty list still leaves one slot, now with an unnamed material, so slot 0 exists even then.
  EXPECT_EQ(r->materialCount(), 1);
  EXPECT_EQ(r->material.name, "");
}

// A model's parts take every slot of its body, more or fewer than their own.
TEST(Renderer, CopyMaterialsGivesEverySlotOfAnother) {
  eng::World w;
  auto* body = w.CreateObject("body").AddComponent<eng::MeshRenderer>();
  body->setMaterials({{"coat", eng::Color::red()}, {"eyes"}, {"nose"}});
  // The parts are given none, one and five materials, so the copy has to grow the list in two
  // cases and shrink it in the third.
  const struct {
    std::vector<eng::Material> own;
  } cases[] = {{{}}, {{{"old"}}}, {{{"a"}, {"b"}, {"c"}, {"d"}, {"e"}}}};
  for (const auto& c : cases) {
    auto* part = w.CreateObject("part").AddComponent<eng::MeshRenderer>();
    part->setMaterials(c.own);
    part->CopyMaterials(*body);
    EXPECT_EQ(Names(part->materials()), (std::vector<std::string>{"coat", "eyes", "nose"})) << c.own.size();
    // The colour must come along with the name, so whole materials are copied.
    EXPECT_EQ(part->material.color, eng::Color::red());
  }
  // Source and target are the same list here, so clearing the target before reading would lose
  // every slot.
  body->CopyMaterials(*body);
  EXPECT_EQ(Names(body->materials()), (std::vector<std::string>{"coat", "eyes", "nose"})) << "a copy onto itself";
}

}  // namespace
