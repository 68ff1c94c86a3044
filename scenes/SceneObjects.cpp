/*
 * Creates named objects under a parent and, on top of that, list entries whose button starts
 * locked.
 */
#include "scenes/SceneObjects.h"

#include "engine/core/World.h"
#include "engine/ui/Button.h"

namespace scenes {

eng::GameObject& AddChild(eng::World& w, const std::string& name, eng::GameObject& parent, bool shown) {
  eng::GameObject& o = w.CreateObject(name, &parent.transform());
  o.SetActive(shown);
  return o;
}

eng::GameObject& AddLockedEntry(eng::World& w, const std::string& name, eng::GameObject& parent,
                                eng::Component* target, const std::string& operation, eng::Value arg,
                                bool byInteractable) {
  eng::GameObject& o = AddChild(w, name, parent);
  auto* button = o.AddComponent<eng::Button>();
  // A null target leaves the button without a listener; `operation` and `arg` then go unused.
  if (target) button->onClick.AddListener(eng::Ref<eng::Component>(target), operation, std::move(arg));
  if (byInteractable)
    button->interactable = false;
  else
    button->setEnabled(false);
  // Nothing is added under the entry before this, which keeps the lock its first child.
  AddChild(w, name + "Lock", o);
  return o;
}

}  // namespace scenes
