#pragma once
// Radar overlay drawn in the immediate-mode GUI.
// - At start: `Scale` becomes 3, the icon size is the first texture's
//   width x height, and `Size` and `PositionOffset` are scaled from an
//   800 x 480 reference screen to the real one (x by width / 800, y and
//   `Size` by height / 480); the radar square sits at the corner or edge
//   named by `PositionAlignment` plus the offset (`None` as `LeftTop`).
// - Every GUI pass while `Show`: with colour `ColorMult` at opacity `Alpha`,
//   for each tag of `EnemyTag` every active object with that tag within
//   `Distance` x `Scale` of `Player` is drawn as the first icon texture,
//   centred at the square's centre plus its (x, -z) offset from the player
//   divided by `Scale`; then `NavBG` over the square and `NavCompass` at its
//   centre. With `MapRotation` the offsets turn with the player's heading
//   and the compass turns by it. `Player` defaults to its own object.
//   Nothing is drawn without an icon texture.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Sprite.h"

enum class Alignment { None, LeftTop, RightTop, LeftBot, RightBot, MiddleTop, MiddleBot };

class RadarSystem : public eng::Component {
  ENG_COMPONENT(RadarSystem)
 public:
  // Scene-editor fields.
  float Size = 0.0f;
  float Distance = 0.0f;
  float Alpha = 0.5f;
  std::vector<eng::Sprite> Navtexture;
  std::vector<std::string> EnemyTag;
  eng::Sprite NavCompass;
  eng::Sprite NavBG;
  eng::Vector2 PositionOffset;
  float Scale = 1.0f;
  Alignment PositionAlignment = Alignment::None;
  bool MapRotation = false;
  eng::Ref<eng::GameObject> Player;
  bool Show = true;
  eng::Color ColorMult = eng::Color::white();
  // Run-time state: the square's top-left corner and the icon size.
  eng::Vector2 inPosition;
  eng::Vector2 iconSize;

  void Awake() override;
  void Start() override;
  void OnGUI() override;

  static constexpr float kReferenceWidth = 800.0f;
  static constexpr float kReferenceHeight = 480.0f;
};
