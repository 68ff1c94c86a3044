#pragma once
// A camera cut: the vehicle camera on `mainCam` goes to its fixed mode on
// `at` (it takes that transform's position and rotation) and is enabled.
// Throws MissingReference when the vehicle camera is missing.
namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace shell {
void CutCameraTo(eng::GameObject& mainCam, eng::Transform& at);
}  // namespace shell
