/*
 * Gives each object, copies included, a slot in a shared table and a serial from a rising counter,
 * and frees the slot when the object ends.
 */
#include "engine/core/Object.h"

#include <vector>

namespace eng {
namespace {
struct ObjectTable {
  std::vector<uint64_t> serials;  // 0 = free slot
  std::vector<uint32_t> freeSlots;
  uint64_t nextSerial = 1;
};
ObjectTable& table() {
  static ObjectTable t;
  return t;
}
}  // namespace

Object::Object() { registerSelf(); }
Object::Object(const Object&) { registerSelf(); }
Object& Object::operator=(const Object&) { return *this; }

void Object::registerSelf() {
  auto& t = table();
  serials_ = &t.serials;
  // Serials are not reused, though slots are: if serial 7 leaves slot 3 and serial 9 takes it, a
  // handle holding 3 and 7 no longer matches.
  serial_ = t.nextSerial++;
  if (!t.freeSlots.empty()) {
    slot_ = t.freeSlots.back();
    t.freeSlots.pop_back();
    t.serials[slot_] = serial_;
  } else {
    slot_ = static_cast<uint32_t>(t.serials.size());
    t.serials.push_back(serial_);
    // Room for every slot to come free, so ending objects never allocates.
    if (t.freeSlots.capacity() < t.serials.capacity()) t.freeSlots.reserve(t.serials.capacity());
  }
}

Object::~Object() {
  auto& t = table();
  t.serials[slot_] = 0;
  t.freeSlots.push_back(slot_);
}

}  // namespace eng
