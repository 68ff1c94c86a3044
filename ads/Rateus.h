#pragma once
// Rate-us dialog shown after some mission results. Its dismiss and rate
// buttons hand over to the level hub's success or failure dialog (which shows
// the panel, records progress and freezes time). Building it with its level
// clears missionSuccess, also when it sits on a dialog that starts switched
// off, so a defeat in a new level never shows the success panel (an Awake
// would run only when a mission end switches the dialog on, after the
// outcome was set).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Statics.h"

class Rateus : public eng::Component {
  ENG_COMPONENT(Rateus)
 public:
  static constexpr const char* kRatedPackage = "com.robothero.citymissions";

  eng::Ref<eng::GameObject> Rateusdia;
  eng::Ref<eng::GameObject> DiaSuccess;
  eng::Ref<eng::GameObject> DiaFailed;
  static inline eng::Static<bool> missionSuccess{false};
  static inline eng::Static<std::string> BundleIdentifier;

  Rateus() { missionSuccess = false; }
  Rateus(const Rateus&) = default;  // a copy (Instantiate) keeps the outcome
  Rateus& operator=(const Rateus&) = default;

  void FeedBack();
  void OKbtn();
  void RateUSbtn();
};
