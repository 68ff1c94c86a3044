/*
 * Chases a target picked once at the start from the saved selection; changing that selection later
 * has no effect on a chaser already running.
 */
#include "modes/PoliceMover.h"

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "shell/SaveKeys.h"

void PoliceMover::Start() {
  for (size_t i = 0; i < selectedPlayer.size(); ++i)
    if (static_cast<int>(i) == eng::PlayerPrefs::GetInt(SaveKeys::SelectedHorse, 0))
      target = &selectedPlayer[i]->transform();
}

void PoliceMover::Update() {
  const eng::Vector3 goal = target->position();
  // With speed 10 and a 0.02 s frame, the step is at most 0.2 units.
  transform().setPosition(eng::Vector3::MoveTowards(transform().position(), goal, speed * eng::Time::deltaTime()));
  transform().LookAt(goal, eng::Vector3::up());
}
