#pragma once
// The tournament panel on the object tagged "Manage_T" of the level list: sets
// the locks of the three tournaments and of their five stages when the scene
// starts, from the saved unlock and stage-progress keys.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Statics.h"

class ManageTourment_qx08 : public eng::Component {
  ENG_COMPONENT(ManageTourment_qx08)
 public:
  // Temporaries of the operations that write the matching keys; 0 otherwise.
  static inline eng::Static<int> unlockTournment1{0};
  static inline eng::Static<int> unlockTournment2{0};
  static inline eng::Static<int> unlockTournment3{0};
  // Defaults for reading the saved stage progress of tournaments 1 to 3.
  static inline eng::Static<int> OpenTournment1{0};
  static inline eng::Static<int> OpenTournment2{0};
  static inline eng::Static<int> OpenTournment3{0};

  eng::Ref<eng::GameObject> lock1, lock2, lock3;
  eng::Ref<eng::GameObject> btnT1, btnT2, btnT3;
  // Stage s of tournament t: lock image OlocksTt, button ObtnsTt.
  eng::Ref<eng::GameObject> Olock1T1, Olock2T1, Olock3T1, Olock4T1, Olock5T1;
  eng::Ref<eng::GameObject> Olock1T2, Olock2T2, Olock3T2, Olock4T2, Olock5T2;
  eng::Ref<eng::GameObject> Olock1T3, Olock2T3, Olock3T3, Olock4T3, Olock5T3;
  eng::Ref<eng::GameObject> Obtn1T1, Obtn2T1, Obtn3T1, Obtn4T1, Obtn5T1;
  eng::Ref<eng::GameObject> Obtn1T2, Obtn2T2, Obtn3T2, Obtn4T2, Obtn5T2;
  eng::Ref<eng::GameObject> Obtn1T3, Obtn2T3, Obtn3T3, Obtn4T3, Obtn5T3;

  void Start() override;

  // Tournament t = 1..3: its lock image, its button, stage s = 1..5's lock
  // image and button (the fields above).
  eng::Ref<eng::GameObject>& lockOf(int t);
  eng::Ref<eng::GameObject>& buttonOf(int t);
  eng::Ref<eng::GameObject>& stageLock(int t, int s);
  eng::Ref<eng::GameObject>& stageButton(int t, int s);
  // Lock image hidden and button component enabled, or the reverse.
  void SetTournamentOpen(int t, bool open);

  static eng::Static<int>& openStatic(int t);
  static eng::Static<int>& unlockStatic(int t);

  // Filler statements on this object (pattern 10); nothing in the game calls it.
  void RunHostPattern();

 private:
  void setStage(int t, int s, bool open);
};
