#include "scenes/Builds.h"

#include "engine/core/World.h"
#include "scenes/CityStreets.h"
#include "scenes/DogRunLevels.h"
#include "scenes/LevelScaffold.h"
#include "scenes/Placeholders.h"
#include "scenes/RaceCourse.h"
#include "scenes/SelectionScenes.h"
#include "scenes/StuntCamera.h"
#include "scenes/ShellScenes.h"
#include "scenes/StartupScene.h"
#include "shell/SmallLevelList.h"

namespace scenes {
namespace {

// The start-up scene (build index 0).
void buildStartup(eng::World& w) { BuildStartupScene(w); }

std::vector<std::string> numbered(const std::string& stem, int count) {
  std::vector<std::string> names;
  for (int i = 1; i <= count; ++i) names.push_back(stem + std::to_string(i));
  return names;
}

// Robot missions. The level list sits right after the mission-group screen,
// so its Back key returns there; it offers no races (they are dog scenes); level button k loads "Level<k+1>" at build
// index k + 4, and the last level is the build's last scene, whose success
// opens the next mission group.
eng::Build cityBuild() {
  eng::Build b;
  b.name = "city";
  b.scenes.push_back({"GameStart", buildStartup});
  b.scenes.push_back({"MainMenu", BuildMainMenu});
  b.scenes.push_back({"MissionSelection", BuildMissionSelection});
  const std::vector<std::string> levels = numbered("Level", 9);
  b.scenes.push_back({"LevelSelection", [levels](eng::World& w) { BuildLevelSelection(w, levels, false); }});
  for (size_t i = 0; i < levels.size(); ++i)
    b.scenes.push_back({levels[i], [i](eng::World& w) {
                          BuildMissionLevel(w);
                          BuildCityStreets(w, static_cast<int>(i) + 1);
                          if (i == 3) BuildStuntCamera(w, {-9.0f, 0.0f, 70.0f});  // Level4's street
                        }});
  return b;
}

// Dog run and race. Play goes straight to the level list at build index 2,
// so its tournaments at + 2 to + 4 are the races at 4, 5 and 6 that count
// tournament progress.
eng::Build dogBuild() {
  eng::Build b;
  b.name = "dog";
  b.scenes.push_back({"GameStart", buildStartup});
  b.scenes.push_back({"MainMenu", BuildMainMenu});
  const std::vector<std::string> runs = numbered("Dog Run", 4);
  b.scenes.push_back({"LevelSelection", [runs](eng::World& w) { BuildLevelSelection(w, runs, true); }});
  b.scenes.push_back({"Quick Race", BuildQuickRace});
  b.scenes.push_back({"Tournament1", BuildTournamentRace1});
  b.scenes.push_back({"Tournament2", BuildTournamentRace2});
  b.scenes.push_back({"Tournament3", BuildTournamentRace3});
  b.scenes.push_back({runs[0], BuildDogRun1});
  b.scenes.push_back({runs[1], BuildDogRun2});
  b.scenes.push_back({runs[2], BuildDogRun3});
  b.scenes.push_back({runs[3], BuildDogRun4});
  return b;
}

// The other selection screens. The mission-group screen with the dog chooser
// is at index 2, so the enemy, truck, helicopter and jet lists go Back there
// and the chooser's player mode goes on to the animal chooser at 3; the
// animal chooser's Back returns to 2 and its Next plays the cut-scene at 4,
// which loads the chosen level (build index 1 when none was chosen). The
// car and animal lists go Back to the menu at 1. Their levels follow as
// stand-ins (the hub scaffold) under the names the lists load.
eng::Build screensBuild() {
  eng::Build b;
  b.name = "screens";
  b.scenes.push_back({"GameStart", buildStartup});
  b.scenes.push_back({"MainMenu", BuildMainMenu});
  b.scenes.push_back({"MissionSelection", BuildMissionSelection});
  b.scenes.push_back({"HorseSelection", BuildAnimalSelection});
  b.scenes.push_back({"AnimationScene", BuildAnimationScene});
  b.scenes.push_back({"MissionFifthSelection", BuildSmallLevelList<MissionFifthSelection>});
  b.scenes.push_back({"MissionTwoSelection", BuildSmallLevelList<MissionTwoSelection>});
  b.scenes.push_back({"MissionThreeSelection", BuildSmallLevelList<MissionThreeSelection>});
  b.scenes.push_back({"MissionFourSelection", BuildSmallLevelList<MissionFourSelection>});
  b.scenes.push_back({"CarSceneSelection", BuildSmallLevelList<CarSceneSelection>});
  b.scenes.push_back({"HorselevelSelection", BuildSmallLevelList<HorselevelSelection>});
  const auto standIn = [](eng::World& w) { BuildLevelScaffold(w); };
  for (const SmallLevelListSetup* list : SmallLevelList::AllSetups())
    for (std::string_view level : list->scenes) b.scenes.push_back({std::string(level), standIn});
  return b;
}

}  // namespace

eng::Build MakeBuild(std::string_view name) {
  if (name == "city") return cityBuild();
  if (name == "dog") return dogBuild();
  if (name == "screens") return screensBuild();
  return {};
}

std::vector<std::string> BuildNames() { return {"city", "dog", "screens"}; }

}  // namespace scenes
