#include "scenes/ShellScenes.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "modes/CoinsUpdate.h"
#include "scenes/LevelScaffold.h"
#include "shell/Healthbar.h"
#include "shell/LevelSelection_qx08.h"
#include "shell/MainMenu_qx08.h"
#include "shell/ManageTourment_qx08.h"
#include "shell/MissionOneSelection_qx08.h"
#include "shell/SpinnerScript.h"

namespace scenes {
namespace {

const eng::AudioClip kClick{"buttonSound", 0.2f};

eng::GameObject& child(eng::World& w, const std::string& name, eng::GameObject& parent, bool shown = true) {
  eng::GameObject& o = w.CreateObject(name, &parent.transform());
  o.SetActive(shown);
  return o;
}

// A locked list entry: a button whose first child is its lock image.
eng::GameObject& lockedEntry(eng::World& w, const std::string& name, eng::GameObject& parent, eng::Component* target,
                             const std::string& operation, eng::Value arg, bool byInteractable) {
  eng::GameObject& o = child(w, name, parent);
  auto* button = o.AddComponent<eng::Button>();
  if (target) button->onClick.AddListener(eng::Ref<eng::Component>(target), operation, std::move(arg));
  if (byInteractable)
    button->interactable = false;
  else
    button->setEnabled(false);
  child(w, name + "Lock", o);
  return o;
}

}  // namespace

void BuildMainMenu(eng::World& w) {
  eng::GameObject& root = w.CreateObject("MainMenu");
  root.AddComponent<eng::AudioSource>();
  auto* menu = root.AddComponent<MainMenu_qx08>();
  menu->buttonSound = kClick;
  eng::GameObject& canvas = w.CreateObject("MenuCanvas");
  menu->play = &AddButton(w, "play", &canvas, menu, "Play");
  menu->feedback = &AddButton(w, "feedback", &canvas, menu, "FeedBack");
  menu->moreapps = &AddButton(w, "moreapps", &canvas, menu, "MoreApps");
  menu->shrebtn = &AddButton(w, "shrebtn", &canvas, menu, "shareText");
  menu->videobtn = &child(w, "videobtn", canvas);
  menu->privacypolicy = &AddButton(w, "privacypolicy", &canvas, menu, "PrivacyPolicy");
  menu->exitbt = &AddButton(w, "exitbt", &canvas, menu, "Exit");
  menu->miniadicon = &child(w, "miniadicon", canvas);
  menu->dialogexit = &child(w, "dialogexit", canvas, false);
  AddButton(w, "ButtonYes", menu->dialogexit.get(), menu, "ButtonYes");
  AddButton(w, "ButtonNo", menu->dialogexit.get(), menu, "ButtonNo");
  menu->Loading = &child(w, "Loading", canvas, false);
  menu->Circleimage = child(w, "Circleimage", *menu->Loading).AddComponent<eng::Image>();

  eng::GameObject& ring = child(w, "Spinner", canvas);
  auto* spinner = ring.AddComponent<SpinnerScript>();
  spinner->circularSilder = ring.AddComponent<eng::Image>();
  spinner->time = 1.0f;
}

void BuildMissionSelection(eng::World& w) {
  eng::GameObject& cam = w.CreateObject("Main Camera");
  cam.setTag("MainCamera");
  cam.AddComponent<eng::AudioSource>();
  auto* screen = cam.AddComponent<MissionOneSelection_qx08>();
  screen->buttonSound = kClick;
  eng::GameObject& canvas = w.CreateObject("GroupCanvas");
  const char* ops[] = {"OnBtnLevel1", "OnBtnLevel2", "OnBtnLevel3", "OnBtnLevel4"};
  for (int i = 0; i < 9; ++i)
    screen->levelsContent.emplace_back(&lockedEntry(w, "Group" + std::to_string(i + 1), canvas,
                                                    i < 4 ? screen : nullptr, i < 4 ? ops[i] : "", {}, true));
  AddButton(w, "Back", &canvas, screen, "OnBtnBack");
  screen->TotalCoinss = child(w, "TotalCoinss", canvas).AddComponent<eng::Text>();
  screen->loading = &child(w, "loading", canvas, false);
  eng::GameObject& ring = child(w, "Circlebar", canvas, false);
  ring.setTag("Healthbar");
  auto* bar = ring.AddComponent<Healthbar>();
  bar->circularSilder = ring.AddComponent<eng::Image>();
  bar->time = 1.0f;
  bar->setEnabled(false);
  screen->Circlebar = &ring;
  screen->circleimg = bar->circularSilder;
  screen->loading1 = &child(w, "loading1", canvas, false);
}

void BuildLevelSelection(eng::World& w, const std::vector<std::string>& levelScenes) {
  eng::GameObject& root = w.CreateObject("LevelSelection");
  root.AddComponent<eng::AudioSource>();
  auto* list = root.AddComponent<LevelSelection_qx08>();
  list->buttonSound = kClick;
  eng::GameObject& canvas = w.CreateObject("LevelCanvas");
  list->bg = &child(w, "bg", canvas);
  list->scroll = &child(w, "scroll", canvas);
  list->btns = &child(w, "btns", canvas);
  for (size_t i = 0; i < levelScenes.size(); ++i)
    list->levelsContent.emplace_back(&lockedEntry(w, "Level" + std::to_string(i + 1), *list->scroll, list,
                                                  "ChangeScene", eng::Value(levelScenes[i]), false));
  AddButton(w, "Back", list->btns.get(), list, "OnBtnBack");
  AddButton(w, "QuickRace", list->btns.get(), list, "QuickRaceLoad");
  list->TotalCoinss = child(w, "TotalCoinss", canvas).AddComponent<eng::Text>();
  list->loading = &child(w, "loading", canvas, false);

  eng::GameObject& all = child(w, "AllContents", canvas);
  list->AllContents = &all;
  eng::GameObject& manager = child(w, "TournamentPanel", all);
  manager.setTag("Manage_T");
  auto* panel = manager.AddComponent<ManageTourment_qx08>();
  const std::string open[] = {"OpenUnlockedTournment1", "OpenUnlockedTournment2", "OpenUnlockedTournment3"};
  const std::string race[] = {"OpenTournment1", "OpenTournment2", "OpenTournment3"};
  const std::string buy[] = {"UnlockTournment1", "UnlockTournment2", "UnlockTournment3"};
  eng::Ref<eng::GameObject>* stagePanels[] = {&list->ContentsT1, &list->ContentsT2, &list->ContentsT3};
  for (int t = 1; t <= 3; ++t) {
    const std::string n = std::to_string(t);
    AddButton(w, "UnlockT" + n, list->btns.get(), list, buy[t - 1]);
    panel->buttonOf(t) = &AddButton(w, "btnT" + n, &all, list, open[t - 1]);
    panel->lockOf(t) = &child(w, "lock" + n, *panel->buttonOf(t));
    eng::GameObject& stages = child(w, "ContentsT" + n, all, false);
    *stagePanels[t - 1] = &stages;
    for (int s = 1; s <= 5; ++s) {
      const std::string stage = std::to_string(s) + "T" + n;
      panel->stageButton(t, s) = &AddButton(w, "Obtn" + stage, &stages, list, race[t - 1]);
      panel->stageLock(t, s) = &child(w, "Olock" + stage, *panel->stageButton(t, s));
    }
  }
}

void BuildDogLevel(eng::World& w) {
  BuildLevelScaffold(w);
  w.CreateObject("Coins").AddComponent<CoinsUpdate>();
}

}  // namespace scenes
