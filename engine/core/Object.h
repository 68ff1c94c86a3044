#pragma once
// Base of every engine object that game code may hold a handle to.
// Each live object owns a slot in a global table; a handle remembers the slot
// and the object's serial, so a destroyed object reads as null through it.
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

class Object {
 public:
  Object();
  Object(const Object&);             // a copy is a new object with a new identity
  Object& operator=(const Object&);  // identity is never assigned
  virtual ~Object();

  uint32_t slot() const { return slot_; }
  uint64_t serial() const { return serial_; }

  static bool IsAlive(uint32_t slot, uint64_t serial) {
    return serials_ && slot < serials_->size() && (*serials_)[slot] == serial;
  }

 private:
  void registerSelf();
  // The table's serial of each slot (0: free); null till the first object.
  static inline const std::vector<uint64_t>* serials_ = nullptr;
  uint32_t slot_ = 0;
  uint64_t serial_ = 0;
};

}  // namespace eng
