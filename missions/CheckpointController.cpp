/*
 * Shows one checkpoint gate at a time, chosen by a program-wide index that the scene's triggers
 * can reset. Start puts the index at 0, and a refresh then brings the gates and the sound in line
 * with it. An index equal to the gate count stands for a finished route.
 */
#include "missions/CheckpointController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"

const eng::ClassInfo& CheckpointController::StaticClass() {
  static const eng::ClassInfo info("CheckpointController",
                                   {eng::Op("updatecheckpoint", &CheckpointController::updatecheckpoint)},
                                   &eng::Component::StaticClass());
  return info;
}

void CheckpointController::Start() {
  currentcheckpoint = 0;
  if (!checkpoints.empty())
    if (eng::GameObject* first = checkpoints.front().get()) first->SetActive(true);
}

void CheckpointController::updatecheckpoint() {
  const int current = currentcheckpoint;
  const int count = static_cast<int>(checkpoints.size());
  // With 3 gates, index 1 leaves gate 1 on and the others off, index 3 takes the finished branch,
  // and 4 or a negative index changes nothing.
  if (current >= 0 && current < count) {
    for (int i = 0; i < count; ++i) {
      eng::GameObject* gate = checkpoints[static_cast<size_t>(i)].get();
      if (i == current) {
        if (gate) gate->SetActive(true);
        // Tied to the index match and not to the gate, so an empty gate reference still gives the
        // sound.
        playSound();
      } else if (gate) {
        gate->SetActive(false);
      }
    }
  } else if (current == count) {
    eng::Log::Write("sucess");
    playSound();
  }
}

void CheckpointController::playSound() {
  if (auto* source = GetComponent<eng::AudioSource>()) source->PlayOneShot(checkpointsound);
}
