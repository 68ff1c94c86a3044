#pragma once
// The mission briefing typer: at the briefing's build indices it types the
// level's text into missionTextMesh, one character every 0.1 s with a click.
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"

class Missions : public eng::Component {
  ENG_COMPONENT(Missions)
 public:
  // The briefing of a build index, or empty where there is none.
  static std::string_view BriefingFor(int buildIndex);

  eng::AudioClip clip;
  eng::Ref<eng::AudioSource> audioSource;
  eng::Ref<eng::Text> missionTextMesh;
  bool isMissionTyping = false;

  void Start() override;
  // Types the second text from the current character index.
  void StartMissionMessage();

  const std::string& text1() const { return mission1; }
  int typedIndex() const { return l; }

 private:
  eng::Routine typeText(std::string text);
  std::string mission1;
  std::string mission2 = "Criminal is Breaking Out his Gang Members";
  int l = 0;
};
