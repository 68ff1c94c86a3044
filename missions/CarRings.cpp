/*
 * Turns the name of an entering collider into a position in a ring of objects, then shows the next
 * object and hides the one there. EntryOf finds the position and HandOver switches; a name outside
 * the ring gives -1, which changes nothing.
 */
#include "missions/CarRings.h"

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/physics/Collider.h"

ENG_NO_OPERATIONS(car3Colliders, eng::Component)
const eng::ClassInfo& FourCarRing::StaticClass() {
  static const eng::ClassInfo info("FourCarRing", {}, &eng::Component::StaticClass());
  return info;
}
ENG_NO_OPERATIONS(Car1Colliders, FourCarRing)
ENG_NO_OPERATIONS(Car2Colliders, FourCarRing)
ENG_NO_OPERATIONS(Car4Colliders, FourCarRing)
ENG_NO_OPERATIONS(Car5Colliders, FourCarRing)
ENG_NO_OPERATIONS(Colliders4Prefab, eng::Component)

namespace {

// Entry k of a ring whose names are `base`, then `base`-<first>,
// -<first+1> ...; -1 when `name` is none of the `count` entries.
int EntryOf(std::string_view name, std::string_view base, int first, int count) {
  if (name.substr(0, base.size()) != base) return -1;
  std::string_view rest = name.substr(base.size());
  if (rest.empty()) return 0;
  if (rest.size() < 2 || rest.size() > 3 || rest[0] != '-') return -1;
  int n = 0;
  for (char c : rest.substr(1)) {
    if (c < '0' || c > '9') return -1;
    n = n * 10 + (c - '0');
  }
  // Refusing a leading zero keeps "Car3-01" from standing for the same entry as "Car3-1".
  if (rest[1] == '0') return -1;
  // With first 2, "Car4-2" gives k = 1 and "Car4-4" gives 3, while "Car4-1" gives 0 and is
  // refused, as entry 0 belongs to the bare name.
  const int k = n - first + 1;
  return k >= 1 && k < count ? k : -1;
}

// Hands ring `objects` over from entry k: k+1 (wrapping) on, k off. Returns
// the object switched off, or null.
eng::GameObject* HandOver(std::initializer_list<RingObject*> objects, int k) {
  // Callers must give EntryOf a count no larger than this list, since k gets no upper check here.
  if (k < 0) return nullptr;
  const int n = static_cast<int>(objects.size());
  RingObject* off = objects.begin()[k];
  RingObject* on = objects.begin()[(k + 1) % n];
  if (*on) (*on)->SetActive(true);
  if (*off) (*off)->SetActive(false);
  return off->get();
}

}  // namespace

void car3Colliders::OnTriggerEnter(eng::Collider& other) {
  HandOver({&Car1, &Car2, &Car3, &Car4, &Car5, &Car6, &Car7, &Car8, &Car9, &Car10, &Car11, &Car12, &Car13},
           EntryOf(other.name(), "Car3", 1, 13));
}

void FourCarRing::OnTriggerEnter(eng::Collider& other) {
  const int k = EntryOf(other.name(), base_, first_, 4);
  eng::GameObject* off = HandOver({&Car1, &Car2, &Car3, &Car4}, k);
  // A non-null result means k is 0 to 3, a valid move; the step is relative, so repeated passes
  // add up.
  if (off && moves_) off->transform().Translate(moves_[k], eng::Space::Self);
}

void Colliders4Prefab::OnTriggerEnter(eng::Collider& other) {
  const std::string& n = other.name();
  // A name can start with only one of these six bases, so at most one ring changes per entering
  // collider.
  HandOver({&Car421, &Car422, &Car423, &Car424}, EntryOf(n, "Car4.2", 1, 4));
  HandOver({&Car431, &Car432, &Car433, &Car434}, EntryOf(n, "Car4.3", 1, 4));
  HandOver({&Car441, &Car442, &Car443, &Car444}, EntryOf(n, "Car4.4", 1, 4));
  HandOver({&Car451, &Car452, &Car453, &Car454}, EntryOf(n, "Car4.5", 1, 4));
  HandOver({&Car461, &Car462, &Car463, &Car464, &Car465}, EntryOf(n, "Car4.6", 1, 5));
  HandOver({&Car471, &Car472, &Car473, &Car474, &Car475}, EntryOf(n, "Car4.7", 1, 5));
}
