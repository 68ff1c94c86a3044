/*
 * Scales each axis separately from the reference screen: an x of 400 becomes half the real width,
 * whatever the height.
 */
#include "shell/Utilsold.h"

#include "engine/input/Input.h"
#include "engine/platform/Platform.h"

float Utilsold::getX(float x) { return x / kReferenceWidth * static_cast<float>(eng::Screen::width()); }

float Utilsold::getY(float y) { return y / kReferenceHeight * static_cast<float>(eng::Screen::height()); }

bool Utilsold::isBackKeyPressed() { return eng::Input::GetKeyDown(eng::kBackKey); }
