/*
 * Pins the class names and the starting statics that the rest of the dog mode relies on. Naming
 * each class in code makes a missing declaration fail the build, while the comparison at run time
 * catches a class registered under another name. No world is created and nothing is reset here, so
 * the checks on statics need a process where these values are untouched or already reset.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "modes/CoinRotation.h"
#include "modes/CoinsCounter.h"
#include "modes/CoinsGet.h"
#include "modes/DogRunMissionComplete.h"
#include "modes/dogstartmove.h"
#include "modes/EndTrain.h"
#include "modes/GoalTargetCon.h"
#include "modes/JetPack.h"
#include "modes/JetSmoke.h"
#include "modes/Keys.h"
#include "modes/KeysControl.h"
#include "modes/magnet.h"
#include "modes/magnetbar.h"
#include "modes/MagnetRoter.h"
#include "modes/Milkpoint.h"
#include "modes/MissionCompleteTrue.h"
#include "modes/Objectscontroller.h"
#include "modes/Paused.h"
#include "modes/Playerhit.h"
#include "modes/PlayerManager.h"
#include "modes/PoliceMover.h"
#include "modes/RampForce.h"
#include "modes/scoremultiplier.h"
#include "modes/ShowPaths.h"
#include "modes/SkyCont.h"
#include "modes/SmokeJet.h"
#include "modes/StuntsColiderr.h"
#include "modes/SwitchCam.h"
#include "modes/TempleLoadlevels.h"
#include "modes/TrainController.h"
#include "modes/TrainMovers.h"
#include "modes/WaterAndFire.h"
#include "modes/PlayerPosDetecter.h"
#include "modes/SwatControllertest.h"

// The dog-mode classes other parts name exist under their scene names, with
// their statics at program-start values.
TEST(DogModeClasses, DeclaredWithTheirNamesAndStartValues) {
  // The left side is the name the class reports and the right side the spelling expected of it.
  // The match is exact, including case and odd spellings such as "StuntsColiderr" or
  // "dogstartmove", so correcting a spelling on one side alone fails. JetSmoke and SmokeJet are
  // separate classes and must not be merged or swapped.
  const std::pair<std::string, std::string> names[] = {
      {KeysControl::StaticClass().name(), "KeysControl"},
      {Keys::StaticClass().name(), "Keys"},
      {JetPack::StaticClass().name(), "JetPack"},
      {magnet::StaticClass().name(), "magnet"},
      {magnetbar::StaticClass().name(), "magnetbar"},
      {scoremultiplier::StaticClass().name(), "scoremultiplier"},
      {MagnetRoter::StaticClass().name(), "MagnetRoter"},
      {Milkpoint::StaticClass().name(), "Milkpoint"},
      {WaterAndFire::StaticClass().name(), "WaterAndFire"},
      {DogRunMissionComplete::StaticClass().name(), "DogRunMissionComplete"},
      {TempleLoadlevels::StaticClass().name(), "TempleLoadlevels"},
      {PlayerManager::StaticClass().name(), "PlayerManager"},
      {Paused::StaticClass().name(), "Paused"},
      {GoalTargetCon::StaticClass().name(), "GoalTargetCon"},
      {SwitchCam::StaticClass().name(), "SwitchCam"},
      {StuntsColiderr::StaticClass().name(), "StuntsColiderr"},
      {dogstartmove::StaticClass().name(), "dogstartmove"},
      {EndTrain::StaticClass().name(), "EndTrain"},
      {Objectscontroller::StaticClass().name(), "Objectscontroller"},
      {PoliceMover::StaticClass().name(), "PoliceMover"},
      {RampForce::StaticClass().name(), "RampForce"},
      {ShowPaths::StaticClass().name(), "ShowPaths"},
      {TrainController::StaticClass().name(), "TrainController"},
      {TrainMovers::StaticClass().name(), "TrainMovers"},
      {CoinRotation::StaticClass().name(), "CoinRotation"},
      {CoinsGet::StaticClass().name(), "CoinsGet"},
      {JetSmoke::StaticClass().name(), "JetSmoke"},
      {SmokeJet::StaticClass().name(), "SmokeJet"},
      {Playerhit::StaticClass().name(), "Playerhit"},
      {MissionCompleteTrue::StaticClass().name(), "MissionCompleteTrue"},
      {CoinsCounter::StaticClass().name(), "CoinsCounter"},
      {SkyCont::StaticClass().name(), "SkyCont"},
  };
  // EXPECT rather than ASSERT lets one run report every mismatch, and the printed strings identify
  // the entry.
  for (const auto& [declared, expected] : names) EXPECT_EQ(declared, expected);
  // A stumble memory already up at the start would turn the runner's first misstep into a fall.
  EXPECT_FALSE(Playerhit::FirstStumble);
  EXPECT_FALSE(Playerhit::IsDeath);
  EXPECT_EQ(MissionCompleteTrue::Lapno, 0);
  EXPECT_EQ(CoinsCounter::count1, 0.0f);
  EXPECT_EQ(CoinsCounter::count2, 0.0f);
  // Stages run from 1 to 4, and a run scene given a number outside them leaves its stage contents
  // as they are, so the start value has to be a real stage.
  EXPECT_EQ(SkyCont::loadlevelno, 1);
  // The runner begins in the centre lane, so exactly one of the three lane flags is up.
  EXPECT_TRUE(PlayerPosDetecter::P_AtCenter);
  EXPECT_FALSE(PlayerPosDetecter::P_AtLeft || PlayerPosDetecter::P_AtRight);
  // A turn flag left up would be a request already queued for the first open corner.
  EXPECT_FALSE(SwatControllertest::moveLEFT || SwatControllertest::moveRIGHT || SwatControllertest::IsFlyjet);
}
