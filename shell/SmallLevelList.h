#pragma once
// The six small level lists. They share one algorithm and differ only in
// their saved counter, the scenes of their four buttons, where Back goes and
// how a button is unlocked:
// - when the screen starts, the counter is clamped (0 or less saved as 1,
//   5 or more as 4) and becomes `levelOpen`;
// - every frame the first `levelOpen` entries of `levelsContent` (never more
//   than it holds) are unlocked and their lock image hidden; the Back key
//   released clicks and, on Android, loads build index 1;
// - OnBtnLevel1..4 click, show `loading` and load their scene by name;
//   OnBtnBack clicks and loads the list's back index.
#include <array>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "shell/ShellUi.h"

struct SmallLevelListSetup {
  std::string_view key;
  std::array<std::string_view, 4> scenes;
  int backIndex;
  shell::Unlock unlock;
};

class SmallLevelList : public eng::Component {
  ENG_COMPONENT(SmallLevelList)
 public:
  // Level buttons; the first child of each is its lock image.
  std::vector<eng::Ref<eng::GameObject>> levelsContent;
  int levelOpen = 0;  // number of open levels
  eng::Ref<eng::GameObject> loading;
  eng::AudioClip buttonSound;

  void Start() override;
  void Update() override;

  void OnBtnLevel1();
  void OnBtnLevel2();
  void OnBtnLevel3();
  void OnBtnLevel4();
  void OnBtnBack();

  const SmallLevelListSetup& setup() const { return *setup_; }
  // The six lists' setups, in the order of the classes below.
  static std::array<const SmallLevelListSetup*, 6> AllSetups();

 protected:
  explicit SmallLevelList(const SmallLevelListSetup& setup) : setup_(&setup) {}

 private:
  void loadLevel(int button);

  const SmallLevelListSetup* setup_;
};

// Enemy levels "Enemies1".."Enemies4" ("enemy1"); Back to build index 2.
class MissionFifthSelection : public SmallLevelList {
  ENG_COMPONENT(MissionFifthSelection)
 public:
  MissionFifthSelection();
};

// Car levels "Car1", "Car2", "Car3", "level4" ("Carpref"); Back to index 1.
class CarSceneSelection : public SmallLevelList {
  ENG_COMPONENT(CarSceneSelection)
 public:
  CarSceneSelection();
};

// Truck levels "Truck1".."Truck4" ("Truck1"); Back to index 2.
class MissionTwoSelection : public SmallLevelList {
  ENG_COMPONENT(MissionTwoSelection)
 public:
  MissionTwoSelection();
};

// Helicopter levels "Heli1".."Heli4" ("Heli1"); Back to index 2.
class MissionThreeSelection : public SmallLevelList {
  ENG_COMPONENT(MissionThreeSelection)
 public:
  MissionThreeSelection();
};

// Jet levels "jet1".."jet4" ("jet1"); Back to index 2.
class MissionFourSelection : public SmallLevelList {
  ENG_COMPONENT(MissionFourSelection)
 public:
  MissionFourSelection();
};

// Animal levels "Horse1", "Horse2", "Horse3", "level2" ("Horse1"); Back to index 1.
class HorselevelSelection : public SmallLevelList {
  ENG_COMPONENT(HorselevelSelection)
 public:
  HorselevelSelection();
};
