#pragma once
// Score, coin and key store of the dog run and race, on the object tagged
// "Score_update". Its statics are the modes' shared in-memory state.
// - Start: resets the run's statics, creates "TotalKeys", "TotalCoins" and
//   "HighScore" with 0 when the read equals its in-memory default, shows the
//   keys and the high score, and begins the score ticks: the first 1 s after
//   the start, then one every `scorespeed` s (scaled; only while enabled). A
//   `scorespeed` of 0 or less is refused with a log line and gives no ticks.
// - Every frame while enabled: the shown score (towxScoreupdate x Score x
//   FivexScoreupdate) on both score texts; the gap to the saved high score;
//   the new-record badge once the raw score passes it.
// Disabling the component is the score stop of every run end and the pause.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Statics.h"
#include "engine/ui/Text.h"

class CoinsUpdate : public eng::Component {
  ENG_COMPONENT(CoinsUpdate)
 public:
  // Scene-editor fields.
  eng::Ref<eng::Text> CoinsText, ScoreText, CoinsText2, ScoreText2, TotalCoinss, countercoinstxt;
  eng::Ref<eng::Text> highscoretxt, highscoretxt2, totalkeystxt, totalkeystxt2;
  eng::Ref<eng::Text> countercoinstxt500, countercoinstxt250, countercoinstxt600, countercoinstxt400;
  // Seconds between two score ticks; must be greater than 0.
  float scorespeed = 0.25f;
  eng::Ref<eng::GameObject> Congrates;
  // 1 once this scene's run coins are banked: every run end that banks
  // (an obstacle's run end, the revive offer's end) checks and sets it.
  int coincount = 0;

  // Program statics, all 0 at program start.
  static inline eng::Static<float> towxScoreupdate{0.0f};
  static inline eng::Static<float> FivexScoreupdate{0.0f};
  static inline eng::Static<int> NumberOfcoins{0};
  static inline eng::Static<int> Totallcoins2{0};
  // The saved coin balance read back after a banking; not reset by the start.
  static inline eng::Static<int> Totallcoins3{0};
  static inline eng::Static<int> numberofkeys{0};
  // In-memory coin balance; the default whenever "TotalCoins" is read.
  static inline eng::Static<int> Totallcoins{0};
  // The raw score of the run: the number of ticks.
  static inline eng::Static<int> Score{0};

  void Start() override;
  void Update() override;

  // One tick: Score + 1.
  void ScoreUpdate();

 private:
  // The shown score's text, formatted when the value changes.
  float shownValue_ = 0;
  std::string shownText_;
};
