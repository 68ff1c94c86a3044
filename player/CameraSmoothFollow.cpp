/*
 * The target is picked once at scene start, and each physics step then turns the camera to it and
 * eases it closer.
 */
#include "player/CameraSmoothFollow.h"

#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Time.h"

ENG_NO_OPERATIONS(CameraSmoothFollow, eng::Component)

void CameraSmoothFollow::Start() {
  for (size_t i = 0; i < selectedPlayer.size(); ++i)
    if (eng::PlayerPrefs::GetInt("SelectedHorse", 0) == static_cast<int>(i)) Target = &selectedPlayer[i]->transform();
}

void CameraSmoothFollow::FixedUpdate() {
  if (!Target) return;
  eng::Transform& self = transform();
  self.LookAt(Target->position() + Target->forward() * Offset.x);
  // Offset.z scales the height as well as the distance: y = 0.5 and z = 6 put the goal 6 behind
  // the target and 3 above it.
  const eng::Vector3 goal = Target->position() + (-Target->forward() + Target->up() * Offset.y) * Offset.z;
  // The fraction grows with the gap, so a distant camera catches up faster.
  const float fraction = eng::Vector3::Distance(self.position(), goal) * eng::Time::deltaTime();
  self.setPosition(eng::Vector3::Lerp(self.position(), goal, fraction));
}
