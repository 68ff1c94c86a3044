#pragma once
// Old screen helpers, kept though nothing calls them: a point given for the
// 800 x 480 reference screen mapped to the real screen, and the Back key.
struct Utilsold {
  static constexpr float kReferenceWidth = 800.0f;
  static constexpr float kReferenceHeight = 480.0f;

  // x / 800 * screen width.
  static float getX(float x);
  static float percX(float x) { return getX(x); }
  // y / 480 * screen height.
  static float getY(float y);
  static float percY(float y) { return getY(y); }
  // The Back key went down in this frame.
  static bool isBackKeyPressed();
};
