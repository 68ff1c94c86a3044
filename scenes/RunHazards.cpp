/*
 * Builds the run's dangers, track pieces and scenery as objects with colliders and mode
 * components, and wires the components' fields to one another. BuildRunHazardParts gathers the
 * shared objects (panels, camera points, the runner's robots) in a RunHazardParts, and several
 * Place functions copy those pointers into the pieces they create, so it has to come first.
 * PlaceLegHazards picks one of four layouts by the leg's index and calls the Place functions with
 * positions measured from the leg's start. Legs must be placed in rising index order, because a
 * leg's passing trigger looks up the previous leg's segments by name.
 */
#include "scenes/RunHazards.h"

#include <string>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Text.h"
#include "modes/DogRunMissionComplete.h"
#include "modes/EndTrain.h"
#include "modes/Milkpoint.h"
#include "modes/Objectscontroller.h"
#include "modes/Paused.h"
#include "modes/PlayerManager.h"
#include "modes/Playerhit.h"
#include "modes/PoliceMover.h"
#include "modes/PlayerPosDetecter.h"
#include "modes/RampForce.h"
#include "modes/ShowPaths.h"
#include "modes/SkyCont.h"
#include "modes/TrainController.h"
#include "modes/TrainMovers.h"
#include "modes/WaterAndFire.h"
#include "scenes/LevelScaffold.h"
#include "scenes/RunCourse.h"
#include "scenes/SceneObjects.h"

namespace scenes {
namespace {

constexpr float kRoadWidth = 20.0f;
constexpr float kLaneWidth = 4.0f;
// With its centre at 10, a volume reaches from 10 - 15 = -5 up to 10 + 15 = 25, so a runner in the
// air below that height still enters it.
constexpr float kVolumeHeight = 30.0f;
constexpr float kVolumeCentreY = 10.0f;
constexpr int kCars = 8;
constexpr float kCarLength = 10.0f;
constexpr float kChaserBehind = 40.0f;
constexpr float kChaserSpeed = 18.0f;
constexpr int kSegments = 3;
constexpr float kSegmentsPointAt = 15.0f;

// A box on a new child of `leg` on the marker layer.
eng::GameObject& box(eng::World& w, const std::string& name, eng::GameObject& leg, float across, float along,
                     const eng::Vector3& size, float centreY, bool trigger) {
  // The object's origin stays at the leg's ground level and the collider alone is raised by
  // `centreY`. A solid box 2 high with centre 1 therefore stands from 0 to 2, and children hung on
  // the object start from the ground.
  eng::GameObject& o = w.CreateObject(name, &leg.transform());
  o.setLayer(kRunMarkerLayer);
  o.transform().setLocalPosition({across, 0.0f, along});
  auto* collider = o.AddComponent<eng::BoxCollider>();
  collider->setCenter({0.0f, centreY, 0.0f});
  collider->setSize(size);
  collider->setIsTrigger(trigger);
  return o;
}
eng::GameObject& volume(eng::World& w, const std::string& name, eng::GameObject& leg, float across, float along,
                        float width, float length) {
  return box(w, name, leg, across, along, {width, kVolumeHeight, length}, kVolumeCentreY, true);
}

// A sound played by the game's own call only.
eng::AudioSource& quietSource(eng::GameObject& o, const char* clip) {
  auto* source = o.AddComponent<eng::AudioSource>();
  source->clip.name = clip;
  source->playOnAwake = false;
  return *source;
}

// The dog model's parts: child 0 holds the four limbs (each with a drawn
// first child) and the body and tail drawn on themselves.
eng::GameObject& dogModel(eng::World& w, eng::GameObject& robot1) {
  eng::GameObject& dog = AddChild(w, "DogModel", robot1);
  // The rig has to be the model's first child, since the limbs are expected under child 0.
  eng::GameObject& rig = AddChild(w, "DogRig", dog);
  // "Root" takes index 0 of the rig, so the limbs get the indexes 1 to 4 that match their names,
  // and the body and tail follow at 5 and 6. Adding a child before them would shift these indexes.
  AddChild(w, "Root", rig);
  for (int limb = 1; limb <= 4; ++limb)
    AddChild(w, "LimbMesh" + std::to_string(limb), AddChild(w, "Limb" + std::to_string(limb), rig))
        .AddComponent<eng::MeshRenderer>()
        ->material.name = "Coat0";
  AddChild(w, "Body", rig).AddComponent<eng::MeshRenderer>()->material.name = "Coat0";
  AddChild(w, "Tail", rig).AddComponent<eng::MeshRenderer>()->material.name = "Coat0";
  auto* coats = dog.AddComponent<PlayerManager>();
  coats->player = &dog;
  // The parts are first drawn in "Coat0", which is not in this list; the list holds the three
  // coats to dress the model in, one for each entry of the chaser's `selectedPlayer`.
  for (int i = 1; i <= 3; ++i) coats->bodyMaterials.push_back({"Coat" + std::to_string(i)});
  return dog;
}

}  // namespace

// The scene must already have "Canvas", an object tagged "MainCamera", and a runner whose body has
// the children "Robot1" and "Robot2"; the lookups below rely on finding them. Call it once per
// scene, as it adds components to the camera and to Robot2.
RunHazardParts BuildRunHazardParts(eng::World& w, const RunParts& runner) {
  RunHazardParts h;
  eng::GameObject& canvas = *w.Find("Canvas");
  h.camera = w.FindWithTag("MainCamera");
  h.body = runner.body;
  h.panel = runner.panel;
  h.robot1 = &h.body->transform().Find("Robot1")->gameObject();
  h.robot2 = &h.body->transform().Find("Robot2")->gameObject();
  quietSource(*h.robot2, "caught");
  h.camera->AddComponent<eng::AudioListener>();

  // The run's pause dialog.
  h.pause = &w.CreateObject("PauseDialog");
  auto* pause = h.pause->AddComponent<Paused>();
  h.pausePanel = &AddChild(w, "runpaused", canvas, false);
  pause->paused = h.pausePanel;
  pause->PlayerPanel = h.panel;
  pause->Charshadow = h.body;
  // This button sits on the runner's own panel, while the three after it sit on the dialog's panel
  // and are hidden along with it. The last argument names the action on the Paused component, so
  // it must match that component's spelling.
  AddButton(w, "PauseBtn", h.panel, pause, "Dia_Paused");
  AddButton(w, "Resume", h.pausePanel, pause, "Btn_Resume");
  AddButton(w, "MainMenuBtn", h.pausePanel, pause, "Btn_Main");
  AddButton(w, "Restart", h.pausePanel, pause, "Btn_Restart");

  // The level end's pieces.
  h.successcontent = &AddChild(w, "successcontent", canvas, false);
  // PlaceEndMarkers finds this text by its name under `successcontent`, so the name and the parent
  // must stay as they are.
  AddChild(w, "openlevelno", *h.successcontent).AddComponent<eng::Text>();
  h.magicbox = &AddChild(w, "LevelMagicbox", canvas, false);
  h.magicboxin = &AddChild(w, "LevelMagicboxIn", *h.magicbox, false);
  h.endView = &w.CreateObject("EndView");
  h.milkcam = &w.CreateObject("milkcam");
  h.fxdcam = &w.CreateObject("fxdcam");

  // The stages' contents on the sky.
  h.sky = &w.CreateObject("Sky");
  h.sky->AddComponent<eng::MeshRenderer>()->material.name = "SkyDay";
  auto* sky = h.sky->AddComponent<SkyCont>();
  sky->skyimg1 = {"SkyDusk"};
  sky->skyimg2 = {"SkyDay"};
  // Pointers to the sky's four separate fields let the loop fill them by index: stage 0 goes to
  // L1contents, stage 3 to L4contents.
  eng::Ref<eng::GameObject>* sets[4] = {&sky->L1contents, &sky->L2contents, &sky->L3contents, &sky->L4contents};
  for (int s = 0; s < 4; ++s) {
    const std::string n = std::to_string(s + 1);
    h.stage[s] = &w.CreateObject("L" + n + "contents");
    AddChild(w, "Stage" + n + "Scenery", *h.stage[s]);
    *sets[s] = h.stage[s];
  }

  h.dogModel = &dogModel(w, *h.robot1);
  // The chaser, on the dog of each animal choice (one model, dressed by coat).
  h.police = &w.CreateObject("Police");
  // The offset is along the world's z axis, not the body's own heading. It lies behind the runner
  // because the first leg has heading 0: a body at z = 20 puts the chaser at z = -20.
  h.police->transform().setPosition(h.body->transform().position() - eng::Vector3{0.0f, 0.0f, kChaserBehind});
  auto* chaser = h.police->AddComponent<PoliceMover>();
  chaser->speed = kChaserSpeed;
  chaser->target = &h.body->transform();
  // Each of the three choices points at the same model, so a valid choice index finds a dog
  // whichever animal was picked.
  for (int i = 0; i < 3; ++i) chaser->selectedPlayer.emplace_back(h.dogModel);
  return h;
}

eng::GameObject& PlaceObstacle(eng::World& w, const RunHazardParts& h, eng::GameObject& leg, const std::string& name,
                               float across, float along, bool trigger) {
  // The trigger form is 30 high and 2 long, so it is met in the air as well; the solid form is 2
  // high and 1 long, so its top is at 2.
  eng::GameObject& o = trigger ? volume(w, name, leg, across, along, kLaneWidth, 2.0f)
                               : box(w, name, leg, across, along, {kLaneWidth, 2.0f, 1.0f}, 1.0f, false);
  quietSource(o, "crash");
  auto* hit = o.AddComponent<Playerhit>();
  hit->charshadow = h.body;
  hit->robot1 = h.robot1;
  hit->Robot2 = h.robot2;
  hit->robotPanel = h.panel;
  return o;
}

eng::GameObject& PlaceHazardVolume(eng::World& w, eng::GameObject& leg, const std::string& name, float across,
                                   float along) {
  eng::GameObject& o = volume(w, name, leg, across, along, kLaneWidth, 4.0f);
  // Just the exact name "Fire" gets the burning sound; any other name falls back to the splash.
  quietSource(o, name == "Fire" ? "burn" : "splash");
  o.AddComponent<WaterAndFire>();
  return o;
}

eng::GameObject& PlaceRamp(eng::World& w, eng::GameObject& leg, float along) {
  eng::GameObject& o = volume(w, "Ramp", leg, 0.0f, along, kRoadWidth, 4.0f);
  o.AddComponent<RampForce>();
  return o;
}

// Returns the start trigger. The cars and the drop trigger are separate children of the leg, and
// the cars are reached through the fields tr1 to tr8.
eng::GameObject& PlaceTrain(eng::World& w, eng::GameObject& leg, float along, float across, float speed,
                            float dropAlong) {
  eng::GameObject& start = volume(w, "TrainStart", leg, 0.0f, along, kRoadWidth, 2.0f);
  auto* train = start.AddComponent<TrainController>();
  eng::Ref<eng::GameObject>* cars[kCars] = {&train->tr1, &train->tr2, &train->tr3, &train->tr4,
                                            &train->tr5, &train->tr6, &train->tr7, &train->tr8};
  for (int i = 0; i < kCars; ++i) {
    eng::GameObject& car = w.CreateObject("TrainCar" + std::to_string(i + 1), &leg.transform());
    // Cars are spaced one car length apart, forward from the start trigger: with `along` 104 they
    // stand from 104 to 174. At 14 across they are 4 units outside the road, whose edge is at 10.
    car.transform().setLocalPosition({across, 0.0f, along + kCarLength * static_cast<float>(i)});
    car.AddComponent<eng::MeshRenderer>();
    auto* mover = car.AddComponent<TrainMovers>();
    mover->RunSpeed = speed;
    // The speed is set but the mover is off, so the cars do not start rolling as soon as the scene
    // is built.
    mover->setEnabled(false);
    *cars[i] = &car;
  }
  volume(w, "TrainDrop", leg, 0.0f, dropAlong, kRoadWidth, 2.0f).AddComponent<EndTrain>();
  return start;
}

eng::GameObject& PlaceMilkStop(eng::World& w, const RunHazardParts& h, eng::GameObject& leg, float across,
                               float along) {
  eng::GameObject& o = box(w, "milkpoint", leg, across, along, {kLaneWidth, 2.0f, 1.0f}, 1.0f, false);
  auto* eating = o.AddComponent<eng::AudioSource>();
  eating->clip.name = "eating";
  // Unlike the sounds made by quietSource, this one keeps play-on-awake set and is held back by
  // disabling the source instead. Both settings belong together.
  eating->playOnAwake = true;
  eating->setEnabled(false);
  auto* stop = o.AddComponent<Milkpoint>();
  stop->robot1 = h.robot1;
  stop->milkcup = &AddChild(w, "milkcup", o, false);
  stop->partils = &AddChild(w, "milkparticles", o);
  stop->MainCam = h.camera;
  stop->milkcam = h.milkcam;
  stop->fxdcam = h.fxdcam;
  eng::GameObject& howl = AddChild(w, "hawlingsound", o);
  quietSource(howl, "howl").setEnabled(false);
  stop->hawlingsound = &howl;
  return o;
}

eng::GameObject& PlaceWaterZone(eng::World& w, const RunHazardParts& h, eng::GameObject& leg, float along,
                                float length) {
  // `along` is the near edge while a box is placed by its centre, hence the half length: 75 with
  // length 15 gives a centre of 82.5 and covers 75 to 90.
  eng::GameObject& o = volume(w, "WaterZone", leg, 0.0f, along + length * 0.5f, kRoadWidth, length);
  // The same component as at the milk stop, with different fields filled: here the robot and the
  // water effect, there the cup, cameras and sounds but no water effect.
  auto* zone = o.AddComponent<Milkpoint>();
  zone->robot1 = h.robot1;
  zone->watereffct = &AddChild(w, "watereffct", o, false);
  return o;
}

void PlaceEndMarkers(eng::World& w, const RunHazardParts& h, eng::GameObject& leg, float along, float gap) {
  // Both markers get the same component with the same targets, so they differ in their collider
  // alone.
  const auto marker = [&](eng::GameObject& o) {
    auto* end = o.AddComponent<DogRunMissionComplete>();
    end->successcontent = h.successcontent;
    end->magicbox = h.magicbox;
    end->magicboxin = h.magicboxin;
    end->robotPanel = h.panel;
    end->MainCam = h.camera;
    end->cmpcam = h.endView;
    end->openlevelno = h.successcontent->transform().Find("openlevelno")->gameObject().GetComponent<eng::Text>();
  };
  marker(volume(w, "Complete1", leg, 0.0f, along, kRoadWidth, 2.0f));
  // The trigger is 2 long and this box 1 long, so with a gap of 2 the runner leaves the trigger
  // half a unit before it meets the solid face.
  marker(box(w, "Complete2", leg, 0.0f, along + gap, {kRoadWidth, 4.0f, 1.0f}, 2.0f, false));
}

void PlaceSegments(eng::World& w, eng::GameObject& leg, int index, float length) {
  for (int s = 1; s <= kSegments; ++s) {
    eng::GameObject& segment = w.CreateObject("Segment" + std::to_string(index) + "_" + std::to_string(s));
    // Each segment is centred in its third of the leg: for a length of 180 at 30, 90 and 150.
    // Segments are not children of the leg, so the point is converted to world space.
    segment.transform().setPosition(leg.transform().TransformPoint({0.0f, 0.0f, length * (s - 0.5f) / kSegments}));
    segment.AddComponent<eng::MeshRenderer>();
    segment.AddComponent<Objectscontroller>();
  }
  // The first leg has no leg before it, so it gets no passing trigger.
  if (index < 2) return;
  auto* passed = volume(w, "PassedPoint", leg, 0.0f, kSegmentsPointAt, kRoadWidth, 2.0f).AddComponent<ShowPaths>();
  // The names must match those given in the loop above, and the previous leg's segments must exist
  // by now.
  const std::string before = "Segment" + std::to_string(index - 1) + "_";
  passed->back1 = w.Find(before + "1");
  passed->back2 = w.Find(before + "2");
  passed->back3 = w.Find(before + "3");
}

}  // namespace scenes

namespace scenes {

void PlaceLegHazards(eng::World& w, const RunHazardParts& h, eng::GameObject& leg, int index, float length,
                     Turn turn) {
  const float lane = PlayerPosDetecter::kLaneOffset;
  // A left bend gives the lane at +6.06, a right bend the one at -6.06. The first layout ignores
  // this and uses fixed lanes.
  const float outer = turn == Turn::Left ? lane : -lane;
  PlaceSegments(w, leg, index, length);
  // `index` counts from 1, so legs 1, 5 and 9 share a layout, and legs 4 and 8 reach the default.
  // Positions do not scale with the length, apart from the end markers: in the first layout the
  // last obstacle ends at 125.5, so the leg must exceed 152.5 to keep it out of the 27-unit corner
  // zone.
  switch ((index - 1) % 4) {
    case 0:
      PlaceHazardVolume(w, leg, "Fire", lane, 75.0f);
      PlaceObstacle(w, h, leg, "Failed collider", -lane, 85.0f, false);
      PlaceRamp(w, leg, 100.0f);
      PlaceTrain(w, leg, 104.0f, 14.0f, 25.0f, 112.0f);
      PlaceMilkStop(w, h, leg, -lane, 120.0f);
      PlaceObstacle(w, h, leg, "Failed collider (12)", lane, 125.0f, false);
      break;
    case 1:
      // Carries the same name as the volume in the fourth layout, but this one is a Playerhit with
      // the crash sound, not a WaterAndFire.
      PlaceObstacle(w, h, leg, "WaterCollider", outer, 90.0f, true);
      PlaceObstacle(w, h, leg, "Stumble_Center_Right Collider", outer, 110.0f, true);
      break;
    case 2:
      PlaceObstacle(w, h, leg, "", outer, 100.0f, false);
      PlaceObstacle(w, h, leg, "Failed collider_Run", outer, 110.0f, false);
      PlaceObstacle(w, h, leg, "Failed collider (20)", outer, 120.0f, false);
      break;
    default:
      PlaceHazardVolume(w, leg, "WaterCollider", outer, 60.0f);
      PlaceWaterZone(w, h, leg, 75.0f, 15.0f);
      // Measured back from the bend so that both markers come before the corner zone, which starts
      // at length - 27.
      PlaceEndMarkers(w, h, leg, length - 32.0f, 2.0f);
      break;
  }
}

}  // namespace scenes
