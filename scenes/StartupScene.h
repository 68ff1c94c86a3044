#pragma once
// The start-up ad scene (build index 0 of every build).
namespace eng { class World; }

namespace scenes {

// GameStartScript, the loading panel with its spinner, the new-version
// dialog and the ad panel (NativeAdScene, switched off until the panel step),
// the start-up mini icon and the SDK's manager object.
void BuildStartupScene(eng::World& w);

}  // namespace scenes
