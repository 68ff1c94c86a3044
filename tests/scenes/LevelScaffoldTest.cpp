/*
 * Loads city levels and checks their car: that it stays at rest on the ground, and that each
 * tested group gets its own vehicle, which can be frozen.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "player/VehicleManager.h"
#include "scenes/Builds.h"

TEST(LevelScaffold, TheCarRestsOnItsGround) {
  const std::pair<const char*, const char*> cases[] = {{"city", "Level1"}, {"city", "Level9"}};
  for (auto [build, scene] : cases) {
    SCOPED_TRACE(scene);
    eng::World w;
    w.SetBuild(scenes::MakeBuild(build));
    ASSERT_TRUE(w.LoadSceneNow(w.build().IndexOf(scene)));
    // Ten seconds leave time for a slow sink or slide to pass the 0.05 limits below.
    w.RunFor(10.0, 1.0f / 60.0f);
    eng::GameObject* car = w.Find("PlayerCar");
    ASSERT_NE(car, nullptr);
    const eng::Vector3 at = car->transform().position();
    EXPECT_NEAR(at.y, 0.0f, 0.05f) << "on the ground, not falling";
    EXPECT_NEAR(at.x, 0.0f, 0.05f);
    EXPECT_NEAR(at.z, 0.0f, 0.05f);
    EXPECT_LT(car->GetComponent<eng::Rigidbody>()->velocity().magnitude(), 0.05f);
  }
}

TEST(LevelScaffold, EveryMissionGroupHasItsCarAndPauseFreezesIt) {
  for (int group : {0, 1, 3}) {
    SCOPED_TRACE(group);
    eng::World w;
    // The choice has to be stored before the load, so that the scene finds it when it starts.
    w.prefs().SetInt("SelectedPlayer", group);
    w.SetBuild(scenes::MakeBuild("city"));
    ASSERT_TRUE(w.LoadSceneNow(w.build().IndexOf("Level1")));
    w.RunFrames(2, 0.02f);
    eng::GameObject* car = w.Find("PlayerCar");
    ASSERT_NE(car, nullptr);
    auto* manager = w.FindWithTag("VManager")->GetComponent<VehicleManager>();
    ASSERT_EQ(manager->ourvehicles.size(), 4u);
    EXPECT_EQ(manager->ourvehicles[static_cast<size_t>(group)].get(), car);
    // Exactly one vehicle may be active: for group 3, indices 0 to 2 are off and 3 is on.
    for (size_t k = 0; k < 4; ++k) EXPECT_EQ(manager->ourvehicles[k]->activeSelf(), k == static_cast<size_t>(group));
    manager->selectoffvehicle();
    // A kinematic body no longer answers to forces or gravity.
    EXPECT_TRUE(car->GetComponent<eng::Rigidbody>()->isKinematic());
  }
}
