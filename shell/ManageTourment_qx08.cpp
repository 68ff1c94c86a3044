/*
 * Turns saved tournament progress into lock images and enabled buttons, once, when the scene
 * starts. Start makes two passes over tournaments 1 to 3: the first sets the stages from the
 * progress keys, the second sets the tournament entries from the unlock keys. The accessors
 * translate the 1-based numbers into the separately named fields, so the loops need no
 * per-tournament code. The statics serve as read defaults during both passes.
 */
#include "shell/ManageTourment_qx08.h"

#include "engine/core/GameObject.h"
#include "engine/core/MissingReference.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "filler/FillerProgram.h"
#include "shell/SaveKeys.h"

using T = ManageTourment_qx08;
using eng::GameObject;
using eng::Ref;

const eng::ClassInfo& ManageTourment_qx08::StaticClass() {
  static const eng::ClassInfo info("ManageTourment_qx08",
                                   {
                                       eng::Op("RunHostPattern", &ManageTourment_qx08::RunHostPattern),
                                   },
                                   &eng::Component::StaticClass());
  return info;
}

namespace {
void setButtonEnabled(GameObject& o, bool on) {
  eng::Require(o.GetComponent<eng::Button>(), "a tournament entry has no button").setEnabled(on);
}
}  // namespace

// The array holds pointers to the members, so the returned reference stays valid after the array
// is gone. Numbers are 1-based; 0 wraps to a huge index, and at() throws instead of reading out of
// bounds.
Ref<GameObject>& T::lockOf(int t) { return *std::array{&lock1, &lock2, &lock3}.at(static_cast<size_t>(t - 1)); }
Ref<GameObject>& T::buttonOf(int t) { return *std::array{&btnT1, &btnT2, &btnT3}.at(static_cast<size_t>(t - 1)); }

// Rows are tournaments and columns are stages: stageLock(2, 3) reads row 1, column 2, which is
// Olock3T2. The button table must keep the same layout, since setStage uses both with the same
// numbers.
Ref<GameObject>& T::stageLock(int t, int s) {
  const std::array<std::array<Ref<GameObject>*, 5>, 3> locks{{
      {&Olock1T1, &Olock2T1, &Olock3T1, &Olock4T1, &Olock5T1},
      {&Olock1T2, &Olock2T2, &Olock3T2, &Olock4T2, &Olock5T2},
      {&Olock1T3, &Olock2T3, &Olock3T3, &Olock4T3, &Olock5T3},
  }};
  return *locks.at(static_cast<size_t>(t - 1)).at(static_cast<size_t>(s - 1));
}

Ref<GameObject>& T::stageButton(int t, int s) {
  const std::array<std::array<Ref<GameObject>*, 5>, 3> buttons{{
      {&Obtn1T1, &Obtn2T1, &Obtn3T1, &Obtn4T1, &Obtn5T1},
      {&Obtn1T2, &Obtn2T2, &Obtn3T2, &Obtn4T2, &Obtn5T2},
      {&Obtn1T3, &Obtn2T3, &Obtn3T3, &Obtn4T3, &Obtn5T3},
  }};
  return *buttons.at(static_cast<size_t>(t - 1)).at(static_cast<size_t>(s - 1));
}

eng::Static<int>& T::openStatic(int t) {
  return *std::array{&OpenTournment1, &OpenTournment2, &OpenTournment3}.at(static_cast<size_t>(t - 1));
}

eng::Static<int>& T::unlockStatic(int t) {
  return *std::array{&unlockTournment1, &unlockTournment2, &unlockTournment3}.at(static_cast<size_t>(t - 1));
}

// Lock image and button always change together in opposite senses, so an open stage shows no lock
// and accepts presses.
void T::setStage(int t, int s, bool open) {
  stageLock(t, s)->SetActive(!open);
  setButtonEnabled(*stageButton(t, s), open);
}

void T::SetTournamentOpen(int t, bool open) {
  lockOf(t)->SetActive(!open);
  setButtonEnabled(*buttonOf(t), open);
}

void T::Start() {
  for (int t = 1; t <= 3; ++t) {
    const auto key = SaveKeys::OpenTournment[t - 1];
    SaveKeys::CreateWithZero(key, openStatic(t));
    const int progress = eng::PlayerPrefs::GetInt(key, openStatic(t));
    // A negative value leaves all five stages of this tournament as the scene has them.
    if (progress < 0) continue;
    if (progress == 0) {
      setStage(t, 1, true);
      for (int s = 2; s <= 5; ++s) setStage(t, s, false);
    } else {
      // Stages 1 to progress + 1 open; the others keep the scene's state.
      const int open = progress > 3 ? 5 : progress + 1;
      // Progress 1 opens stages 1 and 2, and progress 3 opens 1 to 4; from 4 upwards the count is
      // capped at 5, because a sixth stage would make at() throw.
      for (int s = 1; s <= open; ++s) setStage(t, s, true);
    }
  }
  for (int t = 1; t <= 3; ++t) {
    const auto key = SaveKeys::UnlockTournment[t - 1];
    SaveKeys::CreateWithZero(key, unlockStatic(t));
    // Any nonzero value counts as unlocked. This does not look at stage progress, so the entry and
    // its stages are set independently.
    SetTournamentOpen(t, eng::PlayerPrefs::GetInt(key, 0) != 0);
  }
  // Cleared only after the loop above, which passes these statics to CreateWithZero as the
  // defaults to compare with.
  unlockTournment1 = 0;
  unlockTournment2 = 0;
  unlockTournment3 = 0;
  OpenTournment1 = 0;
  OpenTournment2 = 0;
}

void ManageTourment_qx08::RunHostPattern() { filler::RunHostPattern(*this, filler::Host::ManageTourment_qx08); }
