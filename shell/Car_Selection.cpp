/*
 * Activates one of four dogs by index and deactivates the other three.
 */
#include "shell/Car_Selection.h"

#include <array>

#include "engine/prefs/PlayerPrefs.h"
#include "shell/SaveKeys.h"
#include "shell/SelectCar_qx08.h"

ENG_NO_OPERATIONS(Car_Selection, eng::Component)

void Car_Selection::Start() {
  // Without a saved choice the chooser's static counter decides. A value of 2 shows D3.
  const int chosen = eng::PlayerPrefs::GetInt(SaveKeys::DogSelection, SelectCar_qx08::counter);
  if (chosen < 0 || chosen > 3) return;
  const std::array dogs{&D1, &D2, &D3, &D4};
  for (int i = 0; i < 4; ++i) (*dogs[static_cast<size_t>(i)])->SetActive(i == chosen);
}
