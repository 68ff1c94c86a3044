/*
 * Publishes the same four button handler names for the forward and reverse axis, bound to this
 * class so that presses act on its own SteeringEular.
 */
#include "player/Controlsvertical.h"

const eng::ClassInfo& Controlsvertical::StaticClass() {
  // The names match those of Controlshorizontal, so a lookup by name has to start from the right
  // component.
  static const eng::ClassInfo info("Controlsvertical",
                                   {
                                       eng::Op("OnBtnLeftPress", &Controlsvertical::OnBtnLeftPress),
                                       eng::Op("OnBtnRightPress", &Controlsvertical::OnBtnRightPress),
                                       eng::Op("OnBtnLeftRelease", &Controlsvertical::OnBtnLeftRelease),
                                       eng::Op("OnBtnRightRelease", &Controlsvertical::OnBtnRightRelease),
                                   },
                                   &eng::Component::StaticClass());
  return info;
}
