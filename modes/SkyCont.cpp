/*
 * Shows the contents of the current stage and alternates the sky material through two routines
 * that share swap and start each other.
 */
#include "modes/SkyCont.h"

#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/MissingReference.h"
#include "engine/render/MeshRenderer.h"

namespace {
constexpr double kSkySwap = 60.0;
constexpr int kStages = 4;
}  // namespace

const eng::ClassInfo& SkyCont::StaticClass() {
  static const eng::ClassInfo info("SkyCont", {eng::Op("sky1", &SkyCont::sky1), eng::Op("sky2", &SkyCont::sky2)},
                                   &eng::Component::StaticClass());
  return info;
}

// Stage 2 gives 2 % 4 + 1 = 3, and stage 4 gives 0 + 1 = 1.
int SkyCont::NextStage(int stage) { return stage >= 1 && stage <= kStages ? stage % kStages + 1 : stage; }

void SkyCont::Start() {
  const int stage = loadlevelno;
  if (stage < 1 || stage > kStages) return;
  eng::Ref<eng::GameObject>* contents[kStages] = {&L1contents, &L2contents, &L3contents, &L4contents};
  for (int i = 0; i < kStages; ++i) (*contents[i])->SetActive(i + 1 == stage);
}

// Both arguments are used after the wait, so they must outlive it; the callers pass a member and
// string literals.
eng::Routine SkyCont::swap(const eng::Material& sky, const char* next) {
  co_await eng::Wait(kSkySwap);
  eng::MeshRenderer& renderer = eng::Require(GetComponent<eng::MeshRenderer>(), "the sky has no renderer");
  // The renderer's whole list is taken and handed back, so elements after the first keep their
  // materials.
  mats = renderer.materials();
  mats[0] = sky;
  renderer.setMaterials(mats);
  StartCoroutine(next);
  // Logs the routine that just finished, not the one started.
  eng::Log::Write(next == std::string_view("sky2") ? "sky1" : "sky2");
}

eng::Routine SkyCont::sky1() { return swap(skyimg1, "sky2"); }
eng::Routine SkyCont::sky2() { return swap(skyimg2, "sky1"); }
