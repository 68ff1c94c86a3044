#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/GameObject.h"
#include "scenes/CityLevels.h"
#include "scenes/CityStreets.h"
#include "scenes/CivilianChase.h"
#include "scenes/IntroDrop.h"
#include "scenes/KillCountStreet.h"
#include "scenes/LevelScaffold.h"
#include "scenes/RoofLift.h"

namespace scenes {

namespace {

// The side-street fighter, axe man and stick man take the names the
// health-bar hit counters count and their counters, so that every
// side-street gangster's death counts (the gunman's already does).
void CountSideStreetMelee(std::span<const Gangster> placed) {
  static constexpr std::pair<std::string_view, std::string_view> kCounted[] = {
      {"Gangster1_Fight", "Gangster1_Fighter"}, {"AxeMan1", "Gangster1_Axeman"}, {"StickMan1", "Gangster1_AxemanG4"}};
  for (const Gangster& g : placed)
    for (const auto& [placedAs, counted] : kCounted)
      if (g.body->name() == placedAs) {
        g.body->setName(std::string(counted));
        AddMeleeHitCounter(g);
      }
}

}  // namespace

// Build index 12. Cars: the level car's parachute drop, and the side-street
// gangsters for the kill count. Objectives: the roof lift. Street: a civilian
// to protect.
void BuildLevel9(eng::World& w) {
  BuildMissionLevel(w);
  CityStreets s = BuildCityStreets(w);
  const std::size_t sideStreet = s.gangsters.size();
  PlaceSideStreetGangsters(w, s);
  const MissionGroup group = ChosenMissionGroup();
  if (group == MissionGroup::Cars) {
    CountSideStreetMelee(std::span(s.gangsters).subspan(sideStreet));
    BuildIntroDrop(w);
  } else if (group == MissionGroup::Objectives) {
    PlaceRoofLift(w, {15.0f, 1.0f, 0.0f});
  } else {
    PlaceCivilianChase(w, s, {-5.2f, 0.0f, -7.8f});
  }
}

}  // namespace scenes
