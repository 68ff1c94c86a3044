/*
 * Polls the scene each frame for remaining targets and, once none is left, mutes the player and
 * starts the delayed success dialog. `win` is the latch that ends the polling's effect.
 */
#include "combat/EnemyConnter.h"

#include <string>

#include "combat/TaggedParts.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "shell/GameDialogs_qx08.h"

const eng::ClassInfo& EnemyConnter::StaticClass() {
  static const eng::ClassInfo info("EnemyConnter", {eng::Op("success", &EnemyConnter::success)},
                                   &eng::Component::StaticClass());
  return info;
}

void EnemyConnter::Update() {
  const size_t count = eng::GameObject::FindGameObjectsWithTag("Enemy").size();
  eng::Log::Write("Enemies Count" + std::to_string(count));
  eng::Log::Write(std::to_string(count));
  if (count != 0 || win) return;
  TaggedPart<eng::AudioSource>("Player").setEnabled(false);
  StartCoroutine(success());
  // Without this the next frame, still counting 0, would start a second routine.
  win = true;
}

eng::Routine EnemyConnter::success() {
  co_await eng::Wait(2.0);
  eng::GameObject* cam = eng::GameObject::Find("Main Camera");
  eng::Require(eng::Require(cam).GetComponent<GameDialogs_qx08>()).Dia_Success();
}
