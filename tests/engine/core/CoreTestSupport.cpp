/*
 * Describes the recording component to the engine: its class name, the operations that can be
 * called by name, and its base class, built once on first use.
 */
#include "CoreTestSupport.h"

namespace coretest {
const eng::ClassInfo& Recorder::StaticClass() {
  static const eng::ClassInfo info("Recorder",
                                   {eng::Op("Ping", &Recorder::Ping), eng::Op("Say", &Recorder::Say),
                                    eng::Op("Hit", &Recorder::Hit), eng::Op("Meet", &Recorder::Meet),
                                    eng::Op("Delay", &Recorder::Delay)},
                                   &eng::Component::StaticClass());
  return info;
}
}  // namespace coretest
