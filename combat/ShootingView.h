#pragma once
// The view switches the shooting mode's components share. The level's main
// view is the object named "Main Camera": its camera and the dialog hub on
// it. Each throws a MissingReference (which stops the calling handler) when
// an object, camera or hub is missing.
namespace eng {
class Camera;
class GameObject;
}  // namespace eng
class GameDialogs_qx08;

eng::GameObject& MainCameraObject();
GameDialogs_qx08& HubOn(const eng::GameObject& camera);
eng::Camera& CameraOn(const eng::GameObject& o);
// The camera on `owner`'s child named `child`.
eng::Camera& ChildCamera(const eng::GameObject& owner, const char* child);
// The main camera on with the hub's ShowUI, or off with its ClearUI.
void SwitchMainView(const eng::GameObject& camera, bool on);
