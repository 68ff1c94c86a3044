#pragma once
// The reward counters on "Score_update", beside CoinsUpdate, whose texts they
// write.
// - Box buttons (magibox1btn, magibox22btn, magibox33btn, magibox44btn): the
//   box's closed look hidden and open look shown, one press counted, the
//   shared `speed` set to the box's rate (half its value), its counter run and
//   the component enabled; the press that brings the count to exactly 4 shows
//   the collect button `magicboxbtn2`.
// - Every frame while enabled, by unscaled time (the end dialog leaves the
//   time scale at 0): each running counter below its limit steps by dt x
//   `speed` and shows its value truncated: final (while at most 300), 500,
//   250, 600, 400 (while below 501, 251, 601, 401).
// - Collect (magibox2btn), only with the 500-coin reward marked: hides
//   `magicboxbtn1` (the scenes place the collect inside it, so it credits
//   once), 1750 more run coins shown, `speed` = run coins / 2, 500 added to
//   the saved "TotalCoins"; "coinscounstart" 0.6 s later runs the final
//   counter and the reward animation, which "animstop" ends 1.5 s after.
//   Both waits are unscaled.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Statics.h"
#include "engine/ui/Text.h"

class CoinsCounter : public eng::Component {
  ENG_COMPONENT(CoinsCounter)
 public:
  // Scene-editor fields.
  eng::Ref<eng::GameObject> magicboxbtn1, magicboxbtn2, magicbuttonanim2;
  eng::Ref<eng::GameObject> open1, close1, open2, close2, open3, close3, open4, close4;
  eng::Ref<eng::GameObject> magicboxbuttonss;
  eng::Ref<eng::Text> coinscount;  // no code uses it
  // Rate of every running counter, units per second.
  float speed = 0;
  float count500 = 0, count250 = 0, count600 = 0, count400 = 0;
  bool finalcounter = false, counter500 = false, counter250 = false, counter600 = false, counter400 = false;
  // Box presses so far.
  float skipcounter = 0;

  // The saved coin balance when the store starts; nothing reads it.
  static inline eng::Static<float> count1{0.0f};
  // The final counter's value.
  static inline eng::Static<float> count2{0.0f};

  void Update() override;

  // Buttons.
  void magibox1btn();
  void magibox22btn();
  void magibox33btn();
  void magibox44btn();
  void magibox2btn();

  // Routines, started by name.
  eng::Routine coinscounstart();
  eng::Routine animstop();

 private:
  void openBox(eng::Ref<eng::GameObject>& closed, eng::Ref<eng::GameObject>& open, float rate, bool& flag);
};
