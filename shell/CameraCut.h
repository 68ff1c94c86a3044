#pragma once
// A camera cut: the vehicle camera controller on `mainCam` goes to its fixed
// mode on `at` and is enabled. Throws MissingReference when it is missing.
namespace eng {
class GameObject;
struct Vector3;
}  // namespace eng

namespace shell {
void CutCameraTo(eng::GameObject& mainCam, const eng::Vector3& at);
}  // namespace shell
