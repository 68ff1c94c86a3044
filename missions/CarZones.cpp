/*
 * Shows one zone's cars out of five pools when the player enters its trigger. A constant table
 * lists the slots per zone; the handler switches every pool slot off and then the zone's own on.
 * Nothing here reacts to leaving, so the choice stays until a zone is entered again.
 */
#include "missions/CarZones.h"

#include <span>

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"

const eng::ClassInfo& CarZone::StaticClass() {
  static const eng::ClassInfo info("CarZone", {}, &eng::Component::StaticClass());
  return info;
}
ENG_NO_OPERATIONS(CarActivation, CarZone)
ENG_NO_OPERATIONS(CarActivation2, CarZone)
ENG_NO_OPERATIONS(CarActivation3, CarZone)
ENG_NO_OPERATIONS(CarActivation4, CarZone)
ENG_NO_OPERATIONS(CarActivation5, CarZone)
ENG_NO_OPERATIONS(CarActivation6, CarZone)
ENG_NO_OPERATIONS(CarActivation7, CarZone)
ENG_NO_OPERATIONS(CarActivation8, CarZone)
ENG_NO_OPERATIONS(CarActivation9, CarZone)
ENG_NO_OPERATIONS(CarActivation10, CarZone)
ENG_NO_OPERATIONS(CarActivation11, CarZone)

namespace {
using Slot = CarZone::Slot;
// Pools Car1..Car5 as 0..4.
constexpr Slot kZone1[] = {{1, 0}, {1, 5}, {3, 5}, {3, 7}, {4, 4}, {4, 5}, {4, 10}};
// Pool comes first and is zero-based: {2, 4} is index 4 of Car3.
constexpr Slot kZone2[] = {{1, 2}, {1, 4}, {2, 4}, {4, 0}, {4, 9}, {4, 11}};
constexpr Slot kZone3[] = {{0, 0}, {0, 2}, {1, 6}, {1, 7}, {1, 8}, {1, 9}, {4, 8}, {4, 12}};
constexpr Slot kZone4[] = {{2, 0}, {2, 2}, {3, 2}, {4, 7}};
constexpr Slot kZone5[] = {{0, 4}, {0, 5}, {0, 6}, {0, 7}, {1, 1}, {3, 3}, {4, 3}, {4, 13}};
constexpr Slot kZone6[] = {{1, 10}, {1, 11}, {3, 1}, {4, 2}, {4, 6}, {4, 14}};
constexpr Slot kZone7[] = {{0, 3}, {2, 3}, {3, 4}};
constexpr Slot kZone8[] = {{1, 12}, {1, 13}, {3, 8}, {4, 15}, {4, 16}, {4, 17}};
constexpr Slot kZone9[] = {{1, 3}};
constexpr Slot kZone10[] = {{0, 1}, {4, 1}};
constexpr Slot kZone11[] = {{2, 1}, {2, 5}, {3, 0}, {3, 6}};
// Listed in zone order, since zone N is read at index N - 1.
constexpr std::span<const Slot> kZones[] = {kZone1, kZone2, kZone3, kZone4,  kZone5, kZone6,
                                            kZone7, kZone8, kZone9, kZone10, kZone11};

void Switch(const std::vector<eng::Ref<eng::GameObject>>& pool, int slot, bool on) {
  if (slot < 0 || slot >= static_cast<int>(pool.size())) return;
  if (eng::GameObject* car = pool[static_cast<size_t>(slot)].get()) car->SetActive(on);
}
}  // namespace

CarZone::CarZone(int zone) : zone_(zone) {
  auto p = pools();
  // Gives each pool its full set of empty slots, for example 14 for Car2, so table indices fit
  // from the start.
  for (size_t i = 0; i < p.size(); ++i) p[i]->resize(static_cast<size_t>(kPoolSizes[i]));
}

std::vector<CarZone::Slot> CarZone::SlotsOf(int zone) {
  if (zone < 1 || zone > 11) return {};
  const std::span<const Slot> s = kZones[zone - 1];
  return {s.begin(), s.end()};
}

void CarZone::OnTriggerEnter(eng::Collider& other) {
  // Logged ahead of the tag check, so it covers colliders other than the player too.
  if (zone_ == 1 || zone_ == 8) {
    eng::Log::Write("Name:" + other.name());
    eng::Log::Write("tag:" + other.tag());
  }
  if (!other.CompareTag("Player")) return;
  eng::Log::Write("playerrrrrrrrrrr");
  auto p = pools();
  // Clearing comes first; done after the loop below, it would hide the zone's own cars.
  for (size_t i = 0; i < p.size(); ++i) {
    for (int slot = 0; slot < static_cast<int>(p[i]->size()); ++slot) {
      if (i == 0) eng::Log::Write("inn the loop");
      Switch(*p[i], slot, false);
    }
  }
  // Needs zone_ from 1 to 11, which the CAR_ZONE classes pass.
  for (const Slot& s : kZones[zone_ - 1]) Switch(*p[static_cast<size_t>(s.pool)], s.index, true);
}
