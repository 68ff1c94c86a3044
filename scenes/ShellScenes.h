#pragma once
// Scene builders of the menus and selection screens.
#include <string>
#include <vector>

namespace eng {
class World;
}  // namespace eng

namespace scenes {

// Main menu: buttons "play", "feedback", "moreapps", "shrebtn", "videobtn",
// "privacypolicy", "exitbt", "miniadicon"; exit dialog "dialogexit" with
// "ButtonYes" and "ButtonNo"; a spinning ring that restores the time scale.
void BuildMainMenu(eng::World& w);

// Mission-group screen: group buttons "Group1".."Group9" (1 to 4 choose a
// group), "Back"; the dog chooser on the same camera object.
void BuildMissionSelection(eng::World& w);

// Level list: level buttons "Level1".."Level9" loading `levelScenes` by name,
// "Back", the tournament panel tagged "Manage_T" with "btnT1".."btnT3",
// "UnlockT1".."UnlockT3", stage buttons "Obtn1T1".."Obtn5T3" and "QuickRace".
void BuildLevelSelection(eng::World& w, const std::vector<std::string>& levelScenes);

// A dog-mode stand-in level: the hub scaffold and the coin store.
void BuildDogLevel(eng::World& w);

}  // namespace scenes
