/*
 * Builds the player's robot with its two models, strike colliders, gun, car form, control buttons
 * and orbit camera. BuildPlayerRobot makes the root object first, hangs the parts below it and
 * hands them to ThirdPersonPlayerControl and Shoot, which the buttons then call by operation name.
 * The strike colliders start disabled, and an arm's extra boxes copy the state of its capsule
 * through LimbColliders. The camera comes last because it is placed from the robot's position.
 * BuildParkedCar reads the control's Robot and CarPanel, so this has to run before it.
 */
#include "scenes/PlayerRobot.h"

#include <string>
#include <tuple>

#include "combat/Newfiremover.h"
#include "missions/thegoal_qx08.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/vehicle/VehicleCamera.h"
#include "player/CharshadowRotation.h"
#include "player/PlayerPosition_qx08.h"
#include "player/Shoot.h"
#include "player/ThirdPersonOrbitCam.h"
#include "player/ThirdPersonPlayerControl.h"
#include "player/player_bulletdestroy.h"
#include "player/playerfiremover.h"
#include "scenes/LevelScaffold.h"
#include "scenes/LimbColliders.h"

namespace scenes {
namespace {

using eng::GameObject;
using eng::Vector3;

// `at` is local to the parent. Each part gets the player layer here, because the rule that keeps
// the robot from colliding with itself works by layer; a part made without this helper would need
// the layer set by hand.
GameObject& child(eng::World& w, const std::string& name, const std::string& tag, GameObject& parent,
                  const Vector3& at = {}) {
  GameObject& o = w.CreateObject(name, &parent.transform());
  o.setTag(tag);
  o.setLayer(kPlayerLayer);
  o.transform().setLocalPosition(at);
  return o;
}

// An empty clip name leaves the source without a clip but still adds the component. The source is
// returned so that a caller can also disable it.
eng::AudioSource& quietSource(GameObject& o, const std::string& clip) {
  auto* source = o.AddComponent<eng::AudioSource>();
  source->playOnAwake = false;
  if (!clip.empty()) source->clip = {clip, 0.5f};
  return *source;
}

// A limb or fist: a capsule that is live only during a blow, on a kinematic
// body of its own so a contact reads its tag.
GameObject& weapon(eng::World& w, const std::string& name, const std::string& tag, GameObject& parent,
                   const Vector3& at) {
  GameObject& o = child(w, name, tag, parent, at);
  o.AddComponent<eng::Rigidbody>()->setIsKinematic(true);
  // With radius 0.25 at z 0.4, the front of a robot limb's capsule lies 0.65 ahead of the robot's
  // centre.
  auto* capsule = o.AddComponent<eng::CapsuleCollider>();
  capsule->setHeight(1.2f);
  capsule->setRadius(0.25f);
  capsule->setEnabled(false);
  return o;
}

// An arm: the limb with its upper arm, forearm and fist, boxes stacked from
// the shoulder down whose fronts reach 0.1 past the capsule's, live with it.
GameObject& arm(eng::World& w, const std::string& name, int number, GameObject& parent, const Vector3& at) {
  // weapon() already adds the capsule and the kinematic body, so the arm only adds boxes and the
  // component that switches them. RobotKick uses weapon() alone and has no segments.
  GameObject& limb = weapon(w, name, "RobotArms", parent, at);
  auto* glue = limb.AddComponent<LimbColliders>();
  glue->limb = limb.GetComponent<eng::CapsuleCollider>();
  const std::string n = std::to_string(number);
  // Centre and height give a stack without gaps: the upper arm covers y 0.4 to 0, the forearm 0 to
  // -0.4 and the fist -0.4 to -0.7. In depth each box reaches 0.1 + 0.25 = 0.35, against the
  // capsule's 0.25.
  for (auto [part, y, height] : {std::tuple{"UpperArm", 0.2f, 0.4f}, std::tuple{"Forearm", -0.2f, 0.4f},
                                 std::tuple{"Fist", -0.55f, 0.3f}}) {
    GameObject& o = child(w, part + n, "RobotArms", limb, {0.0f, y, 0.1f});
    auto* box = o.AddComponent<eng::BoxCollider>();
    box->setSize({0.4f, height, 0.5f});
    // Matches the capsule, which is off too, so the boxes are not live before the first late
    // update.
    box->setEnabled(false);
    glue->segments.push_back(box);
  }
  return limb;
}

// A control held down and let go: pointer down and up call the two operations.
GameObject& holdControl(eng::World& w, const std::string& name, GameObject& parent, eng::Component* target,
                        const std::string& down, const std::string& up, bool shown = true) {
  GameObject& o = AddHoldButton(w, name, &parent, target, down, up);
  o.SetActive(shown);
  return o;
}

// Builds the shot that playerfiremover gets as its template, and the blood effect the shot refers
// to, which is why the blood is made first.
GameObject& shotTemplate(eng::World& w) {
  GameObject& holder = w.CreateObject("PlayerTemplates");
  // Both templates hang below an inactive object, so they neither move nor collide in the level
  // themselves.
  holder.SetActive(false);
  GameObject& blood = w.CreateObject("Blood", &holder.transform());
  blood.AddComponent<eng::ParticleSystem>()->loop = false;

  GameObject& shot = w.CreateObject("PlayerShot", &holder.transform());
  shot.setTag("bolt");
  shot.setLayer(kPlayerShotLayer);
  auto* body = shot.AddComponent<eng::Rigidbody>();
  body->setMass(0.1f);
  // Without gravity the shot keeps a straight line.
  body->setUseGravity(false);
  shot.AddComponent<eng::SphereCollider>()->setRadius(0.2f);
  shot.AddComponent<Newfiremover>()->speed = 40.0f;
  shot.AddComponent<player_bulletdestroy>()->blood = &blood;
  return shot;
}

}  // namespace

// `camera` must already carry a ThirdPersonOrbitCam, which is used without a check; the plain
// Camera is added if it is missing. With a play button, that button needs a Button and the camera
// a VehicleCamera. The returned pointers refer to objects and components that belong to the world.
PlayerRobot BuildPlayerRobot(eng::World& w, GameObject& camera, GameObject& canvas, GameObject& robotPanel,
                             GameObject* playButton, const Vector3& at) {
  PlayerRobot r;
  // The parts overlap by design: an arm's capsule at x 0.7 with radius 0.25 reaches in to 0.45,
  // inside the body capsule's radius of 0.5. If the layer met itself, the limbs would push against
  // the body during a blow.
  eng::Physics::IgnoreLayerCollision(kPlayerLayer, kPlayerLayer);
  eng::Physics::IgnoreLayerCollision(kPlayerLayer, kPlayerShotLayer);

  GameObject& player = w.CreateObject("char_shadow");
  player.setTag("Player");
  player.setLayer(kPlayerLayer);
  player.transform().setPosition(at);
  auto* body = player.AddComponent<eng::Rigidbody>();
  body->setDrag(1.0f);
  // Keeps contacts from tipping the tall capsule over; its facing is left to the scripts.
  body->setFreezeRotation(true);
  auto* capsule = player.AddComponent<eng::CapsuleCollider>();
  capsule->setHeight(2.0f);
  capsule->setRadius(0.5f);
  capsule->setFriction(0.0f);  // the walk force is tiny: the robot glides at its pace
  player.AddComponent<eng::Animator>()->setEnabled(false);
  quietSource(player, "");
  auto* control = player.AddComponent<ThirdPersonPlayerControl>();
  auto* shoot = player.AddComponent<Shoot>();
  player.AddComponent<CharshadowRotation>()->setEnabled(false);
  player.AddComponent<PlayerPosition_qx08>()->setEnabled(false);
  // The walk to a car door: the agent goes to the follower's goal.
  player.AddComponent<eng::NavAgent>()->setEnabled(false);
  player.AddComponent<thegoal_qx08>()->setEnabled(false);

  GameObject& robot = child(w, "robot", "char_shadow_child", player);
  robot.AddComponent<eng::Animator>()->setEnabled(false);
  control->Robot = &robot;
  control->Char = &player;
  // Number 1 is on the negative x side here, while punch1 of the fighting model is on the positive
  // side, so equal numbers do not mean the same side on both models.
  control->RobotAttack1 = &arm(w, "RobotAttack1", 1, robot, {-0.7f, 0.3f, 0.4f});
  control->RobotAttack2 = &arm(w, "RobotAttack2", 2, robot, {0.7f, 0.3f, 0.4f});
  control->RobotKick = &weapon(w, "RobotKick", "RobotArms", robot, {0.3f, -0.6f, 0.4f});
  control->TransformSound = {"TransformSound", 1.5f};
  control->KickSound = {"KickSound", 0.4f};
  control->AttackSound = {"AttackSound", 0.6f};

  // A second model at the same place as "robot", with fists and gun of its own, so that Shoot
  // works on other objects than the robot's limbs.
  GameObject& fighter = child(w, "FightRobot", "OnlyFireplayer", player);
  fighter.AddComponent<eng::Animator>()->setEnabled(false);
  GameObject& punch1 = weapon(w, "punch1", "player_punch1", fighter, {0.5f, 0.4f, 0.6f});
  quietSource(punch1, "punch").setEnabled(false);
  GameObject& punch2 = weapon(w, "punch2", "player_punch2", fighter, {-0.5f, 0.4f, 0.6f});
  quietSource(punch2, "punch");
  shoot->punch1 = &punch1;
  shoot->punch2 = &punch2;
  shoot->shootsound = {"shootsound", 1.2f};

  GameObject& gun = child(w, "Gun", "Fireplayer", fighter, {0.6f, 0.3f, 0.5f});
  auto* mover = gun.AddComponent<playerfiremover>();
  mover->setEnabled(false);
  quietSource(gun, "").setEnabled(false);
  // The offsets add up to z 0.5 + 0.8 = 1.3 from the player's centre, well in front of the body
  // capsule's radius of 0.5.
  GameObject& spawn = child(w, "ShotSpawn", "Untagged", gun, {0.0f, 0.0f, 0.8f});
  // Kept in the result too, so the level can reach the same template that the gun uses.
  r.shot = &shotTemplate(w);
  mover->shot = r.shot;
  mover->shotspawn = &spawn.transform();

  GameObject& car = child(w, "RobotCar", "Untagged", player);
  auto* carBody = car.AddComponent<eng::BoxCollider>();
  carBody->setSize({2.0f, 1.0f, 4.0f});
  // The box covers y -1 to 0, so its underside is level with the bottom of the body capsule
  // (height 2, so -1), and the change to the car form neither lifts nor drops the robot.
  carBody->setCenter({0.0f, -0.5f, 0.0f});
  car.SetActive(false);
  control->Car = &car;
  GameObject& particles = child(w, "TransformParticles", "Untagged", player);
  particles.AddComponent<eng::ParticleSystem>();
  particles.SetActive(false);
  control->particles = &particles;

  // Controls of robot mode and car mode.
  control->RobotPanel = &robotPanel;
  // The last arguments are operation names looked up on the target, so renaming an operation in
  // ThirdPersonPlayerControl or Shoot means changing the string here as well.
  holdControl(w, "Btn_Forward", robotPanel, control, "moveForward_Down", "moveForward_Up");
  holdControl(w, "Btn_Backward", robotPanel, control, "moveBackward_Down", "moveBackward_Up");
  AddButton(w, "Btn_Attack", &robotPanel, control, "Attack");
  AddButton(w, "Btn_Kick", &robotPanel, control, "Kick");
  AddButton(w, "Btn_Transform", &robotPanel, control, "FirstChange");
  shoot->punchButton1 = &AddButton(w, "punchButton1", &robotPanel, shoot, "Attack1");
  shoot->punchButton2 = &AddButton(w, "punchButton2", &robotPanel, shoot, "Attack2");
  // The second punch button and the second fire button start hidden; Shoot holds both buttons of
  // each pair and can swap them.
  shoot->punchButton2->SetActive(false);
  shoot->firebutton = &holdControl(w, "firebutton", robotPanel, shoot, "shootgun", "shootgunRelease");
  shoot->firebutton2 = &holdControl(w, "firebutton2", robotPanel, shoot, "", "shootgunRelease", false);
  GameObject& carPanel = w.CreateObject("CarPanel", &canvas.transform());
  AddButton(w, "Btn_Robot", &carPanel, control, "SecondChange");
  carPanel.SetActive(false);
  control->CarPanel = &carPanel;

  // The orbit camera behind the robot.
  if (!camera.GetComponent<eng::Camera>()) camera.AddComponent<eng::Camera>();
  auto* orbit = camera.GetComponent<ThirdPersonOrbitCam>();
  orbit->player = &player.transform();
  orbit->horizontalAimingSpeed = 400.0f;
  orbit->verticalAimingSpeed = 400.0f;
  orbit->maxVerticalAngle = 30.0f;
  orbit->flyMaxVerticalAngle = 60.0f;
  orbit->minVerticalAngle = -60.0f;
  // Starts the camera at its unrotated orbit offset from the robot, so it is already near its
  // place before the orbit camera's first update.
  camera.transform().setPosition(at + orbit->pivotOffset + orbit->camOffset);
  if (playButton) {
    // Looked up once at build time and kept in the listener, so a vehicle camera added to the
    // camera object later is not the one switched off.
    eng::Ref<eng::VehicleCamera> vehicleCamera = camera.GetComponent<eng::VehicleCamera>();
    playButton->GetComponent<eng::Button>()->onClick.AddListener([vehicleCamera] { vehicleCamera->setEnabled(false); });
  }

  r.player = &player;
  r.control = control;
  r.shoot = shoot;
  r.orbit = orbit;
  r.carPanel = &carPanel;
  return r;
}

}  // namespace scenes
