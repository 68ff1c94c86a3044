/*
 * Draws a radar of tagged objects around the player. Start converts the editor's layout to real
 * screen pixels once, and each GUI pass then projects world offsets into that square. Icons are
 * drawn first, then background and compass, so later textures lie over earlier ones.
 */
#include "combat/RadarSystem.h"

#include <cmath>

#include "engine/gui/GUI.h"
#include "engine/math/Mathf.h"
#include "engine/platform/Platform.h"

ENG_NO_OPERATIONS(RadarSystem, eng::Component)

void RadarSystem::Awake() {
  if (!Player) Player = &gameObject();
}

void RadarSystem::Start() {
  Scale = 3.0f;
  if (!Navtexture.empty())
    iconSize = {static_cast<float>(Navtexture.front().width), static_cast<float>(Navtexture.front().height)};
  const float w = static_cast<float>(eng::Screen::width());
  const float h = static_cast<float>(eng::Screen::height());
  // Size and PositionOffset are rewritten in place, so this must run once and before the edges
  // below are derived. On a 1600 x 960 screen, Size 100 and offset (10, 10) become 200 and (20,
  // 20), which gives right = 1380 and middle = 720.
  Size *= h / kReferenceHeight;
  PositionOffset = {PositionOffset.x * w / kReferenceWidth, PositionOffset.y * h / kReferenceHeight};
  const float right = w - Size - PositionOffset.x;
  const float bottom = h - Size - PositionOffset.y;
  const float middle = (w - Size) / 2.0f + PositionOffset.x;
  switch (PositionAlignment) {
    case Alignment::None:
    case Alignment::LeftTop: inPosition = PositionOffset; break;
    case Alignment::RightTop: inPosition = {right, PositionOffset.y}; break;
    case Alignment::LeftBot: inPosition = {PositionOffset.x, bottom}; break;
    case Alignment::RightBot: inPosition = {right, bottom}; break;
    case Alignment::MiddleTop: inPosition = {middle, PositionOffset.y}; break;
    case Alignment::MiddleBot: inPosition = {middle, bottom}; break;
  }
}

void RadarSystem::OnGUI() {
  if (!Show || Navtexture.empty()) return;
  const eng::Transform& player = Player->transform();
  const eng::Vector3 at = player.position();
  const eng::Vector2 centre = inPosition + eng::Vector2(Size, Size) * 0.5f;
  const float heading = MapRotation ? player.rotation().eulerAngles().y : 0.0f;
  const float c = std::cos(heading * eng::Mathf::Deg2Rad), s = std::sin(heading * eng::Mathf::Deg2Rad);
  const eng::Color before = eng::GUI::color;
  eng::GUI::color = eng::Color(ColorMult.r, ColorMult.g, ColorMult.b, Alpha);
  for (const std::string& tag : EnemyTag)
    for (eng::GameObject* o : eng::GameObject::FindGameObjectsWithTag(tag)) {
      const eng::Vector3 d = o->transform().position() - at;
      // The range test includes height, although the drawing ignores it. With Distance 50 and
      // Scale 3 the reach is 150 world units, which lands at most 50 pixels from the centre.
      if (d.magnitude() > Distance * Scale) continue;
      // Turned into the player's frame: right is +x, ahead is up the screen.
      const float x = (d.x * c - d.z * s) / Scale;
      // At heading 90, c is 0 and s is 1, so an object 30 units along +x gets x = 0 and z = 10:
      // straight ahead, 10 pixels above the centre.
      const float z = (d.x * s + d.z * c) / Scale;
      eng::GUI::DrawTexture(
          eng::Rect(centre.x + x - iconSize.x / 2.0f, centre.y - z - iconSize.y / 2.0f, iconSize.x, iconSize.y),
          Navtexture.front());
    }
  eng::GUI::DrawTexture(eng::Rect(inPosition.x, inPosition.y, Size, Size), NavBG);
  // The rotation changes the shared GUI matrix, so it is saved here and put back with the colour;
  // otherwise later GUI drawing would inherit both.
  const eng::GuiMatrix matrix = eng::GUI::matrix;
  if (MapRotation) eng::GUI::RotateAroundPivot(-heading, centre);
  eng::GUI::DrawTexture(eng::Rect(centre.x - iconSize.x / 2.0f, centre.y - iconSize.y / 2.0f, iconSize.x, iconSize.y),
                        NavCompass);
  eng::GUI::matrix = matrix;
  eng::GUI::color = before;
}
