#pragma once
// The one list of a component class's callable operations and named routines.
// It serves named calls (Invoke, SendMessage, StartCoroutine by name), button
// bindings and the headless runner's `call Class.method`.
//
//   const eng::ClassInfo& Hub::StaticClass() {
//     static const eng::ClassInfo info("Hub", {
//         eng::Op("Dia_Success", &Hub::Dia_Success),
//         eng::Op("Dia_Paused", &Hub::Dia_Paused),   // one bool argument
//         eng::Op("OnHit", &Hub::OnHit),             // one GameObject* argument
//         eng::Op("delay1", &Hub::delay1),           // a routine
//     });
//     return info;
//   }
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/Value.h"

namespace eng {

class Component;

struct Member {
  std::string name;
  bool isRoutine = false;
  std::function<void(Component&, const Value&)> call;     // operations
  std::function<Routine(Component&, const Value&)> make;  // routines
};

class ClassInfo {
 public:
  ClassInfo(std::string name, std::vector<Member> members, const ClassInfo* base = nullptr);
  const std::string& name() const { return name_; }
  // Own members first, then the base class's; null when unknown.
  const Member* Find(std::string_view name) const;
  const std::vector<Member>& members() const { return members_; }

 private:
  std::string name_;
  std::vector<Member> members_;
  std::map<std::string, size_t, std::less<>> index_;
  const ClassInfo* base_;
};

template <class T>
Member Op(std::string name, void (T::*fn)()) {
  return {std::move(name), false, [fn](Component& c, const Value&) { (static_cast<T&>(c).*fn)(); }, {}};
}
template <class T>
Member Op(std::string name, void (T::*fn)(bool)) {
  return {std::move(name), false, [fn](Component& c, const Value& v) { (static_cast<T&>(c).*fn)(ValueToBool(v)); }, {}};
}
template <class T>
Member Op(std::string name, void (T::*fn)(int)) {
  return {std::move(name), false, [fn](Component& c, const Value& v) { (static_cast<T&>(c).*fn)(ValueToInt(v)); }, {}};
}
template <class T>
Member Op(std::string name, void (T::*fn)(float)) {
  return {std::move(name), false, [fn](Component& c, const Value& v) { (static_cast<T&>(c).*fn)(ValueToFloat(v)); }, {}};
}
template <class T>
Member Op(std::string name, void (T::*fn)(const std::string&)) {
  return {std::move(name), false,
          [fn](Component& c, const Value& v) { (static_cast<T&>(c).*fn)(ValueToString(v)); }, {}};
}
// An object or component argument: a destroyed target (or no argument) is
// passed as null; a target of another kind is refused (the guard logs it).
template <class T, class U>
  requires std::is_base_of_v<Object, U>
Member Op(std::string name, void (T::*fn)(U*)) {
  return {std::move(name), false,
          [fn](Component& c, const Value& v) {
            Object* o = ValueToObject(v);
            U* target = o ? dynamic_cast<U*>(o) : nullptr;
            if (o && !target) throw std::invalid_argument("the argument is an object of another kind");
            (static_cast<T&>(c).*fn)(target);
          },
          {}};
}
template <class T>
Member Op(std::string name, Routine (T::*fn)()) {
  return {std::move(name), true, {}, [fn](Component& c, const Value&) { return (static_cast<T&>(c).*fn)(); }};
}
template <class T>
Member Op(std::string name, Routine (T::*fn)(float)) {
  return {std::move(name), true, {},
          [fn](Component& c, const Value& v) { return (static_cast<T&>(c).*fn)(ValueToFloat(v)); }};
}

}  // namespace eng

// The copy hooks every component class needs (Instantiate copies components).
#define ENG_COMPONENT_COPY(T)                                                                     \
  const ::eng::ClassInfo& classInfo() const override { return StaticClass(); }                    \
  std::unique_ptr<::eng::Component> Clone() const override { return std::make_unique<T>(*this); } \
  void CopyFieldsFrom(const ::eng::Component& other) override { *this = static_cast<const T&>(other); }

// Declares the class table (defined in the .cpp) and the copy hooks.
#define ENG_COMPONENT(T)                        \
 public:                                        \
  static const ::eng::ClassInfo& StaticClass(); \
  ENG_COMPONENT_COPY(T)

// A class with no callable operations of its own, defined in the .cpp.
#define ENG_NO_OPERATIONS(T, BASE)                                   \
  const ::eng::ClassInfo& T::StaticClass() {                         \
    static const ::eng::ClassInfo info(#T, {}, &BASE::StaticClass()); \
    return info;                                                     \
  }

// Everything in the class body, for a class with no operations of its own
// (handy for small components local to a test or a module).
#define ENG_COMPONENT_NO_OPS(T, BASE)                                  \
 public:                                                               \
  static const ::eng::ClassInfo& StaticClass() {                       \
    static const ::eng::ClassInfo info(#T, {}, &BASE::StaticClass());  \
    return info;                                                       \
  }                                                                    \
  ENG_COMPONENT_COPY(T)
