#pragma once
// The runner's pointer on UI objects: pointer down, drag and pointer up sent
// to the pointer-event triggers (EventTrigger) of the first active object
// with a given name, as a finger on that object would.
//
// - The pointer stands at the centre of the object's rect (the screen's
//   centre when it has none); a drag moves it from there in equal steps.
// - An object is held from Down to Up; holding it twice or letting go of an
//   object not held is refused.
// - An object that goes away or stops taking pointer events while held gets
//   nothing more; letting go of it is not an error.
// Events go out between frames, like a button press.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/EventTrigger.h"

namespace eng {
class World;
}

namespace app {

class UiPointer {
 public:
  explicit UiPointer(eng::World& world) : world_(world) {}

  // Each returns why it cannot be done, or an empty string.
  std::string Down(const std::string& objectName);
  std::string Up(const std::string& objectName);
  // A drag of `delta` pixels in `steps` steps: call DragBegin, then DragStep
  // `steps` times, then DragEnd, with a frame after each.
  std::string DragBegin(const std::string& objectName, eng::Vector2 delta, int steps);
  void DragStep();
  void DragEnd();

 private:
  struct Pointer {
    std::string name;
    eng::Ref<eng::EventTrigger> trigger;
    eng::Vector2 position;
  };
  std::string press(const std::string& objectName, Pointer& out);
  static void send(Pointer& p, eng::EventTriggerType type, eng::Vector2 delta = {});

  eng::World& world_;
  std::vector<Pointer> held_;
  Pointer drag_;
  eng::Vector2 dragStep_;
};

}  // namespace app
