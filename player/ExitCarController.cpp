/*
 * Polls the car body's speed and switches the Exit button to match.
 */
#include "player/ExitCarController.h"

#include "engine/core/MissingReference.h"
#include "engine/physics/Rigidbody.h"

ENG_NO_OPERATIONS(ExitCarController, eng::Component)

void ExitCarController::Update() {
  // Working with the square avoids a root; the limit is a speed of about 3.16. Speed 3 gives 9 and
  // shows the button, speed 4 gives 16 and hides it.
  const float v2 = eng::Require(GetComponent<eng::Rigidbody>(), "the car has no rigid body").velocity().sqrMagnitude();
  if (v2 > 10.0f)
    Exitcarbutton->SetActive(false);
  else if (v2 < 10.0f)
    Exitcarbutton->SetActive(true);
}
