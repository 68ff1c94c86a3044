#pragma once
// The dog chooser on the mission-group screen's camera object: browses the
// four dogs, unlocks dogs 2 to 4 for watching an interstitial, and saves the
// dog shown as "dogSelection" for the dog scenes.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Statics.h"

class SelectCar_qx08 : public eng::Component {
  ENG_COMPONENT(SelectCar_qx08)
 public:
  // The dog shown, 0 to 3.
  static inline eng::Static<int> counter{0};
  // Temporaries of the unlocks of dogs 2, 3 and 4; 0 between operations.
  static inline eng::Static<int> buydog2{0};
  static inline eng::Static<int> buydog3{0};
  static inline eng::Static<int> buydog4{0};

  eng::Ref<eng::GameObject> D1, D2, D3, D4;
  eng::Ref<eng::GameObject> LeftButton, rightButton, PlayButton, selectbtn;
  // The button group shown with each dog.
  eng::Ref<eng::GameObject> d1btns, d2btns, d3btns, d4btns;
  // Select and unlock buttons of dogs 2 to 4.
  eng::Ref<eng::GameObject> d2slelect, d3slelect, d4slelect;
  eng::Ref<eng::GameObject> d2buy, d3buy, d4buy;
  eng::Ref<eng::GameObject> internetDia;

  void Start() override;
  void Update() override;

  // Both do nothing at their end of the row.
  void moveRight();
  void moveLeft();
  void Buydog2();
  void Buydog3();
  void Buydog4();
  void InternetDiaHide();
  void PlayCLickS();
  void GameModeS();
  void PlayermodeS();
  void loadNextScene();

  // Filler statements on this object (pattern 10); nothing in the game calls it.
  void RunHostPattern();

 private:
  struct DogButtons {
    eng::Ref<eng::GameObject>* select;
    eng::Ref<eng::GameObject>* buy;
    eng::Static<int>* temp;
  };
  // Dog 2, 3 or 4.
  DogButtons buttonsOf(int dog);
  void showDog();
  void buyDog(int dog);
};
