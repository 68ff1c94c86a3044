/*
 * Builds both named look-ups from Tagged and Need, so an absent object and an absent component
 * fail alike; nothing is cached between calls.
 */
#include "missions/ObjectiveLookups.h"

#include "engine/core/RequireTagged.h"
#include "player/VehicleManager.h"
#include "shell/GameDialogs_qx08.h"

namespace objectives {

eng::GameObject& Tagged(std::string_view tag) { return eng::RequireTagged(tag); }

GameDialogs_qx08& MainHub() { return Need<GameDialogs_qx08>(Tagged("MainCamera")); }

VehicleManager& Manager() { return Need<VehicleManager>(Tagged("VManager")); }

}  // namespace objectives
