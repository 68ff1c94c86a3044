#pragma once
// The animal chooser: shows one animal of `GOList` at a time, wrapping past
// either end, and saves the one shown as "SelectedHorse" on every change.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Statics.h"

class HorseSelection : public eng::Component {
  ENG_COMPONENT(HorseSelection)
 public:
  // The animal confirmed with ButtonNexLevel.
  static inline eng::Static<int> Car_Selected{0};

  std::vector<eng::Ref<eng::GameObject>> GOList;
  int _currentID = 0;
  eng::AudioClip buttonSound;

  void Start() override;
  void Update() override;

  void ShowNext();
  void ShowPrevious();
  void ButtonNexLevel();
  void ButtonBack();
  // `index` equal to the list's length (or past it) shows the first animal,
  // a negative one the last; an empty list changes nothing.
  void ShowID(int index);
};
