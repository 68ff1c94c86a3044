/*
 * Switches on the first few robots of a scene, as many as its build index calls for.
 */
#include "combat/Showrobot.h"

#include "engine/scene/SceneManager.h"

ENG_NO_OPERATIONS(Showrobot, eng::Component)

int Showrobot::CountFor(int buildIndex) { return buildIndex >= 3 && buildIndex <= 8 ? buildIndex - 2 : 0; }

void Showrobot::Start() {
  const eng::Ref<eng::GameObject>* robots[] = {&enemyrobot1, &enemyrobot2, &enemyrobot3,
                                               &enemyrobot4, &enemyrobot5, &enemyrobot6};
  // Index 5 gives 3, slots 0 to 2; the count never exceeds the array's six.
  const int count = CountFor(eng::SceneManager::GetActiveScene().buildIndex);
  for (int i = 0; i < count; ++i) (*robots[i])->SetActive(true);
}
