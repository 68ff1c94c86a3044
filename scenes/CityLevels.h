#pragma once
// The nine robot-mission levels of the city build, "Level1" to "Level9" at
// build indices 4 to 12. Each file places what its level holds on the shared
// mission scaffold, the robot and the streets (docs/builds.md lists them).
//
// A level holds the missions of the chosen mission group ("SelectedPlayer",
// set by the mission-group screen): the street missions (gangsters, robots,
// the civilian) for the first and fourth groups, the car missions for the
// second and the objectives (bomb, transport, cargo, roof) for the third. A
// level with no mission of its own in a group holds the street one.

namespace eng {
class World;
}

namespace scenes {

enum class MissionGroup { Street, Cars, Objectives };

// The group "SelectedPlayer" names when the level is built.
MissionGroup ChosenMissionGroup();

void BuildLevel1(eng::World& w);
void BuildLevel2(eng::World& w);
void BuildLevel3(eng::World& w);
void BuildLevel4(eng::World& w);
void BuildLevel5(eng::World& w);
void BuildLevel6(eng::World& w);
void BuildLevel7(eng::World& w);
void BuildLevel8(eng::World& w);
void BuildLevel9(eng::World& w);

}  // namespace scenes
