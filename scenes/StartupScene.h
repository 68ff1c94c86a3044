#pragma once
// The start-up ad scene (build index 0 of every build).
namespace eng { class World; }

namespace scenes {

// GameStartScript, the loading panel with its spinner, the new-version
// dialog and the ad panel (NativeAdScene, switched off until the panel step),
// the start-up mini icon, the second package's icon "MiniAdIcon2" (not drawn;
// its store link is what the dialog's update button opens) and the SDK's
// manager object.
void BuildStartupScene(eng::World& w);

}  // namespace scenes
