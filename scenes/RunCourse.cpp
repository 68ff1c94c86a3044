/*
 * Lays out an endless-runner style course as a chain of straight legs joined by quarter turns, and
 * builds the runner that follows it. BuildRunScene drives the work: scaffold, layer rules, runner,
 * optional pickup and hazard parts, then the legs one by one, with one ground box under them all
 * at the end. The end point returned for a leg is the start of the next, and the heading is
 * carried along beside it. The runner must come before the legs, because each turn point looks up
 * the runner's controller by tag.
 */
#include "scenes/RunCourse.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Text.h"
#include "modes/CoinsCounter.h"
#include "modes/CoinsUpdate.h"
#include "modes/Corner.h"
#include "modes/PlayerLeftRight.h"
#include "modes/PlayerMover.h"
#include "modes/PlayerPosDetecter.h"
#include "modes/RobotUP.h"
#include "modes/SwatControllertest.h"
#include "modes/SwipeScript.h"
#include "modes/cornertwo.h"
#include "player/CharshadowRotation.h"
#include "shell/Car_Selection.h"
#include "scenes/LevelScaffold.h"
#include "scenes/RunHazards.h"
#include "scenes/RunPickups.h"
#include "scenes/SceneObjects.h"
#include "scenes/TrackEnd.h"

namespace scenes {
namespace {

constexpr float kRoadWidth = 20.0f;
constexpr float kTriggerHeight = 30.0f;
// With a height of 30 this spans y -5 to 25, so a runner in mid-jump is still inside the triggers.
constexpr float kTriggerCentreY = 10.0f;
// The course's triggers and its ground touch only the runner (layer 0): the
// pairs they make among themselves would cost a test every physics step.
constexpr int kLaneLayer = kRunLaneLayer;
constexpr int kMarkerLayer = kRunMarkerLayer;
constexpr int kGroundLayer = kRunGroundLayer;

void separateCourseLayers() {
  // The loops also pair each layer with itself, so two lane boxes, or two markers, don't test each
  // other either.
  for (int a : {kLaneLayer, kMarkerLayer, kGroundLayer})
    for (int b : {kLaneLayer, kMarkerLayer, kGroundLayer}) eng::Physics::IgnoreLayerCollision(a, b);
}
// Equal to half the road width, so after a bend the lanes begin at the edge of the road just left.
constexpr float kLanesFromStart = 10.0f;
constexpr float kLanesBeyondBend = 10.0f;
constexpr float kZoneLength = 27.0f;
constexpr float kTurnPointDepth = 2.0f;
constexpr float kWallBeyondBend = 13.0f;

// Forward of a quarter-turn heading, exact so that legs meet at whole points.
eng::Vector3 headingForward(float heading) {
  // The remainder of a negative number is negative in C++, so 4 is added before the second one:
  // heading -90 gives -1, then 3, which is -x. Headings 270 and -90 thus share an entry.
  const int quarter = ((static_cast<int>(std::lround(heading / 90.0f)) % 4) + 4) % 4;
  static constexpr eng::Vector3 kForward[4] = {{0, 0, 1}, {1, 0, 0}, {0, 0, -1}, {-1, 0, 0}};
  return kForward[quarter];
}

// A box trigger on a new child of `leg` at `along` units of the leg.
template <class T>
T* trigger(eng::World& w, const std::string& name, eng::GameObject& leg, float across, float along,
           const eng::Vector3& size, int layer = kMarkerLayer) {
  eng::GameObject& o = w.CreateObject(name, &leg.transform());
  o.setLayer(layer);
  // Local to the leg, whose rotation turns the offset and the box with it; callers can ignore the
  // heading.
  o.transform().setLocalPosition({across, 0.0f, along});
  auto* box = o.AddComponent<eng::BoxCollider>();
  box->setCenter({0.0f, kTriggerCentreY, 0.0f});
  box->setSize(size);
  box->setIsTrigger(true);
  return o.AddComponent<T>();
}

eng::Text* text(eng::World& w, const std::string& name, eng::GameObject& canvas) {
  return AddChild(w, name, canvas).AddComponent<eng::Text>();
}

}  // namespace

CoinsUpdate* BuildScoreStore(eng::World& w, eng::GameObject& canvas) {
  eng::GameObject& o = w.CreateObject("Score_update");
  o.setTag("Score_update");
  auto* store = o.AddComponent<CoinsUpdate>();
  o.AddComponent<CoinsCounter>();
  using TextField = eng::Ref<eng::Text> CoinsUpdate::*;
  // Pairs a member of the store with the name of its text object, so a new text needs just one
  // more row here.
  static constexpr std::pair<TextField, const char*> kTexts[] = {
      {&CoinsUpdate::CoinsText, "CoinsText"},
      {&CoinsUpdate::ScoreText, "ScoreText"},
      {&CoinsUpdate::CoinsText2, "CoinsText2"},
      {&CoinsUpdate::ScoreText2, "ScoreText2"},
      {&CoinsUpdate::TotalCoinss, "TotalCoinss"},
      {&CoinsUpdate::countercoinstxt, "countercoinstxt"},
      {&CoinsUpdate::highscoretxt, "highscoretxt"},
      {&CoinsUpdate::highscoretxt2, "highscoretxt2"},
      {&CoinsUpdate::totalkeystxt, "totalkeystxt"},
      {&CoinsUpdate::totalkeystxt2, "totalkeystxt2"},
      {&CoinsUpdate::countercoinstxt500, "countercoinstxt500"},
      {&CoinsUpdate::countercoinstxt250, "countercoinstxt250"},
      {&CoinsUpdate::countercoinstxt600, "countercoinstxt600"},
      {&CoinsUpdate::countercoinstxt400, "countercoinstxt400"},
  };
  for (const auto& [field, name] : kTexts) store->*field = text(w, name, canvas);
  store->Congrates = &AddChild(w, "Congrates", canvas, false);
  store->scorespeed = 0.25f;
  return store;
}

namespace {

eng::GameObject& model(eng::World& w, const std::string& name, eng::GameObject& body, bool animating) {
  eng::GameObject& o = AddChild(w, name, body);
  auto* animator = o.AddComponent<eng::Animator>();
  animator->Play("running_inPlace");
  // Both models are given the same clip; the one with its animator off stays still until that is
  // enabled.
  animator->setEnabled(animating);
  return o;
}

}  // namespace

RunParts BuildRunner(eng::World& w, float speed) {
  RunParts parts;
  // The canvas and the main camera are dereferenced at once, so both must exist in the world
  // before the runner is built.
  eng::GameObject& canvas = *w.Find("Canvas");
  eng::GameObject& camera = *w.FindWithTag("MainCamera");

  eng::GameObject& body = w.CreateObject("Charshadow");
  body.setTag("Player");
  body.transform().setPosition({0.0f, 0.2f, 20.0f});
  auto* rigidbody = body.AddComponent<eng::Rigidbody>();
  rigidbody->setMass(10.0f);
  // Movers own the body's ground-plane motion; physics moves it up and down only.
  rigidbody->setConstraints(eng::kFreezeRotation | eng::kFreezePositionX | eng::kFreezePositionZ);
  auto* capsule = body.AddComponent<eng::CapsuleCollider>();
  capsule->setRadius(0.3f);
  // The capsule reaches 0.685 below its centre, to -0.135; with the body at y 0.2 its lowest point
  // starts at 0.065, just above the ground's top at 0.
  capsule->setCenter({-0.18f, 0.55f, 0.05f});
  capsule->setHeight(1.37f);
  body.AddComponent<PlayerMover>()->speed = speed;
  body.AddComponent<PlayerLeftRight>()->setEnabled(false);
  body.AddComponent<RobotUP>()->setEnabled(false);
  auto* swipe = body.AddComponent<SwipeScript>();
  body.AddComponent<CharshadowRotation>();
  eng::GameObject& robot1 = model(w, "Robot1", body, true);
  eng::GameObject& robot2 = model(w, "Robot2", body, false);
  // The chosen dog's look, "Dog1" to "Dog4".
  eng::GameObject& dogs = AddChild(w, "Dogs", robot1);
  auto* display = dogs.AddComponent<Car_Selection>();
  display->D1 = &AddChild(w, "Dog1", dogs);
  display->D2 = &AddChild(w, "Dog2", dogs, false);
  display->D3 = &AddChild(w, "Dog3", dogs, false);
  display->D4 = &AddChild(w, "Dog4", dogs, false);
  eng::GameObject& chaser = AddChild(w, "Enemy", body);
  // The body starts at z 20, so the chaser starts at z -10 and, as a child, keeps its 30 units
  // behind as the runner moves and turns.
  chaser.transform().setLocalPosition({0.0f, 0.0f, -30.0f});

  eng::GameObject& panel = AddChild(w, "Player_Panel", canvas);
  panel.setTag("Player_Panel");

  eng::GameObject& controller = w.CreateObject("PlayerAni_Con");
  controller.setTag("PlayerAni_Con");
  auto* control = controller.AddComponent<SwatControllertest>();
  control->Swat = &robot1;
  control->Robot1 = &robot1;
  control->Robot2 = &robot2;
  control->Charshadow = &body;
  control->MainCam = &camera;
  control->Enemy = &chaser;
  control->robotPanel = &panel;
  control->PlayerCoin = &AddChild(w, "PlayerCoin", body);
  control->subwayui = &AddChild(w, "subwayui", canvas);
  // Filled in only now because the swipe component is added before the controller exists.
  swipe->PlayerAnimCont = &controller;
  AddButton(w, "TurnLeft", &panel, control, "MoveLeft");
  AddButton(w, "TurnRight", &panel, control, "MoveRight");

  parts.controller = &controller;
  parts.control = control;
  parts.body = &body;
  parts.panel = &panel;
  parts.store = BuildScoreStore(w, canvas);
  return parts;
}

eng::Vector3 BuildRunLeg(eng::World& w, int index, const eng::Vector3& start, float heading, const RunLeg& leg) {
  eng::GameObject& o = w.CreateObject("Leg" + std::to_string(index));
  o.transform().setPosition(start);
  o.transform().setRotation(eng::Quaternion::Euler({0.0f, heading, 0.0f}));

  // For a leg of 200 the lanes run from 10 to 210, so their middle is 110 and their length 200.
  // They overshoot the bend by 10 so that a runner who turns late is still in a lane.
  const float laneFrom = kLanesFromStart, laneTo = leg.length + kLanesBeyondBend;
  // The lane offset is also the lane width, so the three boxes meet edge to edge without gap or
  // overlap.
  const eng::Vector3 laneSize{PlayerPosDetecter::kLaneOffset, kTriggerHeight, laneTo - laneFrom};
  const float laneMid = (laneFrom + laneTo) * 0.5f;
  trigger<PlayerPosDetecter>(w, "Left Collider", o, -PlayerPosDetecter::kLaneOffset, laneMid, laneSize, kLaneLayer);
  trigger<PlayerPosDetecter>(w, "Center Collider", o, 0.0f, laneMid, laneSize, kLaneLayer);
  trigger<PlayerPosDetecter>(w, "Right Collider", o, PlayerPosDetecter::kLaneOffset, laneMid, laneSize, kLaneLayer);

  // The turn zone stops where the turn point begins. For a leg of 200 the zone covers 172 to 199,
  // the turn point 199 to 201 and the end wall 212 to 214. A leg shorter than 28 would have its
  // zone start behind its own beginning.
  const float zoneEnd = leg.length - kTurnPointDepth * 0.5f;
  trigger<Corner>(w, leg.turn == Turn::Left ? "CornerLeft" : "CornerRight", o, 0.0f, zoneEnd - kZoneLength * 0.5f,
                  {kRoadWidth, kTriggerHeight, kZoneLength});
  auto* turnPoint =
      trigger<cornertwo>(w, "TurnPoint", o, 0.0f, leg.length, {kRoadWidth, kTriggerHeight, kTurnPointDepth});
  // Looked up by tag at build time, so a leg built before the runner would not find the
  // controller.
  turnPoint->PlayerAnimCont = w.FindWithTag("PlayerAni_Con");
  trigger<TrackEnd>(w, "TrackEnd", o, 0.0f, leg.length + kWallBeyondBend, {kRoadWidth, kTriggerHeight, 2.0f});
  // Uses the exact table rather than the object's rotation, so rounding errors don't add up from
  // leg to leg.
  return start + headingForward(heading) * leg.length;
}

RunParts BuildRunScene(eng::World& w, float speed, const std::vector<RunLeg>& legs, bool withPickups,
                       bool withHazards) {
  BuildLevelScaffold(w, /*withVehicleManager=*/false);  // a run has no vehicle to freeze
  separateCourseLayers();
  RunParts parts = BuildRunner(w, speed);
  RunPickupParts pickups;
  // Made once and shared by all legs; it takes the runner's parts, so it has to follow
  // BuildRunner.
  if (withPickups) pickups = BuildRunPickupParts(w, parts);
  RunHazardParts hazards;
  if (withHazards) hazards = BuildRunHazardParts(w, parts);
  eng::Vector3 at, low, high;
  float heading = 0.0f;
  for (size_t i = 0; i < legs.size(); ++i) {
    const int index = static_cast<int>(i) + 1;
    at = BuildRunLeg(w, index, at, heading, legs[i]);
    // BuildRunLeg returns the end point, not the object, so the leg is fetched by name; the name
    // here must match the one given there.
    eng::GameObject& legObject = *w.Find("Leg" + std::to_string(index));
    if (withPickups) PlaceLegPickups(w, pickups, legObject, index, legs[i].length);
    if (withHazards) PlaceLegHazards(w, hazards, legObject, index, legs[i].length, legs[i].turn);
    // Grows the bounds by each leg's end. Legs are straight along an axis, so their ends are
    // enough to enclose the centre lines.
    low = {std::min(low.x, at.x), 0.0f, std::min(low.z, at.z)};
    high = {std::max(high.x, at.x), 0.0f, std::max(high.z, at.z)};
    // Yaw grows to the right: from heading 0, which is +z, a right turn gives 90, which is +x.
    heading += legs[i].turn == Turn::Left ? -90.0f : 90.0f;
    // Keeps the heading above -180 and at most 180: 180 plus a right turn is 270 and becomes -90,
    // while -90 plus a left turn is -180 and becomes 180.
    if (heading > 180.0f) heading -= 360.0f;
    if (heading <= -180.0f) heading += 360.0f;
  }
  // Wider than the furthest reach of a leg's own triggers, the end wall at 14 units past the bend,
  // so the ground extends beneath them.
  constexpr float kMargin = 30.0f;
  eng::GameObject& ground = w.CreateObject("Ground");
  ground.setLayer(kGroundLayer);
  // The box is 1 thick and centred at -0.5, which puts its top at 0. For a leg of 200, a right
  // turn and a leg of 100, the bounds are 100 by 200, so the centre is x 50, z 100 and the size
  // 160 by 260.
  ground.transform().setPosition({(low.x + high.x) * 0.5f, -0.5f, (low.z + high.z) * 0.5f});
  ground.AddComponent<eng::BoxCollider>()->setSize(
      {high.x - low.x + 2 * kMargin, 1.0f, high.z - low.z + 2 * kMargin});
  return parts;
}

}  // namespace scenes
