#pragma once
// A mission end on the rate-us panel: the panel comes on and the game is
// marked paused, so a later time-up cannot cover the result.
namespace eng {
class GameObject;
}

void ShowRateUsEnd(eng::GameObject& panel);
