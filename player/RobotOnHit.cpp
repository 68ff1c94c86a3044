/*
 * Replaces a robot figure with its car when the figure's collider enters. The collider's name
 * selects the pair to swap, and the active level decides whether the volume stays for further
 * figures.
 */
#include "player/RobotOnHit.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneManager.h"

ENG_NO_OPERATIONS(RobotOnHit, eng::Component)

void RobotOnHit::OnTriggerEnter(eng::Collider& other) {
  const std::string& who = other.gameObject().name();
  eng::Log::Write("touch" + who);
  struct Swap {
    const char* name;
    eng::Ref<eng::GameObject>* car;
    eng::Ref<eng::GameObject>* robot;
    int level;
  };
  // Each row pairs a collider name with its car, its robot and the one level where the volume is
  // used up. "Collider2" swaps car2 for robot2 anywhere, but destroys the volume only at index 9.
  for (Swap s : {Swap{"Collider1", &car1, &robot1, 10}, Swap{"Collider2", &car2, &robot2, 9},
                 Swap{"Collider3", &car3, &robot3, 8}}) {
    if (who != s.name) continue;
    const int index = eng::SceneManager::GetActiveScene().buildIndex;
    eng::Log::Write(std::to_string(index));
    eng::Log::Write("Name:" + name());
    if (s.level == 10) eng::Log::Write("Entered");
    (*s.car)->SetActive(true);
    (*s.robot)->SetActive(false);
    if (index == s.level) {
      eng::Log::Write("inside if");
      eng::Destroy(&gameObject());
    }
    // Leaves the loop, not the method, so the two steps below run after a swap too.
    break;
  }
  MobileInputControlPanel->SetActive(true);
  other.gameObject().SetActive(false);
}
