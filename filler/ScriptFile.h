#pragma once
// The fifty filler classes, ScriptFile_Qx03_1 to ScriptFile_Qx03_10 and
// ScriptFile_Qx08_11 to ScriptFile_Qx08_50: one template, shaped by the
// class's row of filler/FillerTable.h.
//
// - Fields: 14 scene-object handles; 23 in nos. 2 and 3 (FillerComponent.h).
// - Nos. 1 to 18 keep a static `instance`, a weak handle to the component of
//   the class created last, set in its creation callback (Awake); nothing
//   clears it, nothing reads it.
// - Start and the per-frame callback do nothing; no. 37 has no start
//   callback, nos. 36 to 38 no per-frame callback.
// - Operations: `RunPattern1` to `RunPattern10` and `RunPanelPattern`, as
//   far as the class has them, in pattern order; each runs its statement
//   list (filler/FillerProgram.h). They are declared in the class table, so
//   a scene can bind one to a button; nothing in the game calls them.
#include <type_traits>

#include "engine/core/Statics.h"
#include "filler/FillerComponent.h"

namespace filler {

template <int N>
class ScriptFile;

namespace detail {

template <int N>
using Layout =
    std::conditional_t<N == 2, FillerWideFields, std::conditional_t<N == 3, FillerPanelFields, FillerFields>>;

template <class Self, class Base, bool>
class WithInstance : public Base {};
template <class Self, class Base>
class WithInstance<Self, Base, true> : public Base {
 public:
  // The component of this class created last.
  static inline eng::Static<eng::Ref<Self>> instance{};
  void Awake() override { instance = eng::Ref<Self>(static_cast<Self*>(this)); }
};

template <class Base, bool>
class WithStart : public Base {};
template <class Base>
class WithStart<Base, true> : public Base {
 public:
  void Start() override {}
};

template <class Base, bool>
class WithFrame : public Base {};
template <class Base>
class WithFrame<Base, true> : public Base {
 public:
  void Update() override {}
};

template <int N>
using Bases =
    WithFrame<WithStart<WithInstance<ScriptFile<N>, Layout<N>, Shape(N).instance>, Shape(N).start>, Shape(N).frame>;

}  // namespace detail

template <int N>
class ScriptFile final : public detail::Bases<N> {
  static_assert(detail::Layout<N>::kFields == Shape(N).fields);

 public:
  static const eng::ClassInfo& StaticClass() { return FillerComponent::ClassInfoOf(N); }
  ENG_COMPONENT_COPY(ScriptFile)

  int number() const override { return N; }

  void RunPanelPattern() requires(HasPattern(Shape(N), 0)) { this->Run(0); }
  void RunPattern1() requires(HasPattern(Shape(N), 1)) { this->Run(1); }
  void RunPattern2() requires(HasPattern(Shape(N), 2)) { this->Run(2); }
  void RunPattern3() requires(HasPattern(Shape(N), 3)) { this->Run(3); }
  void RunPattern4() requires(HasPattern(Shape(N), 4)) { this->Run(4); }
  void RunPattern5() requires(HasPattern(Shape(N), 5)) { this->Run(5); }
  void RunPattern6() requires(HasPattern(Shape(N), 6)) { this->Run(6); }
  void RunPattern7() requires(HasPattern(Shape(N), 7)) { this->Run(7); }
  void RunPattern8() requires(HasPattern(Shape(N), 8)) { this->Run(8); }
  void RunPattern9() requires(HasPattern(Shape(N), 9)) { this->Run(9); }
  void RunPattern10() requires(HasPattern(Shape(N), 10)) { this->Run(10); }
};

// Adds the component of filler class no. `number` (1 to 50) to `object`;
// null for any other number.
FillerComponent* AddFiller(eng::GameObject& object, int number);

}  // namespace filler

// The class names the scenes use.
#define FILLER_CLASS(Name, N)           \
  using Name = ::filler::ScriptFile<N>; \
  static_assert(::filler::Shape(N).name == #Name);
FILLER_CLASS(ScriptFile_Qx03_1, 1)
FILLER_CLASS(ScriptFile_Qx03_2, 2)
FILLER_CLASS(ScriptFile_Qx03_3, 3)
FILLER_CLASS(ScriptFile_Qx03_4, 4)
FILLER_CLASS(ScriptFile_Qx03_5, 5)
FILLER_CLASS(ScriptFile_Qx03_6, 6)
FILLER_CLASS(ScriptFile_Qx03_7, 7)
FILLER_CLASS(ScriptFile_Qx03_8, 8)
FILLER_CLASS(ScriptFile_Qx03_9, 9)
FILLER_CLASS(ScriptFile_Qx03_10, 10)
FILLER_CLASS(ScriptFile_Qx08_11, 11)
FILLER_CLASS(ScriptFile_Qx08_12, 12)
FILLER_CLASS(ScriptFile_Qx08_13, 13)
FILLER_CLASS(ScriptFile_Qx08_14, 14)
FILLER_CLASS(ScriptFile_Qx08_15, 15)
FILLER_CLASS(ScriptFile_Qx08_16, 16)
FILLER_CLASS(ScriptFile_Qx08_17, 17)
FILLER_CLASS(ScriptFile_Qx08_18, 18)
FILLER_CLASS(ScriptFile_Qx08_19, 19)
FILLER_CLASS(ScriptFile_Qx08_20, 20)
FILLER_CLASS(ScriptFile_Qx08_21, 21)
FILLER_CLASS(ScriptFile_Qx08_22, 22)
FILLER_CLASS(ScriptFile_Qx08_23, 23)
FILLER_CLASS(ScriptFile_Qx08_24, 24)
FILLER_CLASS(ScriptFile_Qx08_25, 25)
FILLER_CLASS(ScriptFile_Qx08_26, 26)
FILLER_CLASS(ScriptFile_Qx08_27, 27)
FILLER_CLASS(ScriptFile_Qx08_28, 28)
FILLER_CLASS(ScriptFile_Qx08_29, 29)
FILLER_CLASS(ScriptFile_Qx08_30, 30)
FILLER_CLASS(ScriptFile_Qx08_31, 31)
FILLER_CLASS(ScriptFile_Qx08_32, 32)
FILLER_CLASS(ScriptFile_Qx08_33, 33)
FILLER_CLASS(ScriptFile_Qx08_34, 34)
FILLER_CLASS(ScriptFile_Qx08_35, 35)
FILLER_CLASS(ScriptFile_Qx08_36, 36)
FILLER_CLASS(ScriptFile_Qx08_37, 37)
FILLER_CLASS(ScriptFile_Qx08_38, 38)
FILLER_CLASS(ScriptFile_Qx08_39, 39)
FILLER_CLASS(ScriptFile_Qx08_40, 40)
FILLER_CLASS(ScriptFile_Qx08_41, 41)
FILLER_CLASS(ScriptFile_Qx08_42, 42)
FILLER_CLASS(ScriptFile_Qx08_43, 43)
FILLER_CLASS(ScriptFile_Qx08_44, 44)
FILLER_CLASS(ScriptFile_Qx08_45, 45)
FILLER_CLASS(ScriptFile_Qx08_46, 46)
FILLER_CLASS(ScriptFile_Qx08_47, 47)
FILLER_CLASS(ScriptFile_Qx08_48, 48)
FILLER_CLASS(ScriptFile_Qx08_49, 49)
FILLER_CLASS(ScriptFile_Qx08_50, 50)
#undef FILLER_CLASS
