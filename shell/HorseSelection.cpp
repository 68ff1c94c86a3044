/*
 * Keeps one animal of the list active and its index saved. Buttons and arrow keys all go through
 * ShowID, which wraps the index, swaps the animals and saves; ButtonNexLevel then copies the index
 * to a static that outlives the scene. Both scene changes are relative to the active build index,
 * so the chooser's neighbours in the build order matter.
 */
#include "shell/HorseSelection.h"

#include "ads/MoPubAds.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "shell/SaveKeys.h"
#include "shell/ShellUi.h"

using H = HorseSelection;

const eng::ClassInfo& HorseSelection::StaticClass() {
  static const eng::ClassInfo info("HorseSelection",
                                   {
                                       eng::Op("ShowNext", &H::ShowNext),
                                       eng::Op("ShowPrevious", &H::ShowPrevious),
                                       eng::Op("ButtonNexLevel", &H::ButtonNexLevel),
                                       eng::Op("ButtonBack", &H::ButtonBack),
                                       eng::Op("ShowID", &H::ShowID),
                                   },
                                   &eng::Component::StaticClass());
  return info;
}

namespace {
int currentIndex() { return eng::SceneManager::GetActiveScene().buildIndex; }
}  // namespace

void H::Start() {
  // Each visit begins at the first animal, so an earlier saved choice is overwritten, even with an
  // empty list.
  eng::PlayerPrefs::SetInt(SaveKeys::SelectedHorse, 0);
  eng::Time::setTimeScale(1.0f);
  for (auto& animal : GOList) animal->SetActive(false);
  ShowID(0);
}

void H::ShowID(int index) {
  const int n = static_cast<int>(GOList.size());
  if (n == 0) return;
  // With four animals, index 4 becomes 0 and -1 becomes 3.
  if (index >= n) index = 0;
  if (index < 0) index = n - 1;
  // The old animal goes off before the new one comes on; in the other order, choosing the same
  // index, as Start does with 0, would leave it hidden. The range test covers a _currentID that
  // does not fit the list.
  if (_currentID >= 0 && _currentID < n) GOList[static_cast<size_t>(_currentID)]->SetActive(false);
  _currentID = index;
  GOList[static_cast<size_t>(index)]->SetActive(true);
  eng::PlayerPrefs::SetInt(SaveKeys::SelectedHorse, index);
}

void H::ShowNext() {
  shell::Click(*this, buttonSound);
  ShowID(_currentID + 1);
}

void H::ShowPrevious() {
  shell::Click(*this, buttonSound);
  ShowID(_currentID - 1);
}

void H::Update() {
  if (eng::Input::GetKeyDown("RightArrow")) {
    ShowNext();
    shell::Click(*this, buttonSound);
  }
  if (eng::Input::GetKeyDown("LeftArrow")) {
    shell::Click(*this, buttonSound);
    ShowPrevious();
  }
}

void H::ButtonNexLevel() {
  // Stored before the load so the next scene can read the choice.
  Car_Selected = _currentID;
  shell::Click(*this, buttonSound);
  MoPubAds::showBanner();
  eng::SceneManager::LoadScene(currentIndex() + 1);
  MoPubAds::showBanner();
}

void H::ButtonBack() {
  shell::Click(*this, buttonSound);
  eng::SceneManager::LoadScene(currentIndex() - 1);
}
