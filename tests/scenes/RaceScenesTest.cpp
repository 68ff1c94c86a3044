#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "modes/DogRaceEnd_qx08.h"
#include "modes/MissionCompleteTrue.h"
#include "scenes/Builds.h"

// Every race of the dog build is a whole course: with the run button held
// from the launch the player's dog wins over both laps; left walking, it
// loses to a rival.
TEST(RaceScenes, EveryRaceIsWonRunningAndLostWalking) {
  for (const char* race : {"Quick Race", "Tournament1", "Tournament2", "Tournament3"}) {
    for (bool run : {true, false}) {
      SCOPED_TRACE(std::string(race) + (run ? " running" : " walking"));
      eng::World w;
      w.SetBuild(scenes::MakeBuild("dog"));
      ASSERT_TRUE(w.LoadSceneNow(w.build().IndexOf(race)));
      w.RunFrame(1.0f / 60.0f);
      ASSERT_TRUE(eng::PressButton(w, "PlayGamee"));
      w.RunFor(4.2, 1.0f / 60.0f);
      ASSERT_NE(w.Find("RunBtn"), nullptr) << "launched";
      if (run) w.Find("RunBtn")->GetComponent<eng::EventTrigger>()->SendPointerDown({});
      w.RunFor(60.0, 1.0f / 60.0f);
      auto* finish = w.FindObjectOfType<DogRaceEnd_qx08>();
      ASSERT_TRUE(finish->decided);
      EXPECT_EQ(finish->successs->activeSelf(), run);
      EXPECT_EQ(finish->loss->activeSelf(), !run);
      EXPECT_NE(w.Find("failed"), nullptr);
      // Both laps counted on the way (the win's end sets the count back to 0).
      EXPECT_EQ(w.Find("Lap1") == nullptr && w.Find("Lap2") == nullptr, run);
      EXPECT_EQ(MissionCompleteTrue::Lapno, 0);
    }
  }
}
