/*
 * Lays out the transport mission around one point and hands its pieces to a Parking component.
 * PlaceCarTransporter puts cars, parked copies, figures and markers into shared lanes, while the
 * small helpers create the hidden objects and the camera points. The caller gets the Parking back,
 * or null when nothing is tagged MainCamera, in which case nothing has been created.
 */
#include "scenes/CarTransporter.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/path/PositionTween.h"
#include "engine/physics/Collider.h"
#include "missions/Parking.h"
#include "player/SmoothFollow.h"
#include "scenes/MissionCar.h"

namespace scenes {
namespace {

using eng::GameObject;
using eng::Vector3;

GameObject& hidden(eng::World& w, const std::string& name, const Vector3& at, GameObject* parent = nullptr) {
  GameObject& o = w.CreateObject(name, parent ? &parent->transform() : nullptr);
  o.transform().setPosition(at);
  o.SetActive(false);
  return o;
}

GameObject& flyByPoint(eng::World& w, const std::string& name, const std::string& tag, const Vector3& from,
                       const Vector3& to) {
  GameObject& o = w.CreateObject(name);
  o.setTag(tag);
  o.transform().setPosition(from);
  // The object already stands at `from`, so enabling the tween later starts the pass without a
  // jump.
  auto* tween = o.AddComponent<eng::PositionTween>();
  tween->from = from;
  tween->to = to;
  tween->duration = 5.0f;
  tween->setEnabled(false);
  return o;
}

}  // namespace

Parking* PlaceCarTransporter(eng::World& w, const Vector3& at) {
  GameObject* cam = w.FindWithTag("MainCamera");
  if (!cam) return nullptr;
  // A follow camera that is already there keeps its state; only one added here is switched off.
  if (!cam->GetComponent<SmoothFollow>()) cam->AddComponent<SmoothFollow>()->setEnabled(false);
  GameObject& truck = w.CreateObject("Transporter");
  truck.transform().setPosition(at);
  truck.AddComponent<eng::BoxCollider>()->setSize({16.0f, 1.5f, 2.0f});
  auto* parking = truck.AddComponent<Parking>();
  GameObject* dummies[4];
  for (int n = 1; n <= 4; ++n) {
    // Lane n lies at x = -6 + 4(n - 1) from `at`, which gives -6, -2, 2 and 6, so the lanes fit
    // the box, which reaches from -8 to 8.
    const Vector3 lane = at + Vector3(-6.0f + 4.0f * static_cast<float>(n - 1), 0.0f, 0.0f);
    BuildMissionCar(w, "Car blue_" + std::to_string(n), lane + Vector3(0.0f, -0.2f, -16.0f));
    dummies[n - 1] = &hidden(w, "ParkedCopy" + std::to_string(n), lane + Vector3(0.0f, 1.5f, 0.0f));
    // Lane 1 gets a car and a parked copy but no figure; the figures start with civilian2.
    if (n == 1) continue;
    GameObject& figure = hidden(w, "Civilian" + std::to_string(n), lane + Vector3(0.0f, -0.75f, 3.0f));
    figure.setTag("civilian" + std::to_string(n));
    figure.AddComponent<eng::Animator>();
    (n == 2 ? parking->civilian2 : n == 3 ? parking->civilian3 : parking->civilian4) = &figure;
  }
  parking->dummy1 = dummies[0];
  parking->dummy2 = dummies[1];
  parking->dummy3 = dummies[2];
  parking->dummy4 = dummies[3];
  parking->cam11 = &flyByPoint(w, "TruckCam1", "truckCam1", at + Vector3(-12, 6, -8), at + Vector3(12, 6, -8)).transform();
  parking->cam22 = &flyByPoint(w, "TruckCam2", "truckCam2", at + Vector3(12, 8, 8), at + Vector3(-12, 8, 8)).transform();
  GameObject& markers = w.CreateObject("TransportMarkers");
  // Row 0 belongs to car 2, hence the car - 2 below, and level 1 goes to element 0. The eight
  // markers of a car share one spot in its lane: for car 3, x = -6 + 4 * 2 = 2.
  Parking::Markers* rows[] = {&parking->P2_L, &parking->P3_L, &parking->P4_L};
  for (int car = 2; car <= 4; ++car)
    for (int level = 1; level <= 8; ++level) {
      const std::string name = "P" + std::to_string(car) + "_L" + std::to_string(level);
      GameObject& marker = w.CreateObject(name, &markers.transform());
      marker.transform().setPosition(at + Vector3(-6.0f + 4.0f * static_cast<float>(car - 1), 2.0f, 0.0f));
      (*rows[car - 2])[static_cast<size_t>(level - 1)] = &marker;
    }
  return parking;
}

}  // namespace scenes
