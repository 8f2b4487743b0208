// The kids room: a playroom with four toys, coins on the floor, a ball and the baby, who
// crawls where the floor is tapped; its walls and floor wear the chosen style.
#include <memory>

#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/transform.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/nav/nav_mesh_area.h"
#include "engine/physics/joints.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "game/baby_home/care_rooms/ball_shadow.h"
#include "game/baby_home/care_rooms/blend_shape_manager_kids_room.h"
#include "game/baby_home/care_rooms/body_initialize.h"
#include "game/baby_home/care_rooms/camera_breathe_effect.h"
#include "game/baby_home/care_rooms/care_room_audio.h"
#include "game/baby_home/care_rooms/care_room_forms.h"
#include "game/baby_home/care_rooms/care_room_scene_kit.h"
#include "game/baby_home/care_rooms/care_room_scenes.h"
#include "game/baby_home/care_rooms/coin_rotation.h"
#include "game/baby_home/care_rooms/cursor_animation.h"
#include "game/baby_home/care_rooms/cursor_toys.h"
#include "game/baby_home/care_rooms/event_manager_kid_room.h"
#include "game/baby_home/care_rooms/indicator_system_playroom.h"
#include "game/baby_home/care_rooms/joint_trigger.h"
#include "game/baby_home/care_rooms/kids_room_manager.h"
#include "game/baby_home/care_rooms/kids_room_scene_parts.h"
#include "game/baby_home/care_rooms/kids_room_state_hooks.h"
#include "game/baby_home/care_rooms/main_kids_room.h"
#include "game/baby_home/care_rooms/main_prefs_kids_room.h"
#include "game/baby_home/care_rooms/player_nav_controller.h"
#include "game/baby_home/care_rooms/playroom_style_manager.h"
#include "game/baby_home/care_rooms/room_coin_counter.h"
#include "game/baby_home/care_rooms/toy_slide_manager.h"
#include "game/baby_home/care_rooms/toy_swing_manager.h"

namespace game {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Mesh;
using engine::Vector3;
using room_kit::Shape;
using Names = MainPrefsKidsRoom;

// The floor: x from -ROOM_HALF_X to ROOM_HALF_X, z from ROOM_FRONT to ROOM_BACK.
constexpr float ROOM_HALF_X = 8;
constexpr float ROOM_FRONT = -12;
constexpr float ROOM_BACK = 4;
constexpr float WALL_HEIGHT = 4;

// Floor positions of the coins. Any added here should stay within x -7.4 to 7.4 and z -11.4 to
// 3.4, the walkable patch BuildWalls lays down, or the baby cannot walk onto them.
const Vector3 COINS[] = {{0, 0, -3}, {2, 0, -7}, {-2.5f, 0, -9}, {5.5f, 0, -8}, {-6.5f, 0, -1.5f}, {6, 0, 2.5f}};

// Builds the floor and the walls, hands them to the style manager so it can dress them, and lays
// down the walkable area. The depth is 4 - (-12) = 16 and the middle lies at z = (4 - 12) / 2 =
// -4, so pieces centred there span the room from front to back.
void BuildWalls(PlayroomStyleManager& styles) {
  const float depth = ROOM_BACK - ROOM_FRONT;
  const float middle = (ROOM_BACK + ROOM_FRONT) / 2;
  GameObject* floor = Shape("Floor", nullptr, Mesh::Plane(), Color::White(), {0, 0, middle},
                            {ROOM_HALF_X / 5, 1, depth / 10})->gameObject();
  // Given before scaling: the floor's scale of 1.6 by 1.6 turns 10 by 10 into the room's 16 by 16.
  floor->AddComponent<engine::BoxCollider>()->size = {10, 0.02f, 10};
  styles.floor = floor->GetComponent<engine::MeshRenderer>();
  const float h = WALL_HEIGHT / 2;
  // Centred at half its height, y = 2, so it stands from 0 to 4. The side walls use the same h.
  styles.wallBack = Shape("Wall_Back", nullptr, Mesh::Cube(), Color::White(), {0, h, ROOM_BACK},
                          {2 * ROOM_HALF_X, WALL_HEIGHT, 0.2f});
  styles.wallLeft = Shape("Wall_Left", nullptr, Mesh::Cube(), Color::White(), {-ROOM_HALF_X, h, middle},
                          {0.2f, WALL_HEIGHT, depth});
  styles.wallRight = Shape("Wall_Right", nullptr, Mesh::Cube(), Color::White(), {ROOM_HALF_X, h, middle},
                           {0.2f, WALL_HEIGHT, depth});
  // Low, in front of the camera: the room's fourth side.
  styles.wallFont = Shape("Wall_Front", nullptr, Mesh::Cube(), Color::White(), {0, 0.3f, ROOM_FRONT},
                          {2 * ROOM_HALF_X, 0.6f, 0.2f});

  engine::NavMeshArea& area = engine::NavMeshArea::Current();
  // The current area is shared, so patches added earlier would stay walkable without this.
  area.Clear();
  // Inset by 0.6 on each side to keep the baby's body off the walls: it starts at x = -7.4, z =
  // -11.4 and measures 14.8 by 14.8, ending at x = 7.4, z = 3.4.
  area.AddWalkable({-ROOM_HALF_X + 0.6f, ROOM_FRONT + 0.6f, 2 * ROOM_HALF_X - 1.2f, depth - 1.2f});
}

void BuildBallAndCoins() {
  GameObject* ball =
      Shape("Ball", nullptr, Mesh::Sphere(), Color::Rgb(240, 80, 80), {1.5f, 0.4f, -5.5f}, {0.8f, 0.8f, 0.8f})
          ->gameObject();
  // Taps on the ball do not move the baby.
  ball->name = Names::COLLIDER_DONT_MAKE_STEPS;
  // In the mesh's own units: the scale of 0.8 makes it 0.4, which is also the height of the ball's
  // centre, so the ball just touches the floor.
  ball->AddComponent<engine::SphereCollider>()->radius = 0.5f;
  GameObject* shadow = Shape("Ball_Shadow", nullptr, Mesh::Cylinder(), Color::Rgb(120, 110, 100),
                             {1.5f, 0, -5.5f}, {0.7f, 0.01f, 0.7f})->gameObject();
  // The shadow is not a child of the ball, so it does not turn when the ball rolls. This transform
  // is its link to the ball.
  shadow->AddComponent<BallShadow>()->ballTransform = ball->transform();

  GameObject* coins = GameObject::Create(Names::COINS);
  for (const Vector3& at : COINS) room_kit::FloorCoin(coins, at)->AddComponent<CoinRotation>();
}

// Makes two columns of bubbles and registers each one's particle system and collider with the
// manager, which later stops, starts and enables them through those lists. A column left out of
// the lists would keep running while the baby sits in a toy.
void BuildBubbles(KidsRoomManager& manager) {
  for (const Vector3& at : {Vector3{-6.5f, 0, -9}, Vector3{6.5f, 0, -3}}) {
    // The same name as the ball's: it marks a kind of object that taps should ignore, not one
    // particular object.
    GameObject* bubbles = GameObject::Create(Names::COLLIDER_DONT_MAKE_STEPS);
    bubbles->transform()->localPosition = at;
    // Tips the local +Z axis upright, so the puffs rise and the collider's z size below becomes
    // its height.
    bubbles->transform()->SetLocalEulerAngles({-90, 0, 0});
    auto* puffs = bubbles->AddComponent<engine::ParticleSystem>();
    puffs->main.startColor = Color::Rgb(200, 230, 255, 190);
    puffs->main.startSpeed = 0.6f;
    puffs->main.startSize = 0.35f;
    puffs->main.startLifetime = 4;
    puffs->emission.rateOverTime = 3;
    puffs->shape.radius = 0.4f;
    manager.particles.push_back(puffs);
    auto* collider = bubbles->AddComponent<engine::BoxCollider>();
    // Spans local z from 0 to 3, that is from the floor to 3 units up. A puff travels about 0.6 *
    // 4 = 2.4 units in its lifetime and so ends within that height.
    collider->center = {0, 0, 1.5f};
    collider->size = {1, 1, 3};
    manager.particleColloders.push_back(collider);
  }
}

// The baby's states, with the hooks on the fun and slide-down states.
std::shared_ptr<engine::AnimatorController> BabyController() {
  // The hooks are added to a copy made for this room, not to the controller that Load returns.
  auto controller =
      std::make_shared<engine::AnimatorController>(*engine::AnimatorController::Load("animators/care_rooms/kids_room_baby"));
  engine::AnimatorControllerLayer& layer = controller->layers.front();
  // One hook object serves all three fun states, so anything it remembers is shared between them.
  auto fun = std::make_shared<AudioToyFunBehaviour>();
  for (const char* state : {Names::ANIM_STATE_SWING_0_FUN, Names::ANIM_STATE_SWING_1_FUN, Names::ANIM_STATE_CAROUSEL_FUN})
    layer.states[layer.FindState(state)].AddBehaviour(fun);
  // The result of FindState is used directly as an index, so the state has to exist in the
  // controller's first layer; the same goes for the fun states above.
  layer.states[layer.FindState(Names::ANIM_STATE_SLIDE_DOWN)].AddBehaviour(std::make_shared<EventSlideExit>());
  return controller;
}

// The baby's hat with a dangling pompom: a body swings on its hinge, kept in its place on
// the hat by its JointTrigger, and the pompom copies its swing.
JointTrigger* BuildChristmasHat(engine::Transform* head) {
  Shape("Christmas_Hat", head->gameObject(), Mesh::Cylinder(), Color::Rgb(220, 50, 60), {0, 0.42f, 0},
        {0.7f, 0.12f, 0.7f});
  GameObject* tip = GameObject::Create("Christmas_Hat_Tip", head->gameObject());
  tip->transform()->localPosition = {0, 0.5f, 0};
  auto* body = tip->AddComponent<engine::Rigidbody>();
  body->mass = 0.05f;
  body->angularDrag = 2;
  auto* hinge = tip->AddComponent<engine::HingeJoint>();
  // The body turns about Z only, up to 60 degrees each way. JointTrigger copies just the z angle,
  // so another axis here would leave the pompom still.
  hinge->axis = {0, 0, 1};
  hinge->useLimits = true;
  hinge->limits = {-60, 60};
  // Drawn beside the body, turned as the body swings.
  GameObject* pompom = GameObject::Create("Pompom", head->gameObject());
  // Tip and pompom are siblings at the same point on the head. Were the pompom a child of the tip,
  // it would turn once with its parent and again through the copied angle.
  pompom->transform()->localPosition = tip->transform()->localPosition;
  Shape("Cord", pompom, Mesh::Cylinder(), Color::Rgb(220, 50, 60), {0, 0.18f, 0}, {0.12f, 0.18f, 0.12f});
  Shape("Ball", pompom, Mesh::Sphere(), Color::White(), {0, 0.38f, 0}, {0.2f, 0.2f, 0.2f});
  auto* trigger = tip->AddComponent<JointTrigger>();
  trigger->joint = hinge;
  // With a single body, ResetChristmasHat only stops its motion: the rest angles are meant for
  // bodies 1 and on.
  trigger->rigidbodies = {body};
  // Paired with `to` by index: when the tip stands at z = 25 degrees, the pompom takes z = 25 and
  // keeps its own x and y.
  trigger->from = {tip->transform()};
  trigger->to = {pompom->transform()};
  return trigger;
}

// Builds two nested objects: the player, which the agent moves over the floor, and under it the
// character, which holds the baby's body and animator. The split lets KidsRoomManager hang the
// character on a toy while the player waits on the floor. The manager and the navigation
// controller are wired to the results here.
PlayerNavController* BuildPlayer(KidsRoomManager& manager, BodyInitialize& body, BlendShapeManagerKidsRoom& face) {
  // The baby's ground is the room's floor; the slide's foot is given in this frame.
  GameObject* level = GameObject::Create("Floor_Level");
  // Lowers the frame by 1.068851, so a local y of 1.068851 is world height 0. The player's start
  // below uses this, and SLIDE_FOOT_POSITION in the manager carries the same number, so the two
  // values have to change together or the baby leaves the slide above or below the floor.
  level->transform()->localPosition = {0, -kids_room::FLOOR_LEVEL, 0};
  GameObject* player = GameObject::Create(Names::PLAYER, level);
  player->transform()->localPosition = {0, kids_room::FLOOR_LEVEL, -6};
  auto* agent = player->AddComponent<engine::NavMeshAgent>();
  agent->angularSpeed = 360;
  auto* nav = player->AddComponent<PlayerNavController>();
  nav->agent = agent;
  auto* rigidbody = player->AddComponent<engine::Rigidbody>();
  // Kinematic and without gravity, so that physics does not push or drop the player while the
  // agent moves it.
  rigidbody->isKinematic = true;
  rigidbody->useGravity = false;
  auto* collider = player->AddComponent<engine::BoxCollider>();
  // Half the height of 1.2, which puts the bottom of the box at the player's feet.
  collider->center = {0, 0.6f, 0};
  collider->size = {0.8f, 1.2f, 0.8f};

  GameObject* character = GameObject::Create("Character", player);
  // The baby's face looks along -Z; here it looks the way the agent walks.
  character->transform()->SetLocalEulerAngles({0, 180, 0});
  // Has to come before the hat, which is hung on the Baby_Head found under this new body.
  face.skinnedMeshRend = room_kit::Baby(character, body);
  manager.jointTriggerChristmasHat = BuildChristmasHat(character->transform()->Find("Baby/Baby_Head"));
  auto* animator = character->AddComponent<engine::Animator>();
  animator->runtimeAnimatorController = BabyController();
  // Walking and sitting in toys drive the same animator: the navigation controller and the manager
  // both hold it.
  nav->playerAnimator = animator;
  manager.characterAnimator = animator;
  manager.player = player;
  manager.character = character;
  // A child of the player rather than the character, so it does not follow the baby onto a toy.
  // EnterToy therefore hides it and ExitFromToy shows it again.
  manager.characterShadow = Shape("Character_Shadow", player, Mesh::Cylinder(), Color::Rgb(150, 130, 120),
                                  {0, 0.01f, 0}, {0.9f, 0.01f, 0.9f})->gameObject();
  return nav;
}

// Creates the room's sound sources under the root and gives the audio manager its sources and
// clips. Several sources share one clip but stay separate objects, so one can be stopped without
// silencing another; ExitFromToy stops the carousel and swing sounds this way.
void BuildSounds(AudioManagerKidsRoom& audio, GameObject* root) {
  audio.audioClick = room_kit::Sound("Audio_Click", root, "ui_click");
  audio.audioFormX = room_kit::Sound("Audio_Form_X", root, "ui_form_close");
  audio.audioSteps = room_kit::Sound("Audio_Steps", root, "room_stroller_move", true);
  audio.audioClickToy = room_kit::Sound("Audio_Click_Toy", root, "ui_click");
  audio.audioSlideDown = room_kit::Sound("Audio_Slide_Down", root, "room_diaper_step");
  audio.audioCarousel = room_kit::Sound("Audio_Carousel", root, "room_baby_fun", true);
  audio.audioToyFun = room_kit::Sound("Audio_Toy_Fun", root, "room_baby_fun");
  audio.audioSwing = room_kit::Sound("Audio_Swing", root, "room_baby_fun");
  audio.audioClipToyFuns = {engine::AudioClip::Load("room_baby_fun"),
                            engine::AudioClip::Load("room_baby_try_to_stand")};
  audio.audioClipSwing = {engine::AudioClip::Load("room_baby_fun")};
  audio.audioClipBabySlideDown = engine::AudioClip::Load("room_diaper_step");
  audio.audioClipBabySlideFun = engine::AudioClip::Load("room_baby_fun");
  // Neither stored in the audio manager nor placed under the root, so code that needs this source
  // has to find it by name.
  room_kit::Sound(Names::AUDIO_COIN_COLLECT, nullptr, "room_coin_collect");
}

// A hidden tap mark under the cursor canvas that shrinks away with `T`.
template <class T>
GameObject* TapMark(const char* name, GameObject* canvas, const Color& color) {
  engine::Image* mark = ui::CreatePanel(name, canvas, color, {ui::CENTER, {0, 0}, {70, 70}});
  mark->sprite = ui::CardSprite();
  // The mark appears where the player taps and must not catch the next tap itself.
  mark->raycastTarget = false;
  mark->gameObject()->AddComponent<T>();
  // Hidden last, once the mark is complete; whoever shows it has to activate the object.
  mark->gameObject()->SetActive(false);
  return mark->gameObject();
}

engine::Animator* HintHand(GameObject* parent, const char* text, const ui::Place& place) {
  engine::Image* hint = ui::CreateCard("Hint_Hand", parent, Color::Rgb(255, 255, 255, 220), place);
  hint->raycastTarget = false;
  ui::CreatePicture("Picture", hint->gameObject(), "👆", {ui::LEFT, {50, 0}, {70, 70}});
  // The label gives up 110 units of the card's width for the picture and margins: a card 520 wide
  // leaves 410 for the text.
  ui::CreateLabel("Label", hint->gameObject(), text, 30, {ui::CENTER, {40, 0}, {place.size.x - 110, 90}});
  ui::Animate(hint->gameObject(), "animators/care_rooms/hint_hand");
  // Read back only after Animate has run on the card.
  return hint->GetComponent<engine::Animator>();
}

// Puts the walking controls and the hint under one object, kept as the manager's mainGUI, so that
// EnterToy and ExitFromToy can hide and show them with a single call. Anything that should stay
// visible during a ride belongs directly under the canvas, as the coin counter does.
void BuildMainGui(GameObject* canvas, KidsRoomManager& manager, PlayerNavController& nav,
                  IndicatorSystemPlayroom& indicator, EventManagerKidRoom& events) {
  GameObject* gui = ui::CreateStretched("Main_GUI", canvas);
  manager.mainGUI = gui;
  room_kit::Control(Names::BUTTON_GO_HOME, gui, "Home", "🏠", Color::Rgb(240, 130, 120),
                    {{0, 1}, {110, -70}, {180, 90}}, events);
  GameObject* style = room_kit::Control(Names::BUTTON_PLAYROOM_STYLE, gui, "Room style", "🎨",
                                        Color::Rgb(170, 150, 240), {{1, 1}, {-130, -70}, {220, 90}}, events);
  // Placed on the style button itself, so it moves and hides with it.
  indicator.indicatorPlayroomStyle = ui::CreateMarker("Indicator_Playroom_Style", style);
  GameObject* upright = room_kit::Control(Names::BUTTON_UPRIGHT, gui, "Walk", "🚶", Color::Rgb(140, 215, 140),
                                          {{1, 0}, {-110, 90}, {180, 140}}, events);
  // The navigation controller gets the button's image as well as the button, so it can change both
  // the look and the response of the walk control.
  nav.buttonUprighImage = upright->GetComponent<engine::Image>();
  nav.subButtonUpright = upright->GetComponent<engine::Button>();
  room_kit::Control(Names::BUTTON_SITTED, gui, "Crawl", "👶", Color::Rgb(250, 200, 120),
                    {{0, 0}, {110, 90}, {180, 140}}, events);
  nav.hintHandAnimator = HintHand(gui, "Tap the floor to go there!", {ui::BOTTOM, {0, 260}, {520, 110}});
}

}  // namespace

// Puts the room together in dependency order. The root's components come first because the
// builders below fill in their fields; then come the camera, the room and the baby, and last the
// canvas with its controls, toys and dialogs. Moving a builder up means checking that the pointers
// it takes already exist.
void BuildKidsRoomScene(engine::Scene&) {
  GameObject* root = GameObject::Create(Names::CLASS_OBJECT);
  root->AddComponent<MainKidsRoom>();
  auto* events = root->AddComponent<EventManagerKidRoom>();
  auto* manager = root->AddComponent<KidsRoomManager>();
  root->AddComponent<ToySwing01Manager>();
  root->AddComponent<ToySwing02BasketManager>();
  root->AddComponent<ToySlideManager>();
  auto* forms = root->AddComponent<FormsKidsRoom>();
  auto* face = root->AddComponent<BlendShapeManagerKidsRoom>();
  auto* body = root->AddComponent<BodyInitialize>();
  auto* styles = root->AddComponent<PlayroomStyleManager>();
  auto* indicator = root->AddComponent<IndicatorSystemPlayroom>();
  BuildSounds(*root->AddComponent<AudioManagerKidsRoom>(), root);

  // A separate object under the name QuitGame searches for; without it the coins of the visit
  // would not be found on the way home.
  GameObject::Create(Names::VALUES_KID_ROOM)->AddComponent<ValuesKidRoom>();
  room_kit::CameraAndLight({0, 15, -19.5f}, {0, 0, -4.5f}, Color::Rgb(250, 235, 220));
  // The main camera exists only after CameraAndLight has run. The manager keeps it to switch it
  // off while a toy's own camera is in use.
  GameObject* camera = engine::Camera::main()->gameObject();
  manager->cameraMain = camera->GetComponent<engine::Camera>();
  auto* breathe = camera->AddComponent<CameraBreatheEffect>();
  breathe->amplitude = 0.15f;
  BuildWalls(*styles);
  BuildBallAndCoins();
  BuildBubbles(*manager);
  PlayerNavController* nav = BuildPlayer(*manager, *body, *face);

  GameObject* canvas = ui::CreateCanvas("Canvas_Kids_Room", nullptr, 0);
  manager->canvasCursor = ui::CreateStretched("Canvas_Cursor", canvas);
  // Both tap marks start hidden: this one goes to the navigation controller for taps on the floor,
  // the next is the manager's template for the toys.
  nav->cursor = TapMark<CursorAnimation>("Cursor", canvas, Color::Rgb(255, 255, 255, 170));
  manager->cursorToys = TapMark<CursorToys>("Cursor_Toys", canvas, Color::Rgb(255, 230, 120, 200));
  engine::Text* coinsText = ui::CreateCounter("Coins_Counter", canvas, "🪙", "Coins", {ui::TOP, {0, -70}, {220, 90}});
  // Renamed so that the number can be found by a fixed name; the text starts at 0 because it
  // counts this visit only.
  coinsText->gameObject()->name = Names::TEXT_COINS;
  coinsText->text = "0";
  BuildMainGui(canvas, *manager, *nav, *indicator, *events);
  // Needs the manager, whose camera and panel lists it fills in Toys order, and the event manager
  // for the toys' controls.
  kids_room::BuildToys(root, canvas, *manager, *events);

  auto [goHome, allCoins] =
      room_kit::CoinRoomDialogSet(canvas, *forms, *events, Names::BUTTON_GO_HOME_OK, Names::BUTTON_FORM_X);
  // The style dialog takes the third place, index 2, after the two coin dialogs. Code that opens a
  // dialog names it by a FormsKidsRoom constant, so keep the order of this list in step with
  // those.
  forms->forms = {goHome, allCoins, kids_room::BuildStyleDialog(canvas, *styles, *events)};
}

}  // namespace game
