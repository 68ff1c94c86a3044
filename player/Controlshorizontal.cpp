/*
 * Publishes the left and right press and release handlers under their names in one class record.
 * The handlers are inherited, not defined here.
 */
#include "player/Controlshorizontal.h"

const eng::ClassInfo& Controlshorizontal::StaticClass() {
  // Built on the first call and shared by later ones; the recorded parent is eng::Component, so
  // the record does not mention TouchAxisControl.
  static const eng::ClassInfo info("Controlshorizontal",
                                   {
                                       eng::Op("OnBtnLeftPress", &Controlshorizontal::OnBtnLeftPress),
                                       eng::Op("OnBtnRightPress", &Controlshorizontal::OnBtnRightPress),
                                       eng::Op("OnBtnLeftRelease", &Controlshorizontal::OnBtnLeftRelease),
                                       eng::Op("OnBtnRightRelease", &Controlshorizontal::OnBtnRightRelease),
                                   },
                                   &eng::Component::StaticClass());
  return info;
}
