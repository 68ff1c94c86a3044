#pragma once
// The in-level dialog hub on the main camera object. Every mission, race and
// run reports its end here: ad step, result panel, sound, controls hidden,
// time frozen and, on success, the chosen mission group's progress saved.
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Statics.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"

namespace eng {
class AudioSource;
}  // namespace eng
class VehicleManager;

class GameDialogs_qx08 : public eng::Component {
  ENG_COMPONENT(GameDialogs_qx08)
 public:
  // Scene-editor fields.
  eng::Ref<eng::GameObject> DirectionPanal, DialogMission;
  eng::Ref<eng::GameObject> success, failed, timesup, gameover, paused;
  eng::Ref<eng::GameObject> GetMoreNitros, DiagetHealth;
  eng::Ref<eng::GameObject> timebg, GameControls, btn_Paused, zoomSprite;
  eng::Ref<eng::Scrollbar> zoomScroll;
  eng::Ref<eng::GameObject> abosolute;
  eng::AudioClip lvlComplete, lvlfail, buttonSound;
  eng::Ref<eng::Text> finalTime;
  int maxBullets = 0;
  int maxMissiles = 0;

  // Program statics.
  static inline eng::Static<bool> isGameOver{false};
  static inline eng::Static<bool> NitroControler{true};
  static inline eng::Static<bool> zooming{false};
  static inline eng::Static<int> noOfbullets{0};
  static inline eng::Static<int> noOfmissiles{0};

  // Run-time state of this scene's hub.
  bool diaCalled = false;
  float mtime = 0;
  int timeGame = 0;

  void Awake() override;
  void Start() override;
  void Update() override;

  void ShowAdd();
  void Dia_Success();
  void Dia_Failed();
  void Dia_TimesUp();
  void Dia_GameOver();
  void Dia_Paused(bool show);
  void Dia_GetNitros();
  void Dia_GetHealth();
  void GameResume();
  void ClearUI();
  void ShowUI();
  void PlayGame();
  void Btn_Main();
  void Btn_Next();
  void Btn_Restart();
  void Btn_Resume();
  void cross();
  void Nitrocross();

  // Filler statements on this object (pattern 10); nothing in the game calls it.
  void RunHostPattern();

 private:
  eng::AudioSource& hubAudio() const;
  void playOnMainCamera(const eng::AudioClip& clip) const;
  void click() const;
  // Saves the group's key (build index - 2, never lowered); a key that
  // reaches the scene count - 3 opens groups up to SelectedPlayer + 2, once.
  void recordProgress() const;
  // Null when the scene has no object tagged "VManager".
  static VehicleManager* vehicleManager();
  int shownSeconds_ = -1;
};
