#include "scenes/Builds.h"

#include <map>
#include <string_view>

#include "engine/core/World.h"
#include "scenes/CarListLevels.h"
#include "scenes/CityLevels.h"
#include "scenes/DogRunLevels.h"
#include "scenes/LaserLevel.h"
#include "scenes/LevelScaffold.h"
#include "scenes/Placeholders.h"
#include "scenes/RaceCourse.h"
#include "scenes/SelectionScenes.h"
#include "scenes/ShootingLevels.h"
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
  void (*const builders[])(eng::World&) = {BuildLevel1, BuildLevel2, BuildLevel3, BuildLevel4, BuildLevel5,
                                                   BuildLevel6, BuildLevel7, BuildLevel8, BuildLevel9};
  for (size_t i = 0; i < levels.size(); ++i) b.scenes.push_back({levels[i], builders[i]});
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
// group buttons load the level list "LevelSelection", whose buttons open the
// six small lists; it follows the cut-scene, so its Back plays the cut-scene
// on to the last list chosen (or the menu). The car and animal lists go Back
// to the menu at 1. Their levels follow under the names the lists load: the
// helicopter and jet levels are shooting levels (scenes/ShootingLevels.h),
// the others stand-ins (the hub scaffold).
eng::Build screensBuild() {
  eng::Build b;
  b.name = "screens";
  b.scenes.push_back({"GameStart", buildStartup});
  b.scenes.push_back({"MainMenu", BuildMainMenu});
  b.scenes.push_back({"MissionSelection", BuildMissionSelection});
  b.scenes.push_back({"HorseSelection", BuildAnimalSelection});
  b.scenes.push_back({"AnimationScene", BuildAnimationScene});
  const std::vector<std::string> lists = {"MissionFifthSelection", "MissionTwoSelection", "MissionThreeSelection",
                                          "MissionFourSelection",  "CarSceneSelection",   "HorselevelSelection"};
  b.scenes.push_back({"LevelSelection", [lists](eng::World& w) { BuildLevelSelection(w, lists, false, true); }});
  b.scenes.push_back({lists[0], BuildSmallLevelList<MissionFifthSelection>});
  b.scenes.push_back({lists[1], BuildSmallLevelList<MissionTwoSelection>});
  b.scenes.push_back({lists[2], BuildSmallLevelList<MissionThreeSelection>});
  b.scenes.push_back({lists[3], BuildSmallLevelList<MissionFourSelection>});
  b.scenes.push_back({lists[4], BuildSmallLevelList<CarSceneSelection>});
  b.scenes.push_back({lists[5], BuildSmallLevelList<HorselevelSelection>});
  const auto standIn = [](eng::World& w) { BuildLevelScaffold(w); };
  // The helicopter and jet lists' levels are the shooting levels.
  const std::map<std::string_view, void (*)(eng::World&)> shooting = {
      {"Heli1", BuildHeli1}, {"Heli2", BuildHeli2}, {"Heli3", BuildHeli3}, {"Heli4", BuildHeli4},
      {"jet1", BuildJet1},   {"jet2", BuildJet2},   {"jet3", BuildJet3},   {"jet4", BuildJet4}};
  for (const SmallLevelListSetup* list : SmallLevelList::AllSetups())
    for (std::string_view level : list->scenes) {
      const auto shot = shooting.find(level);
      std::function<void(eng::World&)> real = CarListLevel(level);
      if (shot != shooting.end()) real = shot->second;
      b.scenes.push_back({std::string(level), real ? real : standIn});
    }
  b.scenes[static_cast<size_t>(b.IndexOf("level4"))].build = BuildLaserLevel;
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
