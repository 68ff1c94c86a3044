#pragma once
// Builders of the dog run's pickups: the shared pieces every run scene holds
// and the pickups placed along each leg of the course.
//
// Shared pieces: the "Get_Prize" sound; on the runner a box collider (off),
// the "magnet collider" field and magnet look (hidden), the flying look
// "JetPlayer" (with the flame flicker) and its animator "JetRig" (tagged
// "OnlyFireplayer", always shown) beside the running look (Robot1, tagged
// "char_shadow_child"), the camera points of
// the parachute, and the revive's parachute and key effect; the rings
// "jetbar", "towxbar" and "magbar"; the reward screen "magicboxbuttonss"
// (boxes "close1".."close4" over "open1".."open4", and "magicboxbtn1" holding
// the collect button "magicboxbtn2"); the revive offer "Keybar" (button
// "savemebtn", ring "keyhealth"); KeysControl and the counters on
// "Score_update", both off.
//
// Along a leg (positions from the leg's start, in its centre lane: a bend
// leaves the runner on the inner lane, so the power-ups after it take a lane
// change), by the leg's place in the loop:
// - 1st of four: a key, a magnet, three coin lines, a "500magicbox";
// - 2nd: a "Jetpack" and its "JetUpoff" layer, the flight coins;
// - 3rd: "TwoX", then "FiveX", "Shoes", a coin line;
// - 4th: "Parachute" with its "Parachuteoff" layer and "Parachuteoff1",
//   a "JumpSpring" with its "springjumpoff" layer, a coin line.
// Every leg ends its pickups 40 units before its corner zone.
#include <string>

namespace eng {
class World;
class GameObject;
}  // namespace eng

namespace scenes {

struct RunParts;

struct RunPickupParts {
  eng::GameObject* prize = nullptr;     // "Get_Prize"
  eng::GameObject* jetbar = nullptr;    // rings
  eng::GameObject* towxbar = nullptr;
  eng::GameObject* magbar = nullptr;
  eng::GameObject* rewards = nullptr;   // "magicboxbuttonss"
  eng::GameObject* keybar = nullptr;    // "Keybar"
  eng::GameObject* magnetField = nullptr;  // "magnet collider"
  // What the pickups' fields point at.
  eng::GameObject* body = nullptr;
  eng::GameObject* controller = nullptr;
  eng::GameObject* camera = nullptr;
  eng::GameObject* chaser = nullptr;
  eng::GameObject* normalLook = nullptr;
  eng::GameObject* flyingLook = nullptr;
  eng::GameObject* playermagnet = nullptr;
  eng::GameObject* magicSign = nullptr;
  eng::GameObject* parachuteCam1 = nullptr;
  eng::GameObject* parachuteCam2 = nullptr;
};

// Run times of the rings, in seconds.
inline constexpr float kJetRingTime = 3.0f;
inline constexpr float kMultiplierRingTime = 8.0f;
inline constexpr float kMagnetRingTime = 6.0f;
inline constexpr float kOfferRingTime = 2.0f;

// The shared pieces, on a scene that has the runner.
RunPickupParts BuildRunPickupParts(eng::World& w, const RunParts& runner);

// The pickups of leg `index` (1 on) of length `length` on the leg object.
void PlaceLegPickups(eng::World& w, const RunPickupParts& p, eng::GameObject& leg, int index, float length);

// Pieces tests place on their own legs.
eng::GameObject& PlaceCoin(eng::World& w, const RunPickupParts& p, eng::GameObject& parent, float across,
                           float height, float along);
// A pickup of JetPack's rows (or an end trigger) named `row`; `coins` is its
// flight coins (a leg's "Coinsjet").
eng::GameObject& PlacePowerUp(eng::World& w, const RunPickupParts& p, eng::GameObject& leg, const std::string& row,
                              float across, float along, eng::GameObject& coins);
// A layer across the road at `height` from `along` for `length` units, named `row`.
eng::GameObject& PlaceLayer(eng::World& w, const RunPickupParts& p, eng::GameObject& leg, const std::string& row,
                            float height, float along, float length, eng::GameObject& coins);
eng::GameObject& PlaceMagnet(eng::World& w, const RunPickupParts& p, eng::GameObject& leg, float across,
                             float along);
eng::GameObject& PlaceKey(eng::World& w, const RunPickupParts& p, eng::GameObject& leg, float across, float along);
eng::GameObject& PlaceMagicbox(eng::World& w, const RunPickupParts& p, eng::GameObject& leg, const std::string& name,
                               float across, float along);

}  // namespace scenes
