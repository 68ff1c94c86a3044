/*
 * Shows the panel and sets the shared pause flag.
 */
#include "missions/RateUsEnd.h"

#include "engine/core/GameObject.h"
#include "shell/TimeController.h"

void ShowRateUsEnd(eng::GameObject& panel) {
  panel.SetActive(true);
  TimeController::isGamePaused = true;
}
