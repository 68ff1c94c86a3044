/*
 * Gives the selection screens their shared click, unlock, coin and Back key steps. Nothing is kept
 * here between calls: each works from its arguments, the saved values and this frame's input, so
 * screens may call them every frame.
 */
#include "shell/ShellUi.h"

#include <algorithm>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/MissingReference.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "modes/CoinsUpdate.h"
#include "shell/SaveKeys.h"

namespace shell {

void Click(const eng::Component& c, const eng::AudioClip& clip) {
  eng::Require(c.GetComponent<eng::AudioSource>(), "the screen has no audio source").PlayOneShot(clip);
}

// Only ever opens entries. A later call with a smaller `count` does not close those opened before,
// and repeating a call changes nothing.
void OpenButtons(const std::vector<eng::Ref<eng::GameObject>>& list, int count, Unlock how) {
  // With `count` 4 and three entries, three are opened; a `count` of 0 or less opens none.
  const int n = std::min(count, static_cast<int>(list.size()));
  for (int i = 0; i < n; ++i) {
    eng::GameObject& entry = *list[static_cast<size_t>(i)];
    auto& button = eng::Require(entry.GetComponent<eng::Button>(), "a level entry has no button");
    if (how == Unlock::MakeInteractable)
      button.interactable = true;
    else
      button.setEnabled(true);
    entry.transform().GetChild(0).gameObject().SetActive(false);
  }
}

int SavedCoins() { return eng::PlayerPrefs::GetInt(SaveKeys::TotalCoins, CoinsUpdate::Totallcoins); }

void ShowCoins(eng::Text& text) { text.text = std::to_string(SavedCoins()); }

void BackReleasedLoads(const eng::Component& c, const eng::AudioClip& clip, int index) {
  if (!eng::Input::GetKeyUp(eng::kBackKey)) return;
  // The click is heard on every platform; only the load below depends on Android.
  Click(c, clip);
  if (eng::Application::isAndroid()) eng::SceneManager::LoadScene(index);
}

}  // namespace shell
