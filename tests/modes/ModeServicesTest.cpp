/*
 * Checks small services around the modes in bare worlds, without a run scene: the start countdown,
 * the saving of tournament wins and the creation of the coin balance. Components are added by hand
 * and frames are stepped explicitly, since their effects are read after a frame has run.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "modes/AbsoluteTime.h"
#include "modes/CoinsUpdate.h"
#include "modes/DogRaceEnd_qx08.h"
#include "modes/SwatControllertest.h"
#include "modes/startmission_qx08.h"
#include "shell/ManageTourment_qx08.h"

namespace {
constexpr float kFrame = 0.1f;
}

TEST(StartMission, CountdownShowsThreeTwoOneGoThenHidesAll) {
  eng::World w;
  auto& cam = w.CreateObject("Main Camera");
  auto* s = cam.AddComponent<startmission_qx08>();
  auto mk = [&](const char* n) {
    auto& o = w.CreateObject(n);
    o.SetActive(false);
    return &o;
  };
  s->playbtn = mk("playbtn");
  s->N3 = mk("N3");
  s->N2 = mk("N2");
  s->N1 = mk("N1");
  s->Ngo = mk("Ngo");
  w.RunFrame(kFrame);
  s->StartMission();
  w.RunFrame(kFrame);  // the countdown's first image one frame later
  // Joins the names of the images found active, so one comparison proves both that the right image
  // is up and that the others are hidden.
  auto shown = [&] {
    std::string out;
    for (const char* n : {"N3", "N2", "N1", "Ngo"})
      if (w.Find(n)) out += n;
    return out;
  };
  EXPECT_TRUE(w.Find("playbtn"));
  // One image per second, and the empty last entry expects all of them gone after "Ngo".
  const char* expected[] = {"N3", "N2", "N1", "Ngo", ""};
  for (const char* e : expected) {
    EXPECT_EQ(shown(), e);
    w.RunFor(1.0, kFrame);
  }
  EXPECT_FALSE(startmission_qx08::isMissionStarted);
}

TEST(StartMission, FlagsAtProgramStart) {
  EXPECT_TRUE(startmission_qx08::again);
  EXPECT_FALSE(startmission_qx08::isMissionStarted);
  EXPECT_EQ(SwatControllertest::yRotation, 0.0f);
}

TEST(DogRaceEnd, TournamentWinRaisesTheStageOfItsScene) {
  eng::World w;
  eng::PlayerPrefs::SetInt("OpenTournment2", 2);
  // Index 5 comes twice, and OpenTournment2 climbs from 2 to 4.
  for (int index : {3, 4, 5, 5, 6, 7}) DogRaceEnd_qx08::RecordTournamentWin(index);
  EXPECT_EQ(eng::PlayerPrefs::GetInt("OpenTournment1"), 1);
  EXPECT_EQ(eng::PlayerPrefs::GetInt("OpenTournment2"), 4);
  EXPECT_EQ(eng::PlayerPrefs::GetInt("OpenTournment3"), 1);
  // The wins go to the saved preferences; the static of the same name stays untouched.
  EXPECT_EQ(ManageTourment_qx08::OpenTournment1, 0);
}

TEST(CoinsUpdate, CreatesAMissingCoinBalanceWithZero) {
  eng::World w;
  w.CreateObject("Score").AddComponent<CoinsUpdate>();
  w.RunFrame(kFrame);
  EXPECT_TRUE(eng::PlayerPrefs::HasKey("TotalCoins"));
  // A second component starting up must keep an existing balance, not set it back to zero.
  eng::PlayerPrefs::SetInt("TotalCoins", 700);
  w.CreateObject("Score2").AddComponent<CoinsUpdate>();
  w.RunFrame(kFrame);
  EXPECT_EQ(eng::PlayerPrefs::GetInt("TotalCoins"), 700);
}
