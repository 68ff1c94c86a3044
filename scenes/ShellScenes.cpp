/*
 * Builds the main menu, the mission-group screen with its dog chooser, and the level list. Each
 * builder adds its controlling component first, then creates the canvas objects, stores them in
 * the component's fields and wires buttons to operations by name. The mission screen hands its
 * camera to the dog chooser, so both components share one object. The level list makes its level
 * entries first and adds the tournament objects only when races are wanted.
 */
#include "scenes/ShellScenes.h"

#include "modes/TempleLoadlevels.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "modes/CoinsUpdate.h"
#include "modes/TempleLoadlevels.h"
#include "scenes/LevelScaffold.h"
#include "scenes/SceneObjects.h"
#include "shell/Healthbar.h"
#include "shell/LevelSelection_qx08.h"
#include "shell/MainMenu_qx08.h"
#include "shell/ManageTourment_qx08.h"
#include "shell/MissionOneSelection_qx08.h"
#include "shell/SelectCar_qx08.h"
#include "shell/SpinnerScript.h"

namespace scenes {
namespace {
const eng::AudioClip kClick{"buttonSound", 0.2f};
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
  menu->videobtn = &AddChild(w, "videobtn", canvas);
  menu->privacypolicy = &AddButton(w, "privacypolicy", &canvas, menu, "PrivacyPolicy");
  menu->exitbt = &AddButton(w, "exitbt", &canvas, menu, "Exit");
  menu->miniadicon = &AddChild(w, "miniadicon", canvas);
  menu->dialogexit = &AddChild(w, "dialogexit", canvas, false);
  // Both answers are children of the hidden dialog, so they appear and vanish with it. The dialog
  // field has to be set before these calls, since it is read back as the parent.
  AddButton(w, "ButtonYes", menu->dialogexit.get(), menu, "ButtonYes");
  AddButton(w, "ButtonNo", menu->dialogexit.get(), menu, "ButtonNo");
  menu->Loading = &AddChild(w, "Loading", canvas, false);
  menu->Circleimage = AddChild(w, "Circleimage", *menu->Loading).AddComponent<eng::Image>();

  eng::GameObject& ring = AddChild(w, "Spinner", canvas);
  auto* spinner = ring.AddComponent<SpinnerScript>();
  // The spinner and the image it drives sit on the same object, outside Loading, so the ring does
  // not depend on that panel being shown.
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
  // Nine entries are made, but only the first four do something: i = 3 gives Group4 calling
  // OnBtnLevel4, while i = 4 gives Group5 with a null target and so no listener. The same test
  // keeps `ops[i]` inside its four elements.
  for (int i = 0; i < 9; ++i)
    screen->levelsContent.emplace_back(&AddLockedEntry(w, "Group" + std::to_string(i + 1), canvas,
                                                    i < 4 ? screen : nullptr, i < 4 ? ops[i] : "", {}, true));
  AddButton(w, "Back", &canvas, screen, "OnBtnBack");
  screen->TotalCoinss = AddChild(w, "TotalCoinss", canvas).AddComponent<eng::Text>();
  screen->loading = &AddChild(w, "loading", canvas, false);
  // The bar is held back twice: its object is inactive and its Healthbar component is disabled.
  // Both have to be switched on before it runs.
  eng::GameObject& ring = AddChild(w, "Circlebar", canvas, false);
  ring.setTag("Healthbar");
  auto* bar = ring.AddComponent<Healthbar>();
  bar->circularSilder = ring.AddComponent<eng::Image>();
  bar->time = 1.0f;
  bar->setEnabled(false);
  screen->Circlebar = &ring;
  // The screen and the bar point at the same image, so a change of fill made through one is seen
  // by the other.
  screen->circleimg = bar->circularSilder;
  screen->loading1 = &AddChild(w, "loading1", canvas, false);
  BuildDogChooser(w, cam);
}

void BuildDogChooser(eng::World& w, eng::GameObject& camera) {
  auto* chooser = camera.AddComponent<SelectCar_qx08>();
  eng::GameObject& stage = w.CreateObject("DogStage");
  // The starting state is the first dog: only Dog1 is shown, LeftButton is hidden because nothing
  // lies before it, and d1btns is the one visible button group. Keep the three in step when
  // changing the first dog.
  chooser->D1 = &AddChild(w, "Dog1", stage);
  chooser->D2 = &AddChild(w, "Dog2", stage, false);
  chooser->D3 = &AddChild(w, "Dog3", stage, false);
  chooser->D4 = &AddChild(w, "Dog4", stage, false);
  eng::GameObject& ui = w.CreateObject("DogCanvas");
  chooser->LeftButton = &AddButton(w, "LeftButton", &ui, chooser, "moveLeft");
  chooser->LeftButton->SetActive(false);
  chooser->rightButton = &AddButton(w, "rightButton", &ui, chooser, "moveRight");
  chooser->PlayButton = &AddButton(w, "PlayButton", &ui, chooser, "PlayermodeS");
  chooser->selectbtn = &AddChild(w, "selectbtn", ui);
  AddButton(w, "GameMode", &ui, chooser, "GameModeS");
  chooser->d1btns = &AddChild(w, "d1btns", ui);
  AddButton(w, "PlayClick", chooser->d1btns.get(), chooser, "PlayCLickS");
  // Addresses of the chooser's fields, so that one loop can fill them. The index is the dog's
  // number less 2: dog 3 writes d3btns, d3slelect and d3buy through index 1, so the three arrays
  // must keep the same dog order.
  eng::Ref<eng::GameObject>* groups[] = {&chooser->d2btns, &chooser->d3btns, &chooser->d4btns};
  eng::Ref<eng::GameObject>* selects[] = {&chooser->d2slelect, &chooser->d3slelect, &chooser->d4slelect};
  eng::Ref<eng::GameObject>* buys[] = {&chooser->d2buy, &chooser->d3buy, &chooser->d4buy};
  // Each group starts hidden, with its select button off and its buy button on, so showing a group
  // at first offers only the purchase. The buy operation carries the dog's number: dog 2 calls
  // Buydog2.
  for (int dog = 2; dog <= 4; ++dog) {
    const std::string n = std::to_string(dog);
    eng::GameObject& group = AddChild(w, "d" + n + "btns", ui, false);
    *groups[dog - 2] = &group;
    *selects[dog - 2] = &AddButton(w, "d" + n + "slelect", &group, chooser, "loadNextScene");
    (*selects[dog - 2])->SetActive(false);
    *buys[dog - 2] = &AddButton(w, "d" + n + "buy", &group, chooser, "Buydog" + n);
  }
  chooser->internetDia = &AddChild(w, "internetDia", ui, false);
  AddButton(w, "InternetDiaHide", chooser->internetDia.get(), chooser, "InternetDiaHide");
}

void BuildLevelSelection(eng::World& w, const std::vector<std::string>& levelScenes, bool withRaces,
                         bool openEntries) {
  eng::GameObject& root = w.CreateObject("LevelSelection");
  root.AddComponent<eng::AudioSource>();
  auto* list = root.AddComponent<LevelSelection_qx08>();
  list->buttonSound = kClick;
  eng::GameObject& canvas = w.CreateObject("LevelCanvas");
  list->bg = &AddChild(w, "bg", canvas);
  list->scroll = &AddChild(w, "scroll", canvas);
  list->btns = &AddChild(w, "btns", canvas);
  // The dog build's run buttons load their run scenes through TempleLoadlevels.
  auto* runs = withRaces ? root.AddComponent<TempleLoadlevels>() : nullptr;
  // Names count from 1 while the vector counts from 0, so levelScenes[0] belongs to Level1. An
  // empty vector gives a list with no level buttons.
  for (size_t i = 0; i < levelScenes.size(); ++i) {
    const std::string n = std::to_string(i + 1);
    // Open entries stay out of levelsContent, so code that walks it to lock or unlock levels does
    // not touch them. This branch comes before `runs` is looked at: with both flags set, the
    // buttons still load levelScenes[i] through ChangeScene.
    if (openEntries) {
      AddChild(w, "Level" + n, *list->scroll)
          .AddComponent<eng::Button>()
          ->onClick.AddListener(eng::Ref<eng::Component>(list), "ChangeScene", eng::Value(levelScenes[i]));
      continue;
    }
    // With races, the entry calls LoaddL1, LoaddL2 and so on without a scene name, and levelScenes
    // only decides how many entries there are. Without races, ChangeScene receives the name
    // itself. Both forms are locked by a disabled button component.
    list->levelsContent.emplace_back(
        runs ? &AddLockedEntry(w, "Level" + n, *list->scroll, runs, "LoaddL" + n, {}, false)
             : &AddLockedEntry(w, "Level" + n, *list->scroll, list, "ChangeScene", eng::Value(levelScenes[i]), false));
  }
  AddButton(w, "Back", list->btns.get(), list, "OnBtnBack");
  list->TotalCoinss = AddChild(w, "TotalCoinss", canvas).AddComponent<eng::Text>();
  list->loading = &AddChild(w, "loading", canvas, false);
  // Without races the list's tournament fields are left unset by this builder.
  if (!withRaces) return;

  AddButton(w, "QuickRace", list->btns.get(), list, "QuickRaceLoad");

  eng::GameObject& all = AddChild(w, "AllContents", canvas);
  list->AllContents = &all;
  eng::GameObject& manager = AddChild(w, "TournamentPanel", all);
  manager.setTag("Manage_T");
  auto* panel = manager.AddComponent<ManageTourment_qx08>();
  const std::string open[] = {"OpenUnlockedTournment1", "OpenUnlockedTournment2", "OpenUnlockedTournment3"};
  const std::string race[] = {"OpenTournment1", "OpenTournment2", "OpenTournment3"};
  const std::string buy[] = {"UnlockTournment1", "UnlockTournment2", "UnlockTournment3"};
  // Position t - 1 in these arrays stands for tournament t, so all four must keep the same order.
  eng::Ref<eng::GameObject>* stagePanels[] = {&list->ContentsT1, &list->ContentsT2, &list->ContentsT3};
  for (int t = 1; t <= 3; ++t) {
    const std::string n = std::to_string(t);
    AddButton(w, "UnlockT" + n, list->btns.get(), list, buy[t - 1]);
    // The accessors return references to the panel's slots, which are assigned here. The button
    // must be stored before the lock is made, because the lock is created under the button read
    // back from its slot.
    panel->buttonOf(t) = &AddButton(w, "btnT" + n, &all, list, open[t - 1]);
    panel->lockOf(t) = &AddChild(w, "lock" + n, *panel->buttonOf(t));
    eng::GameObject& stages = AddChild(w, "ContentsT" + n, all, false);
    *stagePanels[t - 1] = &stages;
    // Names give the stage first and the tournament second: s = 2 with t = 3 makes Obtn2T3 holding
    // Olock2T3. The five stage buttons of one tournament call the same operation, so the call
    // itself does not tell which stage was pressed.
    for (int s = 1; s <= 5; ++s) {
      const std::string stage = std::to_string(s) + "T" + n;
      panel->stageButton(t, s) = &AddButton(w, "Obtn" + stage, &stages, list, race[t - 1]);
      panel->stageLock(t, s) = &AddChild(w, "Olock" + stage, *panel->stageButton(t, s));
    }
  }
}

}  // namespace scenes
