#pragma once
// The result of a robot mission by the loaded build index.
// - 3 and 5 to 10: with `ads`, the banner and the game-play-end interstitial
//   first; then Dia_Success or Dia_Failed of the hub on `mainCam`.
// - 4: with `ads` the same two requests; `Rateus.missionSuccess` takes the
//   outcome and the rate-us panel `rateus` comes on with the level clock
//   stopped (ShowRateUsEnd).
// - any other index: nothing at all.
// A missing hub or panel throws MissingReference (the dispatcher stops the
// rest of the callback).
namespace eng {
class GameObject;
}

void RobotMissionResult(eng::GameObject* mainCam, eng::GameObject* rateus, bool success, bool ads);
// The banner and the game-play-end interstitial.
void ShowBannerAndEndInterstitial();
