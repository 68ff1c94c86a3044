#pragma once
// Builders of the race's runners: the player's dog, the cage that runs with
// it, and a rival dog. Each moves on a navigation agent and carries a
// kinematic body, so the course's triggers meet it; its goal follower is off
// until the launch.
#include "engine/math/Vector3.h"

namespace eng {
class World;
class GameObject;
}  // namespace eng

namespace scenes {

// The agent speed of the player's dog and the cage until a race button sets it.
inline constexpr float kRaceDogSceneSpeed = 5.0f;
inline constexpr float kRivalWalkSpeed = 4.0f;

// The player's dog "RaceDog" (tagged "Player") at `at`: agent, animator,
// capsule and body, its follower (off) on `firstGoal`, and the model "Robot"
// whose animator the launch enables.
eng::GameObject& BuildRaceDog(eng::World& w, const eng::Vector3& at, eng::GameObject& firstGoal);
// The cage that runs with the player's dog.
eng::GameObject& BuildCage(eng::World& w, const eng::Vector3& at, eng::GameObject& firstGoal);
// Rival "Dog<n>" at `at`, facing +z: agent (off) at `speed`, animator,
// follower (off) on `firstGoal`, start-line walker at kRivalWalkSpeed.
eng::GameObject& BuildRivalDog(eng::World& w, int n, const eng::Vector3& at, float speed, eng::GameObject& firstGoal);

}  // namespace scenes
