#pragma once
// The stage of a run level, on the object with the sky's mesh renderer.
// - `loadlevelno`: the stage, 1 to 4, 1 at program start, kept across scene
//   loads (not saved); the level end moves it on.
// - Start: shows the contents of the current stage and hides the other
//   three; any other stage number changes nothing.
// - "sky1" / "sky2": 60 s (scaled) after being started, element 0 of the
//   renderer's materials becomes `skyimg1` / `skyimg2` and the other routine
//   starts, so the two alternate for as long as the scene lives. Nothing
//   starts the first one; a scene that wants the swap starts it.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Statics.h"
#include "engine/render/Material.h"

class SkyCont : public eng::Component {
  ENG_COMPONENT(SkyCont)
 public:
  // Scene-editor fields.
  std::vector<eng::Material> mats;
  eng::Material skyimg1, skyimg2;
  eng::Ref<eng::GameObject> L1contents, L2contents, L3contents, L4contents;

  static inline eng::Static<int> loadlevelno{1};

  void Start() override;

  // Routines, started by name.
  eng::Routine sky1();
  eng::Routine sky2();

  // The stage after `stage`: 1 to 2, 2 to 3, 3 to 4, 4 to 1; others unchanged.
  static int NextStage(int stage);

 private:
  eng::Routine swap(const eng::Material& sky, const char* next);
};
