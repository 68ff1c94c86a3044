#pragma once
// The level list ("LevelSelection"): opens the chosen group's levels from its
// progress key, loads a level by scene name, sells the three tournaments for
// coins and starts tournament and quick races after a ten-second loading view.
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Statics.h"
#include "engine/ui/Text.h"

class LevelSelection_qx08 : public eng::Component {
  ENG_COMPONENT(LevelSelection_qx08)
 public:
  // The scene name of the last chosen level; the cut-scene loads it again.
  static inline eng::Static<std::string> levelLoaded{std::string()};
  // The native exit-dialog plug-in's activity class.
  static constexpr const char* kExitDialogPlugin = "com.robothero.exitdialog.ExitDialogActivity";
  static constexpr int kTournamentPrice[3] = {1000, 2500, 4000};

  std::vector<eng::Ref<eng::GameObject>> levelsContent;
  int levelOpen = 0;  // index of the highest open level button
  eng::Ref<eng::Text> TotalCoinss;
  eng::Ref<eng::GameObject> loading, bg, scroll, btns;
  eng::Ref<eng::GameObject> ContentsT1, ContentsT2, ContentsT3, AllContents;
  eng::AudioClip buttonSound;
  // Handles of the plug-in's activity and of its exit dialog (Android only).
  std::string exitActivity, exitDialog;

  void Awake() override;
  void Start() override;
  void Update() override;

  void ChangeScene(const std::string& sceneName);
  void OnBtnBack();
  void UnlockTournment1();
  void UnlockTournment2();
  void UnlockTournment3();
  void OpenUnlockedTournment1();
  void OpenUnlockedTournment2();
  void OpenUnlockedTournment3();
  void OpenTournment1();
  void OpenTournment2();
  void OpenTournment3();
  void QuickRaceLoad();

  // Filler statements on this object (pattern 10); nothing in the game calls it.
  void RunHostPattern();

 private:
  void loadingView();
  void unlockTournment(int t);
  void openUnlocked(int t);
  void startRace(int buildIndex, const std::string& sceneName);
  eng::Routine loadAfterWait(int buildIndex, std::string sceneName);
};
