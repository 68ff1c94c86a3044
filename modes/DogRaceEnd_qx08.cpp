#include "modes/DogRaceEnd_qx08.h"

#include "engine/prefs/PlayerPrefs.h"
#include "shell/ManageTourment_qx08.h"
#include "shell/SaveKeys.h"

ENG_NO_OPERATIONS(DogRaceEnd_qx08, eng::Component)

void DogRaceEnd_qx08::RecordTournamentWin(int buildIndex) {
  const eng::Static<int>* defaults[3] = {&ManageTourment_qx08::OpenTournment1, &ManageTourment_qx08::OpenTournment2,
                                         &ManageTourment_qx08::OpenTournment3};
  int t = buildIndex - 4;
  if (t < 0 || t > 2) return;
  std::string_view key = SaveKeys::OpenTournment[t];
  eng::PlayerPrefs::SetInt(key, eng::PlayerPrefs::GetInt(key, *defaults[t]) + 1);
}
