#include "modes/DogRaceEnd_qx08.h"

#include "engine/prefs/PlayerPrefs.h"
#include "filler/FillerProgram.h"
#include "shell/ManageTourment_qx08.h"
#include "shell/SaveKeys.h"

const eng::ClassInfo& DogRaceEnd_qx08::StaticClass() {
  static const eng::ClassInfo info("DogRaceEnd_qx08",
                                   {
                                       eng::Op("RunHostPattern", &DogRaceEnd_qx08::RunHostPattern),
                                   },
                                   &eng::Component::StaticClass());
  return info;
}

void DogRaceEnd_qx08::RecordTournamentWin(int buildIndex) {
  const eng::Static<int>* defaults[3] = {&ManageTourment_qx08::OpenTournment1, &ManageTourment_qx08::OpenTournment2,
                                         &ManageTourment_qx08::OpenTournment3};
  int t = buildIndex - 4;
  if (t < 0 || t > 2) return;
  std::string_view key = SaveKeys::OpenTournment[t];
  eng::PlayerPrefs::SetInt(key, eng::PlayerPrefs::GetInt(key, *defaults[t]) + 1);
}

void DogRaceEnd_qx08::RunHostPattern() { filler::RunHostPattern(*this, filler::Host::DogRaceEnd_qx08); }
