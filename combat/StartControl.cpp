/*
 * Finds a tagged robot's animator every frame and starts its walk on request. The base class does
 * all the work; each subclass supplies only a row with the tag, the fields to use and how to treat
 * a failed lookup.
 */
#include "combat/StartControl.h"

#include "combat/TaggedParts.h"

const eng::ClassInfo& WalkStarter::StaticClass() {
  static const eng::ClassInfo info("WalkStarter",
                                   {eng::Op("StartRobot1", &WalkStarter::StartRobot1),
                                    eng::Op("StartRobot2", &WalkStarter::StartRobot2),
                                    eng::Op("StartRobot3", &WalkStarter::StartRobot3)},
                                   &eng::Component::StaticClass());
  return info;
}
ENG_NO_OPERATIONS(StartControl, WalkStarter)
ENG_NO_OPERATIONS(StartControl1, WalkStarter)
ENG_NO_OPERATIONS(StartControl2, WalkStarter)

const WalkStarter::Row& StartControl::row() const {
  // The fields are pointers to members, so one shared static row serves every instance.
  static const Row r{"Robot3", &WalkStarter::animator3, &WalkStarter::animator3, true};
  return r;
}
const WalkStarter::Row& StartControl1::row() const {
  static const Row r{"Robot2", &WalkStarter::animator2, &WalkStarter::animator3, false};
  return r;
}
const WalkStarter::Row& StartControl2::row() const {
  static const Row r{"Robot", &WalkStarter::animator, &WalkStarter::animator, false};
  return r;
}

void WalkStarter::Update() {
  const Row& r = row();
  try {
    // The store happens only after a successful lookup, so a throw leaves the previous animator in
    // place.
    this->*r.lookedUp = &TaggedPart<eng::Animator>(r.tag);
  } catch (const eng::MissingReference&) {
    if (!r.swallow) throw;
  }
}

void WalkStarter::StartRobot1() { animator->SetBool("walk", true); }
void WalkStarter::StartRobot2() { animator2->SetBool("walk", true); }
// Unlike the two above, this goes through the row, so the subclass decides which animator walks.
void WalkStarter::StartRobot3() { (this->*row().third)->SetBool("walk", true); }
