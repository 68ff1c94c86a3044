/*
 * Shows one of four dogs at a time and lets the player unlock and choose among them. The counter,
 * 0 to 3, is the centre of it: the arrows move it by one, showDog brings the scene objects into
 * line with it and saves it, and Update handles the first dog's button group. Start resets the
 * choice to the first dog and swaps buy for select buttons where a saved key says so. Buying needs
 * a network connection and writes that same key.
 */
#include "shell/SelectCar_qx08.h"

#include <array>

#include "ads/MoPubAds.h"
#include "engine/core/MissingReference.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "filler/FillerProgram.h"
#include "shell/MissionOneSelection_qx08.h"
#include "shell/SaveKeys.h"
#include "shell/ShellUi.h"

using S = SelectCar_qx08;
using eng::PlayerPrefs;

const eng::ClassInfo& SelectCar_qx08::StaticClass() {
  static const eng::ClassInfo info("SelectCar_qx08",
                                   {
                                       eng::Op("moveRight", &S::moveRight),
                                       eng::Op("moveLeft", &S::moveLeft),
                                       eng::Op("Buydog2", &S::Buydog2),
                                       eng::Op("Buydog3", &S::Buydog3),
                                       eng::Op("Buydog4", &S::Buydog4),
                                       eng::Op("InternetDiaHide", &S::InternetDiaHide),
                                       eng::Op("PlayCLickS", &S::PlayCLickS),
                                       eng::Op("GameModeS", &S::GameModeS),
                                       eng::Op("PlayermodeS", &S::PlayermodeS),
                                       eng::Op("loadNextScene", &S::loadNextScene),
                                       eng::Op("RunHostPattern", &S::RunHostPattern),
                                   },
                                   &eng::Component::StaticClass());
  return info;
}

namespace {
constexpr int kLastDog = 3;
int nextIndex() { return eng::SceneManager::GetActiveScene().buildIndex + 1; }
}  // namespace

// Returns pointers to the members, so callers change the real fields. Dogs are numbered 2 to 4
// here, one above their counter value, and the default branch serves dog 4.
S::DogButtons S::buttonsOf(int dog) {
  switch (dog) {
    case 2: return {&d2slelect, &d2buy, &buydog2};
    case 3: return {&d3slelect, &d3buy, &buydog3};
    default: return {&d4slelect, &d4buy, &buydog4};
  }
}

void S::Start() {
  counter = 0;
  // Entering the screen overwrites the earlier saved choice with the first dog, matching the
  // counter and the objects shown below.
  PlayerPrefs::SetInt(SaveKeys::DogSelection, 0);
  D1->SetActive(true);
  D2->SetActive(false);
  D3->SetActive(false);
  D4->SetActive(false);
  PlayButton->SetActive(true);
  for (int dog = 2; dog <= 4; ++dog) {
    const DogButtons b = buttonsOf(dog);
    const auto key = SaveKeys::BuyDog[dog - 2];
    // Runs before the read so that the key exists; the dog's static is the default it is compared
    // with.
    SaveKeys::CreateWithZero(key, *b.temp);
    if (PlayerPrefs::GetInt(key, 0) > 0) {
      (*b.buy)->SetActive(false);
      (*b.select)->SetActive(true);
    }
  }
  // Reset after the loop, which still uses them as defaults.
  buydog2 = buydog3 = buydog4 = 0;
}

// Checked every frame, which is why the group loop in showDog can start at 1.
void S::Update() { d1btns->SetActive(counter == 0); }

// The dog of `counter` and its button group shown, the others hidden; then
// the choice saved and the select button hidden.
void S::showDog() {
  const std::array dogs{&D1, &D2, &D3, &D4};
  const std::array groups{&d1btns, &d2btns, &d3btns, &d4btns};
  // Exactly one dog is active as long as the counter stays within 0 to 3; the guards in moveRight
  // and moveLeft keep it there.
  for (int i = 0; i <= kLastDog; ++i) (*dogs[static_cast<size_t>(i)])->SetActive(i == counter);
  PlayButton->SetActive(counter == 0);
  for (int i = 1; i <= kLastDog; ++i) (*groups[static_cast<size_t>(i)])->SetActive(i == counter);
  PlayerPrefs::SetInt(SaveKeys::DogSelection, counter);
  selectbtn->SetActive(false);
}

void S::moveRight() {
  if (counter >= kLastDog) return;
  counter = counter + 1;
  // The arrows change only at the edges: stepping from 0 to 1 brings back the left one, and
  // reaching 3 hides the right one. moveLeft mirrors this, so both must change together.
  if (counter == 1) LeftButton->SetActive(true);
  if (counter == kLastDog) rightButton->SetActive(false);
  showDog();
}

void S::moveLeft() {
  if (counter <= 0) return;
  counter = counter - 1;
  if (counter == 0) LeftButton->SetActive(false);
  // A counter of 2 after the step means the last dog was just left, so there is again a dog to the
  // right.
  if (counter == kLastDog - 1) rightButton->SetActive(true);
  showDog();
}

void S::buyDog(int dog) {
  // Without a connection only the dialog appears; no key is written and the buy button stays.
  if (eng::Application::internetReachability() == eng::NetworkReachability::NotReachable) {
    internetDia->SetActive(true);
    return;
  }
  MoPubAds::showAd(MoPubAds::_interstitialOnSelectionId());
  const DogButtons b = buttonsOf(dog);
  *b.temp = *b.temp + 1;
  // From a static of 0 this saves 1, and any value above 0 makes Start show the dog as bought next
  // time. Dog 2 uses entry 0 of the key table.
  PlayerPrefs::SetInt(SaveKeys::BuyDog[dog - 2], *b.temp);
  // Unlocking costs nothing; the coin text is only refreshed.
  eng::GameObject& cam = eng::Require(eng::GameObject::FindWithTag("MainCamera"), "no object tagged MainCamera");
  // The coin text belongs to the mission-group component on the camera object, so this screen
  // relies on that component being in the same scene.
  auto& screen = eng::Require(cam.GetComponent<MissionOneSelection_qx08>(), "no mission-group screen");
  shell::ShowCoins(*screen.TotalCoinss);
  (*b.select)->SetActive(true);
  (*b.buy)->SetActive(false);
  *b.temp = 0;
}

void S::Buydog2() { buyDog(2); }
void S::Buydog3() { buyDog(3); }
void S::Buydog4() { buyDog(4); }

void S::InternetDiaHide() { internetDia->SetActive(false); }

void S::PlayCLickS() { MoPubAds::showAd(MoPubAds::_interstitialOnGpEndId()); }
void S::GameModeS() { MoPubAds::showAd(MoPubAds::_interstitialOnSelectionId()); }

void S::PlayermodeS() {
  // Requested before the load, while this scene is still the active one; loadNextScene goes to the
  // same scene without an ad.
  MoPubAds::showAd(MoPubAds::_interstitialOnGpEndId());
  eng::SceneManager::LoadScene(nextIndex());
}

void S::loadNextScene() { eng::SceneManager::LoadScene(nextIndex()); }

void SelectCar_qx08::RunHostPattern() { filler::RunHostPattern(*this, filler::Host::SelectCar_qx08); }
