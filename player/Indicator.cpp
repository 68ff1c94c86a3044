/*
 * Draws a crosshair whose drawn size follows the screen height.
 */
#include "player/Indicator.h"

#include "engine/gui/GUI.h"
#include "engine/platform/Platform.h"

ENG_NO_OPERATIONS(Indicator, eng::Component)

void Indicator::OnGUI() {
  const int w = eng::Screen::width();
  const int h = eng::Screen::height();
  const float side = static_cast<float>(h) / 15.0f;
  // Position uses the picture's size but the sides do not: on a 1920 x 1080 screen a 64 x 64
  // picture is drawn at (928, 476) with sides of 72.
  const eng::Rect rect(static_cast<float>(w / 2 - Crosshair.width / 2), static_cast<float>(h / 2 - Crosshair.height),
                       side, side);
  eng::GUI::DrawTexture(rect, Crosshair);
}
