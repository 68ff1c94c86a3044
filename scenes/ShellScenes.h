#pragma once
// Scene builders of the menus and selection screens.
#include <string>
#include <vector>

namespace eng {
class World;
class GameObject;
}  // namespace eng

namespace scenes {

// Main menu: buttons "play", "feedback", "moreapps", "shrebtn", "videobtn",
// "privacypolicy", "exitbt", "miniadicon"; exit dialog "dialogexit" with
// "ButtonYes" and "ButtonNo"; a spinning ring that restores the time scale.
void BuildMainMenu(eng::World& w);

// Mission-group screen: group buttons "Group1".."Group9" (1 to 4 choose a
// group), "Back"; the dog chooser on the same camera object.
void BuildMissionSelection(eng::World& w);

// Level list: level buttons "Level1".."Level9" loading `levelScenes` by name
// and "Back"; with races, also the tournament panel tagged "Manage_T" with
// "btnT1".."btnT3", "UnlockT1".."UnlockT3", stage buttons "Obtn1T1".."Obtn5T3"
// and "QuickRace" (the races are scenes of the dog build only). Its level
// buttons are locked until the chosen group's progress opens them, except
// with `openEntries`: then they are plain buttons outside the list's locks (the
// screens build's buttons lead to the small level lists, which are no
// group's levels and lock their own levels).
void BuildLevelSelection(eng::World& w, const std::vector<std::string>& levelScenes, bool withRaces,
                         bool openEntries = false);

// The dog chooser on `camera`: dogs "Dog1".."Dog4", arrows "LeftButton" and
// "rightButton", "PlayButton" (player mode: the next build index),
// "GameMode", "PlayClick" (in "d1btns"), per dog 2..4 a group "d<n>btns"
// with "d<n>buy" and "d<n>slelect" (the next build index), "internetDia"
// with "InternetDiaHide".
void BuildDogChooser(eng::World& w, eng::GameObject& camera);

}  // namespace scenes
