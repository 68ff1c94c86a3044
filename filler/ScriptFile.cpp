/*
 * Adds a filler component by a class number known only at run time: a compile-time table holds one
 * function per ScriptFile<N> at index N - 1, and AddFiller checks the range before indexing it.
 */
#include "filler/ScriptFile.h"

#include <array>
#include <utility>

namespace filler {
namespace {

using Adder = FillerComponent* (*)(eng::GameObject&);

template <int... I>
constexpr std::array<Adder, sizeof...(I)> MakeAdders(std::integer_sequence<int, I...>) {
  return {+[](eng::GameObject& o) -> FillerComponent* { return o.AddComponent<ScriptFile<I + 1>>(); }...};
}

constexpr auto kAdders = MakeAdders(std::make_integer_sequence<int, kClassCount>());

}  // namespace

FillerComponent* AddFiller(eng::GameObject& object, int number) {
  if (number < 1 || number > kClassCount) return nullptr;
  return kAdders[static_cast<size_t>(number - 1)](object);
}

}  // namespace filler
