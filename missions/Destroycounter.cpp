/*
 * Polls the kill count each frame and, when the target for the loaded scene is reached, starts a
 * timed ending. Resetting the count is what keeps the following frame from starting the ending
 * again. The usual ending is a chain of two routines, with the success dialog 12 s after the
 * target is met (2 + 10); build index 4 takes a single routine to the rate-us panel instead.
 */
#include "missions/Destroycounter.h"

#include <string>

#include "ads/Rateus.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "missions/RateUsEnd.h"
#include "missions/RobotEnding.h"
#include "shell/GameDialogs_qx08.h"

const eng::ClassInfo& Destroycounter::StaticClass() {
  static const eng::ClassInfo info("Destroycounter",
                                   {eng::Op("delay1", &Destroycounter::delay1), eng::Op("delay2", &Destroycounter::delay2),
                                    eng::Op("delay4level2", &Destroycounter::delay4level2)},
                                   &eng::Component::StaticClass());
  return info;
}

int Destroycounter::TargetFor(int buildIndex) {
  switch (buildIndex) {
    case 3: case 5: case 6: case 7: case 8: return 2;
    case 4: return 10;
    case 9: return 6;
    case 10: case 11: case 12: case 14: return 3;
    case 13: return 4;
    default: return 0;
  }
}

void Destroycounter::Awake() { count = 0; }

void Destroycounter::Update() {
  const int index = eng::SceneManager::GetActiveScene().buildIndex;
  const int target = TargetFor(index);
  // The zero target is tested first because a count of 0 would otherwise satisfy it in scenes
  // without a goal.
  if (target == 0 || count < target) return;
  // Must come before the next frame's check; kills made during the ending count from 0 again.
  count = 0;
  if (index == 4) {
    Rateus::missionSuccess = true;
    StartCoroutine(delay4level2());
  } else {
    StartCoroutine(delay1());
  }
}

void Destroycounter::cut() { EndCameraCut(*RobotCam, *MainCamera, *Robotpanel, *RotateCam, *camrotator); }

eng::Routine Destroycounter::delay1() {
  co_await eng::Wait(2.0);
  cut();
  StartCoroutine(delay2());
}

eng::Routine Destroycounter::delay2() {
  co_await eng::Wait(10.0);
  ShowEndInterstitial();
  RobotEnding(*MainCamera, &GameDialogs_qx08::Dia_Success, true);
  // The count was reset when the ending began, so this logs the kills made since then, not the
  // target reached.
  eng::Log::Write("Destroy Enemy=" + std::to_string(count.get()));
}

eng::Routine Destroycounter::delay4level2() {
  co_await eng::Wait(2.0);
  cut();
  ShowRateUsEnd(*RateusDia);
}
