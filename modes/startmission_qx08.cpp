#include "modes/startmission_qx08.h"

#include "engine/core/GameObject.h"
#include "filler/FillerProgram.h"

const eng::ClassInfo& startmission_qx08::StaticClass() {
  static const eng::ClassInfo info("startmission_qx08",
                                   {
                                       eng::Op("StartMission", &startmission_qx08::StartMission),
                                       eng::Op("countdown", &startmission_qx08::countdown),
                                       eng::Op("RunHostPattern", &startmission_qx08::RunHostPattern),
                                   },
                                   &eng::Component::StaticClass());
  return info;
}

void startmission_qx08::Start() { isMissionStarted = false; }

void startmission_qx08::StartMission() {
  StartCoroutine("countdown");
  playbtn->SetActive(true);
}

eng::Routine startmission_qx08::countdown() {
  N3->SetActive(true);
  co_await eng::Wait(1.0);
  N3->SetActive(false);
  N2->SetActive(true);
  co_await eng::Wait(1.0);
  N2->SetActive(false);
  N1->SetActive(true);
  co_await eng::Wait(1.0);
  N1->SetActive(false);
  Ngo->SetActive(true);
  co_await eng::Wait(1.0);
  N3->SetActive(false);
  N2->SetActive(false);
  N1->SetActive(false);
  Ngo->SetActive(false);
  StartCoroutine(launch());
}

eng::Routine startmission_qx08::launch() { co_return; }

void startmission_qx08::RunHostPattern() { filler::RunHostPattern(*this, filler::Host::startmission_qx08); }
