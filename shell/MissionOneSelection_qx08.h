#pragma once
// The mission-group screen: opens `MissionOpen` group buttons and saves the
// chosen group before loading the level list.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Statics.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class MissionOneSelection_qx08 : public eng::Component {
  ENG_COMPONENT(MissionOneSelection_qx08)
 public:
  // The chosen mission group, 0 to 3.
  static inline eng::Static<int> SelectedPlayer{0};
  // Number of open mission-group buttons.
  static inline eng::Static<int> MissionOpen{0};

  // Group buttons; the first child of each is its lock image.
  std::vector<eng::Ref<eng::GameObject>> levelsContent;
  eng::Ref<eng::Text> TotalCoinss;
  eng::Ref<eng::GameObject> loading, Circlebar, loading1;
  eng::Ref<eng::Image> circleimg;
  eng::AudioClip buttonSound;

  void Start() override;
  void Update() override;

  void OnBtnLevel1();
  void OnBtnLevel2();
  void OnBtnLevel3();
  void OnBtnLevel4();
  void OnBtnBack();

  // Filler statements on this object (pattern 10); nothing in the game calls it.
  void RunHostPattern();

 private:
  eng::Routine firstGroup();
  void chooseNow(int group, bool click);
};
