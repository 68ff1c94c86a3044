#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "scenes/Builds.h"

TEST(LevelScaffold, TheCarRestsOnItsGround) {
  const std::pair<const char*, const char*> cases[] = {{"city", "Level1"}, {"city", "Level9"}, {"dog", "Dog Run1"}};
  for (auto [build, scene] : cases) {
    SCOPED_TRACE(scene);
    eng::World w;
    w.SetBuild(scenes::MakeBuild(build));
    ASSERT_TRUE(w.LoadSceneNow(w.build().IndexOf(scene)));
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
