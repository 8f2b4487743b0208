// The bonus room: a park where the baby rides a stroller steered by taps and picks up the
// coins spread over the grass.
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/transform.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/nav/nav_mesh_area.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/physics/rigidbody.h"
#include "game/baby_home/care_rooms/ball_shadow_stroller.h"
#include "game/baby_home/care_rooms/blend_shape_manager_kids_room.h"
#include "game/baby_home/care_rooms/body_initialize.h"
#include "game/baby_home/care_rooms/care_room_audio.h"
#include "game/baby_home/care_rooms/care_room_forms.h"
#include "game/baby_home/care_rooms/care_room_scene_kit.h"
#include "game/baby_home/care_rooms/care_room_scenes.h"
#include "game/baby_home/care_rooms/coin_rotation_stroller.h"
#include "game/baby_home/care_rooms/cursor_animation.h"
#include "game/baby_home/care_rooms/event_manager_stoller.h"
#include "game/baby_home/care_rooms/main_prefs_stroller_room.h"
#include "game/baby_home/care_rooms/main_stroller_room.h"
#include "game/baby_home/care_rooms/room_coin_counter.h"
#include "game/baby_home/care_rooms/stroller_nav_controller.h"
#include "game/baby_home/care_rooms/stroller_room_manager.h"
#include "game/baby_home/care_rooms/tire_rotation.h"

namespace game {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Mesh;
using engine::Vector3;
using room_kit::Shape;

// The park's walkable square, world units either side of the centre.
constexpr float PARK_HALF = 9;

// Ground positions; BuildPark blocks a square around each, so a tree moved here takes its obstacle
// along.
const Vector3 TREES[] = {{-5, 0, 3}, {4.5f, 0, 4}, {-3, 0, -4.5f}, {5.5f, 0, -3}, {0, 0, 6.5f}};
// Keep these inside the park and outside the blocked squares round the trees, or the stroller may
// have no way to reach a coin.
const Vector3 COINS[] = {{-2, 0, 0},   {2, 0, 1},   {0, 0, 3.5f},  {-6, 0, -1},
                         {6.5f, 0, 1}, {-1, 0, -6}, {3, 0, -6.5f}, {-6.5f, 0, 6.5f}};

// Lays the ground, the walkable area with its trees, and the ball with its shadow. The visible
// ground, its collider and the walkable square must agree in size.
void BuildPark() {
  room_kit::CameraAndLight({0, 12, -12}, {0, 0, 0}, Color::Rgb(150, 205, 250));
  engine::MeshRenderer* ground =
      Shape("Ground", nullptr, Mesh::Plane(), Color::Rgb(120, 200, 100), {0, 0, 0}, {PARK_HALF / 5, 1, PARK_HALF / 5});
  auto* floor = ground->gameObject()->AddComponent<engine::BoxCollider>();
  // The size is in the ground's local units: 10 times the scale of 9 / 5 = 1.8 gives 18, the full
  // width from -9 to 9.
  floor->size = {10, 0.02f, 10};

  engine::NavMeshArea& area = engine::NavMeshArea::Current();
  // The area is shared through Current, so it is emptied first; otherwise ground and obstacles
  // added earlier would remain.
  area.Clear();
  area.AddWalkable({-PARK_HALF, -PARK_HALF, 2 * PARK_HALF, 2 * PARK_HALF});
  for (const Vector3& at : TREES) {
    // Taps on a tree do not move the stroller, and the way goes round it.
    GameObject* tree = GameObject::Create(MainPrefsStrollerRoom::COLLIDER_DONT_MAKE_STEPS);
    tree->transform()->localPosition = at;
    Shape("Trunk", tree, Mesh::Cylinder(), Color::Rgb(130, 90, 60), {0, 0.6f, 0}, {0.35f, 0.6f, 0.35f});
    Shape("Crown", tree, Mesh::Sphere(), Color::Rgb(60, 150, 70), {0, 1.7f, 0}, {1.6f, 1.6f, 1.6f});
    auto* collider = tree->AddComponent<engine::BoxCollider>();
    // Half the height of 2.4, so the box stands on the ground instead of sinking into it.
    collider->center = {0, 1.2f, 0};
    collider->size = {1.6f, 2.4f, 1.6f};
    // Corner first, then width and depth: the tree at x -5, z 3 blocks x from -5.9 to -4.1 and z
    // from 2.1 to 3.9. That is 0.1 more on each side than its collider.
    area.AddBlocked({at.x - 0.9f, at.z - 0.9f, 1.8f, 1.8f});
  }

  // A ball 0.7 across with its centre at 0.35 just touches the ground.
  GameObject* ball =
      Shape("Ball", nullptr, Mesh::Sphere(), Color::Rgb(240, 80, 80), {3, 0.35f, -2}, {0.7f, 0.7f, 0.7f})->gameObject();
  GameObject* shadow =
      Shape("Ball_Shadow", nullptr, Mesh::Cylinder(), Color::Rgb(70, 120, 60), {3, 0, -2}, {0.6f, 0.01f, 0.6f})
          ->gameObject();
  // Ball and shadow both have no parent, so the local position that the shadow copies means the
  // same place for both. Its starting height of 0 is replaced by the component's own in Start.
  shadow->AddComponent<BallShadowStroller>()->ballTransform = ball->transform();
}

void BuildCoins() {
  GameObject* coins = GameObject::Create(MainPrefsStrollerRoom::COINS);
  for (const Vector3& at : COINS) room_kit::FloorCoin(coins, at)->AddComponent<CoinRotationStroller>();
  room_kit::Sound(MainPrefsStrollerRoom::AUDIO_COIN_COLLECT, nullptr, "room_coin_collect");
}

// Builds the stroller with its agent, collider, wheels and seated baby. It returns the controller
// because the hint and the cursor that it needs are made later, with the canvas.
StrollerNavController* BuildStroller(BodyInitializeStroller& body, BlendShapeManagerKidsRoom& face) {
  GameObject* stroller = GameObject::Create(MainPrefsStrollerRoom::PLAYER);
  // It drives front first and starts facing the camera.
  stroller->transform()->localPosition = {0, 0, -7};
  stroller->transform()->SetLocalEulerAngles({0, 180, 0});
  auto* agent = stroller->AddComponent<engine::NavMeshAgent>();
  agent->speed = 3;
  agent->acceleration = 6;
  agent->angularSpeed = 360;
  auto* nav = stroller->AddComponent<StrollerNavController>();
  nav->agent = agent;
  auto* rigidbody = stroller->AddComponent<engine::Rigidbody>();
  // The agent moves the stroller, so physics must neither push it nor let it fall.
  rigidbody->isKinematic = true;
  rigidbody->useGravity = false;
  auto* collider = stroller->AddComponent<engine::BoxCollider>();
  collider->center = {0, 0.6f, 0};
  collider->size = {1.1f, 1.2f, 1.5f};

  Shape("Stroller_Basket", stroller, Mesh::Cube(), Color::Rgb(90, 140, 230), {0, 0.65f, 0}, {1, 0.5f, 1.3f});
  Shape("Stroller_Hood", stroller, Mesh::Sphere(), Color::Rgb(60, 100, 200), {0, 1.05f, -0.45f}, {1, 0.8f, 0.6f});
  Shape("Stroller_Handle", stroller, Mesh::Cube(), Color::Rgb(50, 50, 60), {0, 1.2f, -0.8f}, {0.9f, 0.06f, 0.06f});
  for (auto [name, x, z] : {std::tuple{"Wheel_Front_Left", -0.5f, -0.45f},
                            {"Wheel_Front_Right", 0.5f, -0.45f},
                            {"Wheel_Back_Left", -0.5f, 0.45f},
                            {"Wheel_Back_Right", 0.5f, 0.45f}}) {
    // The wheel is an empty pivot with the tyre and spoke as children. Tilting the tyre itself
    // leaves the pivot's rotation free for TireRotation.
    GameObject* wheel = GameObject::Create(name, stroller);
    // The height equals the radius of a tyre 0.5 across, so the wheels touch the ground.
    wheel->transform()->localPosition = {x, 0.25f, z};
    // The controller knows only the wheels in this list; one left out would not be turned by it.
    nav->tireRotations.push_back(wheel->AddComponent<TireRotation>());
    // The tyre lies on the wheel's right axis, about which the wheel turns.
    Shape("Tyre", wheel, Mesh::Cylinder(), Color::Rgb(40, 40, 40), {0, 0, 0}, {0.5f, 0.05f, 0.5f})
        ->transform()
        ->SetLocalEulerAngles({0, 0, 90});
    // The bar breaks the tyre's round shape, which makes its turning visible.
    Shape("Spoke", wheel, Mesh::Cube(), Color::Rgb(200, 200, 200), {0, 0, 0}, {0.12f, 0.45f, 0.08f});
  }
  GameObject* seat = GameObject::Create("Seat", stroller);
  seat->transform()->localPosition = {0, 0.75f, 0.05f};
  // Shrinks the baby to three quarters to fit the basket, since everything under the seat inherits
  // this scale.
  seat->transform()->localScale = {0.75f, 0.75f, 0.75f};
  // The baby's face looks along -Z; here it looks the way the stroller drives.
  seat->transform()->SetLocalEulerAngles({0, 180, 0});
  // The face component needs this mesh: without it AdvanceEye returns at once and the eyes do not
  // blink.
  face.skinnedMeshRend = room_kit::Baby(seat, body);
  return nav;
}

}  // namespace

// Assembles the room from the root down. The components on the root come first because later steps
// take them as arguments: the stroller needs the body and the face, and the buttons and dialogs
// need the event manager.
void BuildBonusRoomScene(engine::Scene&) {
  GameObject* root = GameObject::Create(MainPrefsStrollerRoom::CLASS_OBJECT);
  root->AddComponent<MainStrollerRoom>();
  auto* manager = root->AddComponent<StrollerRoomManager>();
  auto* forms = root->AddComponent<FormsStrollerRoom>();
  auto* audio = root->AddComponent<AudioManagerStroller>();
  auto* face = root->AddComponent<BlendShapeManagerKidsRoom>();
  auto* body = root->AddComponent<BodyInitializeStroller>();
  auto* events = root->AddComponent<EventManagerStoller>();
  audio->audioClick = room_kit::Sound("Audio_Click", root, "ui_click");
  audio->audioFormX = room_kit::Sound("Audio_Form_X", root, "ui_form_close");
  audio->audioStrollerMove = room_kit::Sound("Audio_Stroller_Move", root, "room_stroller_move", true);

  // The values live on an object of their own, apart from the root.
  GameObject::Create(MainPrefsStrollerRoom::VALUES_STROLLER_ROOM)->AddComponent<ValuesStroller>();

  BuildPark();
  BuildCoins();
  StrollerNavController* nav = BuildStroller(*body, *face);

  GameObject* canvas = ui::CreateCanvas("Canvas_Stroller_Room", nullptr, 0);
  engine::Image* counter =
      ui::CreatePanel("Coins_Counter", canvas, Color::Rgb(255, 240, 190), {ui::TOP, {180, -70}, {240, 80}});
  ui::CreatePicture("Coin_Icon", counter->gameObject(), "🪙", {{0, 0.5f}, {45, 0}, {60, 60}});
  engine::Text* coinsText =
      ui::CreateLabel(MainPrefsStrollerRoom::TEXT_COINS, counter->gameObject(), "0", 40, {ui::CENTER, {30, 0}, {150, 70}});
  coinsText->color = Color::Rgb(120, 80, 0);
  room_kit::Control(MainPrefsStrollerRoom::BUTTON_GO_HOME, canvas, "Home", "🏠", Color::Rgb(240, 130, 120),
                    {{0, 1}, {110, -70}, {180, 90}}, *events);

  engine::Image* hint =
      ui::CreatePanel("Hint_Hand", canvas, Color::Rgb(255, 255, 255, 200), {ui::BOTTOM, {0, 420}, {460, 110}});
  ui::CreateLabel("Label", hint->gameObject(), "Tap the grass to drive!", 32, {ui::CENTER, {0, 0}, {440, 100}});
  // The panel lies over the grass, so it must let taps through to the ground behind it.
  hint->raycastTarget = false;
  ui::Animate(hint->gameObject(), "animators/care_rooms/hint_hand");
  // Handed over after Animate, so that the panel's animator can be found.
  nav->hintHandAnimator = hint->GetComponent<engine::Animator>();

  manager->canvasCursor = ui::CreateStretched("Canvas_Cursor", canvas);
  engine::Image* cursor =
      ui::CreatePanel("Cursor", canvas, Color::Rgb(255, 255, 255, 170), {ui::CENTER, {0, 0}, {70, 70}});
  // The cursor mark must not catch taps either, as it can lie over the spot being tapped.
  cursor->raycastTarget = false;
  cursor->gameObject()->AddComponent<CursorAnimation>();
  // Starts hidden; the controller gets the object itself below, so it can reach the mark while it
  // is inactive.
  cursor->gameObject()->SetActive(false);
  nav->cursor = cursor->gameObject();

  auto [goHome, allCoins] =
      room_kit::CoinRoomDialogSet(canvas, *forms, *events, MainPrefsStrollerRoom::BUTTON_GO_HOME_OK, MainPrefsStrollerRoom::BUTTON_FORM_X);
  // The order fixes the positions in the list: 0 is the go-home dialog and 1 the all-coins dialog.
  forms->forms = {goHome, allCoins};
}

}  // namespace game
