#pragma once
// A run scene with the pickups' shared pieces; tests place their own pickups
// on the first leg (the runner starts at 20 units along it, centre lane).
#include <string>

#include "ads/AdIDs.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/physics/Rigidbody.h"
#include "modes/CoinsUpdate.h"
#include "modes/Playerhit.h"
#include "modes/magnetbar.h"
#include "scenes/RunHazards.h"
#include "scenes/RunPickups.h"
#include "tests/modes/RunFixture.h"

namespace runfix {

// The ad units the run asks for, set before the scene's first ad call.
struct RunAdUnits {
  RunAdUnits() {
    ZibAdSdk::AdIDs::_interstitialOnSelectionId = "selection";
    ZibAdSdk::AdIDs::_bannerAdUnitId = "banner";
  }
};

struct PickupScene : RunAdUnits, RunScene {
  scenes::RunPickupParts p;
  scenes::RunHazardParts h;

  // A long first leg, so that a run of several seconds stays on it.
  explicit PickupScene(float speed = 20.0f) : RunScene(speed, Square(400, scenes::Turn::Left)) {
    p = scenes::BuildRunPickupParts(w, parts);
    h = scenes::BuildRunHazardParts(w, parts);
  }
  eng::GameObject& leg() { return *w.Find("Leg1"); }
  // An empty group for a pickup's flight coins.
  eng::GameObject& group(const char* name = "Coinsjet") { return w.CreateObject(name, &leg().transform()); }
  eng::GameObject& coin(float across, float along, float height = 1.0f) {
    return scenes::PlaceCoin(w, p, leg(), across, height, along);
  }
  eng::GameObject& powerUp(const std::string& row, float along, eng::GameObject* coins = nullptr) {
    return scenes::PlacePowerUp(w, p, leg(), row, 0.0f, along, coins ? *coins : group());
  }
  eng::GameObject& layer(const std::string& row, float height, float along, float length) {
    return scenes::PlaceLayer(w, p, leg(), row, height, along, length, group());
  }
  static bool drawn(eng::GameObject& o) { return o.GetComponent<eng::MeshRenderer>()->enabled(); }
  float fill(eng::GameObject* ring) { return ring->GetComponent<magnetbar>()->circularSilder->fillAmount(); }
  std::string text(const char* name) { return w.Find(name)->GetComponent<eng::Text>()->text; }
  int calls(const char* op) { return static_cast<int>(w.ads().CallsOf(op).size()); }
  int adsFor(const std::string& unit) {
    int n = 0;
    for (const auto& c : w.ads().calls()) n += c.adUnit == unit && c.op == "showInterstitial";
    return n;
  }
  // Runs the runner into a capture ("Failed collider") placed just ahead in
  // its lane; returns on the frame it is caught.
  eng::GameObject* captor = nullptr;
  void capture() {
    captor = &scenes::PlaceObstacle(w, h, leg(), "Failed collider", at().x, at().z + 3.0f, false);
    for (int i = 0; i < 100 && !Playerhit::IsDeath; ++i) frames(1);
  }
  // Runs until the revive offer is open, 1 s after the capture.
  void openOffer() {
    for (int i = 0; i < 100 && !p.keybar->activeSelf(); ++i) frames(1);
  }
  // Opens the offer once more, as the capture's own routine does.
  void reopenOffer() {
    captor->GetComponent<Playerhit>()->StartCoroutine("keydelay");
    openOffer();
  }
};

}  // namespace runfix
