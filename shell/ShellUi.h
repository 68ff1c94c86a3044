#pragma once
// Small steps the selection screens share.
#include <vector>

#include "engine/core/Ref.h"

namespace eng {
class Component;
class GameObject;
struct AudioClip;
class Text;
}  // namespace eng

namespace shell {

// Plays `clip` once on the audio source of `c`'s object.
void Click(const eng::Component& c, const eng::AudioClip& clip);

enum class Unlock { MakeInteractable, EnableButton };
// Opens the first `count` entries of `list` (never more than it holds): the
// entry's button is unlocked and its first child (the lock image) hidden.
void OpenButtons(const std::vector<eng::Ref<eng::GameObject>>& list, int count, Unlock how);

// The saved "TotalCoins" (default CoinsUpdate.Totallcoins).
int SavedCoins();
void ShowCoins(eng::Text& text);

// The Back key released in this frame: click, and on Android load `index`.
void BackReleasedLoads(const eng::Component& c, const eng::AudioClip& clip, int index);

}  // namespace shell
