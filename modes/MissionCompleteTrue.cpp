/*
 * Counts laps in a static shared by the lap triggers: with Lapno at 1, the next trigger entered
 * shows 2.
 */
#include "modes/MissionCompleteTrue.h"

#include "engine/physics/Collider.h"
#include "modes/NumberText.h"

ENG_NO_OPERATIONS(MissionCompleteTrue, eng::Component)

void MissionCompleteTrue::OnTriggerEnter(eng::Collider& other) {
  if (!other.CompareTag("Player")) return;
  missionend->SetActive(true);
  Lapno = Lapno + 1;
  modes::SetIntText(Laptext->text, Lapno);
  gameObject().SetActive(false);
}
