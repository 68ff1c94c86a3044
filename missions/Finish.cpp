/*
 * Ends the mission as a success when one of two named cars hits this object: the rate-us panel
 * replaces the driving controls and the car is stopped.
 */
#include "missions/Finish.h"

#include "ads/Rateus.h"
#include "engine/core/MissingReference.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "missions/RateUsEnd.h"

ENG_NO_OPERATIONS(Finish, eng::Component)

void Finish::OnCollisionEnter(const eng::Collision& collision) {
  if (collision.name() != "CarEmty" && collision.name() != "CarEmtyG4") return;
  Rateus::missionSuccess = true;
  ShowRateUsEnd(*DiaRateus);
  CarPanel->SetActive(false);
  checkpoint->SetActive(false);
  // The map icon stays for 2 more seconds, while the panel and checkpoint go at once.
  eng::Destroy(&eng::Require(mapicon.get()), 2.0);
  eng::Require(collision.rigidbody).setVelocity({});
  carexitButton->SetActive(false);
  gameObject().SetActive(false);
}
