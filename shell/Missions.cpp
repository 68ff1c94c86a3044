/*
 * Types a mission text onto the screen one character at a time with a sound. Start picks the
 * briefing by the active scene's build index, and StartMissionMessage runs the second text through
 * the same coroutine. The two share the character index, the text object and the flag that ends
 * the typing loop when it becomes true.
 */
#include "shell/Missions.h"

#include <algorithm>
#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/MissingReference.h"
#include "engine/scene/SceneManager.h"

const eng::ClassInfo& Missions::StaticClass() {
  static const eng::ClassInfo info("Missions", {eng::Op("StartMissionMessage", &Missions::StartMissionMessage)},
                                   &eng::Component::StaticClass());
  return info;
}

// Build index 3 gives the first briefing and 12 the tenth; 2 and 13 give an empty view. The views
// point at string literals, so they stay valid after the return.
std::string_view Missions::BriefingFor(int buildIndex) {
  static constexpr std::array<std::string_view, 10> briefings{
      "Destroy and eliminate 2 enemy tanks and 2 enemy helicopters.",
      "Destroy and eliminate 2 enemy towers and 3 enemy tanks.",
      "Destroy and eliminate 3 enemy towers and 2 enemy trucks parked in the enemy base.",
      "Destroy and eliminate 4 warships in the sea.",
      "Destroy and eliminate 3 enemy towers, 2 enemy trucks, 2 enemy tanks in the enemy base.",
      "Destroy and eliminate 3 enemy towers, 3 enemy tanks and 3 riflemen.",
      "Destroy and eliminate 3 enemy towers and 4 enemy jets.",
      "Destroy and eliminate 6 warships and 5 riflemen.",
      "Destroy and eliminate 3 warships, 3 helicopters, 4 tanks and 5 riflemen.",
      "Destroy and eliminate 2 warships, 3 helicopters, 2 jets, 5 tanks, 3 trucks and 6 riflemen.",
  };
  constexpr int first = 3;
  if (buildIndex < first || buildIndex >= first + static_cast<int>(briefings.size())) return {};
  return briefings[static_cast<size_t>(buildIndex - first)];
}

void Missions::Start() {
  const std::string_view text = BriefingFor(eng::SceneManager::GetActiveScene().buildIndex);
  // Leaves before anything is touched, so in a scene without a briefing the text object keeps its
  // state.
  if (text.empty()) return;
  mission1 = std::string(text);
  // Ends any typing already under way, since two loops would advance the same index and mix their
  // characters.
  StopAllCoroutines();
  missionTextMesh->text.reserve(std::max(mission1.size(), mission2.size()));  // typing adds to it
  missionTextMesh->gameObject().SetActive(true);
  // Must be false before the coroutine starts, because the loop runs only while it is false.
  isMissionTyping = false;
  StartCoroutine(typeText(mission1));
}

void Missions::StartMissionMessage() {
  missionTextMesh->gameObject().SetActive(true);
  isMissionTyping = false;
  StartCoroutine(typeText(mission2));
}

// The text is taken by value so the coroutine owns a copy across its waits.
eng::Routine Missions::typeText(std::string text) {
  while (!isMissionTyping) {
    co_await eng::Wait(0.1);
    // The sound also plays on the last pass, which only sets the flag: a text of 44 characters
    // typed from index 0 takes 45 passes, about 4.5 seconds.
    eng::Require(audioSource->gameObject().GetComponent<eng::AudioSource>(), "no audio source").PlayOneShot(clip);
    if (l < static_cast<int>(text.size())) {
      missionTextMesh->text += text[static_cast<size_t>(l)];
      ++l;
    } else {
      isMissionTyping = true;
    }
  }
}
