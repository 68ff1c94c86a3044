#pragma once
// Dresses the dog model with the coat of the chosen animal. At its start,
// with the saved "SelectedHorse" s of 0, 1 or 2 and a coat for it in
// `bodyMaterials`: element 0 of the materials of `player`'s child 0 / child
// 5 becomes bodyMaterials[s], and that list goes to the renderers of child
// 0 / child 6 and of the first children of child 0 / children 1 to 4. Any
// other s, or a model without those parts, keeps the coat as authored.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"

class PlayerManager : public eng::Component {
  ENG_COMPONENT_NO_OPS(PlayerManager, eng::Component)
 public:
  // Scene-editor fields.
  eng::Ref<eng::GameObject> player;
  std::vector<eng::Material> bodyMaterials;
  std::vector<eng::Material> mat;  // not used: the coat goes from renderer to renderer
  int selected = 0, other = 0;    // not used

  void Start() override;
};
