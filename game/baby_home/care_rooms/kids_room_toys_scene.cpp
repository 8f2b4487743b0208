// The kids room's toys: a swing, a basket swing, a slide and a carousel, each with the
// trigger that seats the baby, the camera that looks at it there, a reward-coin spot in
// that camera's view and a control panel to push it, see its speed and get out.
#include <cmath>
#include <memory>
#include <string>

#include "engine/animation/animator.h"
#include "engine/core/transform.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/render/camera.h"
#include "engine/ui/slider.h"
#include "game/baby_home/care_rooms/care_room_scene_kit.h"
#include "game/baby_home/care_rooms/coin_reward_rotation.h"
#include "game/baby_home/care_rooms/event_manager_kid_room.h"
#include "game/baby_home/care_rooms/kids_room_manager.h"
#include "game/baby_home/care_rooms/kids_room_scene_parts.h"
#include "game/baby_home/care_rooms/kids_room_state_hooks.h"
#include "game/baby_home/care_rooms/main_prefs_kids_room.h"
#include "game/baby_home/care_rooms/toy_carousel_manager.h"
#include "game/baby_home/care_rooms/toy_slide_manager.h"
#include "game/baby_home/care_rooms/toy_swing_manager.h"
#include "game/baby_home/care_rooms/toy_trigger_enter.h"

namespace game::kids_room {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Mesh;
using engine::Vector3;
using room_kit::Shape;
using Names = MainPrefsKidsRoom;

const Color BACKGROUND = Color::Rgb(250, 235, 220);

// The trigger is a child with its own name, placed in the toy's local space, so it turns and moves
// with the toy. Being a trigger, it reports the baby's entry without blocking the way.
void Trigger(const char* name, GameObject* toy, Vector3 center, Vector3 size) {
  GameObject* trigger = GameObject::Create(name, toy);
  trigger->transform()->localPosition = center;
  auto* box = trigger->AddComponent<engine::BoxCollider>();
  box->isTrigger = true;
  box->size = size;
  trigger->AddComponent<ToyTriggerEnter>();
}

// Taps on the toy itself send the baby to it.
void Tappable(GameObject* toy, Vector3 center, Vector3 size) {
  // This box is on the toy's own object, unlike the trigger's, so a hit on it names the toy
  // itself.
  auto* box = toy->AddComponent<engine::BoxCollider>();
  box->center = center;
  box->size = size;
}

// A hidden camera at `position` looking at `target` (world units).
GameObject* ToyCamera(const std::string& name, Vector3 position, Vector3 target) {
  // Made without a parent, so the toy's position and turn do not affect it.
  GameObject* object = GameObject::Create(name);
  object->transform()->SetPosition(position);
  // The position has to be set first, because the direction is worked out from where the camera
  // stands.
  object->transform()->LookAt(target);
  auto* camera = object->AddComponent<engine::Camera>();
  camera->clearFlags = engine::CameraClearFlags::SolidColor;
  camera->backgroundColor = BACKGROUND;
  // Starts off so that it does not draw over the room's view before its toy is in use.
  object->SetActive(false);
  return object;
}

// The spot stands outside the toy, so coins made under it do not sway or spin along. All four
// spots have the same name; each toy must use its own reference, not a lookup by name.
GameObject* CoinSpot(Vector3 position) {
  GameObject* spot = GameObject::Create("Coins_Reward_Toy");
  spot->transform()->SetPosition(position);
  return spot;
}

// The coin a toy pays: it rises turning and, when its animation ends, counts and goes.
GameObject* RewardCoinTemplate() {
  // A template without a parent, shared by the four toys and copied for each reward.
  GameObject* coin = room_kit::CoinShape("Coin_Reward_Toy", nullptr);
  coin->AddComponent<CoinRewardRotation>();
  // Works on a copy of the loaded controller, so the behaviour added below does not end up in the
  // loaded one.
  auto controller =
      std::make_shared<engine::AnimatorController>(*engine::AnimatorController::Load("animators/care_rooms/coin_reward_toy"));
  engine::AnimatorControllerLayer& layer = controller->layers.front();
  // The state index is used unchecked: the controller's first layer must have a state called
  // "Coin_Reward". Leaving that state is what counts the coin and destroys it.
  layer.states[layer.FindState("Coin_Reward")].AddBehaviour(std::make_shared<CoinRewardDestroyer>());
  coin->AddComponent<engine::Animator>()->runtimeAnimatorController = controller;
  // An active template would play its own animation, count as a coin and destroy itself, leaving
  // the toys nothing to copy.
  coin->SetActive(false);
  return coin;
}

// What a toy's builder needs back from its panel. The pointers do not own anything, and slider is
// null for a toy without a speed bar.
struct Panel {
  GameObject* gui;
  engine::Slider* slider;
  engine::Animator* hint;
};

Panel FinishPanel(GameObject* gui, engine::Slider* slider);

// A hidden panel: the push control, the way out and the speed bar.
Panel ToyPanel(const std::string& name, GameObject* canvas, const char* push, const char* word, const char* picture,
               float maxSpeed, EventManagerKidRoom& events) {
  GameObject* gui = ui::CreateStretched(name, canvas);
  // The push control's name differs from toy to toy, while the exit control below has the same
  // name on all four panels.
  room_kit::Control(push, gui, word, picture, Color::Rgb(140, 215, 140), {ui::BOTTOM, {0, 110}, {260, 180}}, events);
  room_kit::Control(Names::BUTTON_TOY_EXIT, gui, "Get off", "🚪", Color::Rgb(240, 130, 120),
                    {{0, 1}, {110, -70}, {180, 90}}, events);

  // The slide has no speed to show.
  if (maxSpeed <= 0) return FinishPanel(gui, nullptr);
  engine::Image* bar = ui::CreateCard("Speed", gui, ui::PANEL_COLOR, {ui::TOP, {0, -180}, {420, 70}});
  ui::CreatePicture("Picture", bar->gameObject(), "💨", {ui::LEFT, {40, 0}, {50, 50}});
  GameObject* track = ui::CreateElement("Track", bar->gameObject(), {ui::CENTER, {30, 0}, {320, 30}});
  track->AddComponent<engine::Image>()->color = Color::Rgb(220, 210, 200);
  GameObject* fill = ui::CreateStretched("Fill", track);
  fill->AddComponent<engine::Image>()->color = Color::Rgb(250, 150, 60);
  auto* slider = track->AddComponent<engine::Slider>();
  slider->fillRect = ui::RectOf(fill);
  // The bar's top is in the toy's own speed units, 0.52 for the swings and 141 for the carousel,
  // so each toy can pass its raw speed without scaling.
  slider->maxValue = maxSpeed;
  // A display, not a control: dragging the bar must not change the speed shown.
  slider->interactable = false;
  return FinishPanel(gui, slider);
}

// The hint hand until the first push; the panel hidden until the baby sits in the toy.
Panel FinishPanel(GameObject* gui, engine::Slider* slider) {
  engine::Image* hint = ui::CreateCard("Hint_Hand", gui, Color::Rgb(255, 255, 255, 220), {ui::BOTTOM, {0, 330}, {420, 100}});
  // Lets taps pass through the hint to whatever lies behind it.
  hint->raycastTarget = false;
  ui::CreatePicture("Picture", hint->gameObject(), "👇", {ui::LEFT, {50, 0}, {70, 70}});
  ui::CreateLabel("Label", hint->gameObject(), "Tap to play!", 30, {ui::CENTER, {40, 0}, {300, 90}});
  ui::Animate(hint->gameObject(), "animators/care_rooms/hint_hand");
  gui->SetActive(false);
  // The animator exists by now because ui::Animate put it on the hint above.
  return {gui, slider, hint->GetComponent<engine::Animator>()};
}

// Gives a toy what KidsRoomToy needs to pay and to hint. Without the template or the spot,
// SpawnRewardCoin returns without making a coin.
void Rewards(KidsRoomToy& toy, GameObject* coin, Vector3 spot, Panel panel) {
  toy.coinReward = coin;
  toy.transformContainerCoinReward = CoinSpot(spot);
  toy.hintHandAnimator = panel.hint;
}

// Two posts and a bar. With a cylinder mesh two units tall, a scale of 1.3 centred at 1.3 makes
// the posts reach from the floor to 2.6, the bar's height.
void Frame(GameObject* toy, const Color& color) {
  for (float x : {-1.1f, 1.1f})
    Shape("Post", toy, Mesh::Cylinder(), color, {x, 1.3f, 0}, {0.15f, 1.3f, 0.15f});
  Shape("Bar", toy, Mesh::Cube(), color, {0, 2.6f, 0}, {2.4f, 0.15f, 0.15f});
}

// A pivot at the top bar that the ropes and the seat hang from.
GameObject* SwingPivot(GameObject* toy, float ropeLength) {
  // At 2.55 the pivot lies inside the bar, which spans 2.525 to 2.675. Turning it swings the ropes
  // and seat together while the frame stays still.
  GameObject* pivot = GameObject::Create("Pivot", toy);
  pivot->transform()->localPosition = {0, 2.55f, 0};
  // Each rope is centred half its length down, so its top meets the pivot: a length of 1.9 runs
  // from 2.55 to 0.65 above the floor.
  for (float x : {-0.45f, 0.45f})
    Shape("Rope", pivot, Mesh::Cube(), Color::Rgb(150, 110, 70), {x, -ropeLength / 2, 0}, {0.04f, ropeLength, 0.04f});
  return pivot;
}

// Builds the first swing and links it to its manager, which must already be on the root. The other
// builders follow the same steps: shapes, trigger, tap box, camera, panel, rewards.
void BuildSwing(GameObject* root, GameObject* canvas, GameObject* coin, KidsRoomManager& manager,
                EventManagerKidRoom& events) {
  GameObject* toy = GameObject::Create(Names::TOY_SWING_01);
  toy->transform()->localPosition = {-4.5f, 0, 1.5f};
  // Turned to face the room: the swing's sway then carries the baby toward the camera.
  toy->transform()->SetLocalEulerAngles({0, 180, 0});
  Frame(toy, Color::Rgb(220, 90, 90));
  GameObject* pivot = SwingPivot(toy, 1.9f);
  // Hangs at the ropes' length, 1.9 below the pivot, so the two numbers must change together.
  Shape("Seat", pivot, Mesh::Cube(), Color::Rgb(250, 200, 60), {0, -1.9f, 0}, {1.1f, 0.08f, 0.5f});
  Trigger(Names::COLLIDER_SWING_01, toy, {0, 0.5f, 0}, {2, 1, 1.6f});
  Tappable(toy, {0, 1.3f, 0}, {2.4f, 2.6f, 0.6f});

  auto* swing = root->GetComponent<ToySwing01Manager>();
  // The toy's manager and the room's manager hold the same pivot, so both see one motion.
  swing->swingTransform = pivot->transform();
  manager.swing01 = pivot->transform();
  // One camera and one panel are pushed per toy, so the same index in manager.cameras and
  // manager.guis means the same toy.
  manager.cameras.push_back(ToyCamera("Camera_Swing_01", {-4.5f, 2, -4}, {-4.5f, 1, 1.5f}));
  Panel panel = ToyPanel("GUI_Swing_01", canvas, Names::BUTTON_SPEED_UP_SWING_01, "Push", "👐", 0.52f, events);
  swing->slider = panel.slider;
  manager.guis.push_back(panel.gui);
  // World position: 1.2 to the side of the toy and 1 nearer the camera, as for the basket swing.
  Rewards(*swing, coin, {-3.3f, 2.3f, 0.5f}, panel);
}

// Like the first swing but not turned round, and with shorter ropes.
void BuildBasketSwing(GameObject* root, GameObject* canvas, GameObject* coin, KidsRoomManager& manager,
                      EventManagerKidRoom& events) {
  GameObject* toy = GameObject::Create(Names::TOY_BASKETSWING_01);
  toy->transform()->localPosition = {-0.5f, 0, 2.2f};
  Frame(toy, Color::Rgb(90, 160, 220));
  GameObject* pivot = SwingPivot(toy, 1.5f);
  // Centred at 1.65 below the pivot and 0.55 tall, the basket spans 1.375 to 1.925 down, so the
  // ropes' ends at 1.5 sink into it.
  Shape("Basket", pivot, Mesh::Sphere(), Color::Rgb(240, 150, 60), {0, -1.65f, 0}, {1, 0.55f, 1});
  Trigger(Names::COLLIDER_SWING_02, toy, {0, 0.5f, 0}, {2, 1, 1.6f});
  Tappable(toy, {0, 1.3f, 0}, {2.4f, 2.6f, 0.6f});

  auto* swing = root->GetComponent<ToySwing02BasketManager>();
  swing->swingTransform = pivot->transform();
  manager.swing02 = pivot->transform();
  manager.cameras.push_back(ToyCamera("Camera_Swing_02", {-0.5f, 2, -3.5f}, {-0.5f, 1, 2.2f}));
  Panel panel = ToyPanel("GUI_Swing_02", canvas, Names::BUTTON_SPEED_UP_SWING_02, "Push", "👐", 0.52f, events);
  swing->slider = panel.slider;
  manager.guis.push_back(panel.gui);
  Rewards(*swing, coin, {0.7f, 2.3f, 1.2f}, panel);
}

void BuildSlide(GameObject* root, GameObject* canvas, GameObject* coin, KidsRoomManager& manager,
                EventManagerKidRoom& events) {
  GameObject* toy = GameObject::Create(Names::TOY_SLIDE);
  toy->transform()->localPosition = {-5.13f, 0, -4.5f};
  // The chute runs down toward the room's front, where the baby lands.
  toy->transform()->SetLocalEulerAngles({0, 180, 0});
  Shape("Tower", toy, Mesh::Cube(), Color::Rgb(120, 200, 120), {0, 0.55f, -0.3f}, {1.2f, 1.1f, 1.2f});
  Shape("Ladder", toy, Mesh::Cube(), Color::Rgb(250, 250, 250), {0, 0.6f, -1.05f}, {0.9f, 1.2f, 0.3f})
      ->transform()
      ->SetLocalEulerAngles({-15, 0, 0});
  // At 26 degrees the 2.7 long chute drops about 1.18, from roughly 1.21 beside the tower's top at
  // 1.1 to just above the floor.
  Shape("Chute", toy, Mesh::Cube(), Color::Rgb(250, 120, 160), {0, 0.62f, 1.6f}, {0.9f, 0.08f, 2.7f})
      ->transform()
      ->SetLocalEulerAngles({26, 0, 0});
  // Covers the ladder and tower, local z -1.7 to 0.5, and stops well short of the chute's foot
  // near 2.8, so landing there does not enter it again.
  Trigger(Names::COLLIDER_SLIDE, toy, {0, 0.5f, -0.6f}, {1.8f, 1, 2.2f});
  Tappable(toy, {0, 0.6f, -0.8f}, {1.2f, 1.2f, 1.2f});

  GameObject* top = GameObject::Create("Slide_Top", toy);
  top->transform()->localPosition = {0, 3.01f, 0.866f};
  // Must come before the animator is fetched for the slide's manager below. The part hangs under
  // this object and follows whatever the animation does to it.
  ui::Animate(top, "animators/care_rooms/kids_room_slide");
  // It only carries the baby down the chute.
  GameObject* part = GameObject::Create("Slide_Part", top);
  part->transform()->localPosition = {-0.006f, -1.371f, 0.073f};
  // An inactive object still has a transform, so the manager can keep its reference from the
  // start.
  part->SetActive(false);

  auto* slide = root->GetComponent<ToySlideManager>();
  slide->animatorSlideDown = top->GetComponent<engine::Animator>();
  manager.slide = part->transform();
  manager.cameras.push_back(ToyCamera("Camera_Slide", {-1.5f, 3, -8}, {-5.13f, 0.8f, -6}));
  // A maximum of 0 asks for a panel without a speed bar, so no slider is passed on to the slide.
  Panel panel = ToyPanel("GUI_Slide", canvas, Names::BUTTON_SLIDE_SLIDE_DOWN, "Slide!", "🛝", 0, events);
  manager.guis.push_back(panel.gui);
  Rewards(*slide, coin, {-5.13f, 2.6f, -4.3f}, panel);
}

// Takes no root, since the carousel's manager goes on the toy itself, where MainKidsRoom looks for
// it by the toy's name.
void BuildCarousel(GameObject* canvas, GameObject* coin, KidsRoomManager& manager, EventManagerKidRoom& events) {
  GameObject* toy = GameObject::Create(Names::TOY_CAROUSEL);
  toy->transform()->localPosition = {3.5f, 0, -1.5f};
  auto* carousel = toy->AddComponent<ToyCarouselManager>();
  Shape("Base", toy, Mesh::Cylinder(), Color::Rgb(200, 200, 220), {0, 0.25f, 0}, {0.8f, 0.25f, 0.8f});
  // Disc, pole, roof and seats hang from this one object and spin as one; the base stays on the
  // toy and stands still.
  GameObject* turn = GameObject::Create("Carousel_Turn", toy);
  Shape("Disc", turn, Mesh::Cylinder(), Color::Rgb(160, 120, 230), {0, 0.6f, 0}, {3, 0.1f, 3});
  Shape("Pole", turn, Mesh::Cylinder(), Color::Rgb(250, 250, 250), {0, 1.6f, 0}, {0.15f, 1, 0.15f});
  Shape("Roof", turn, Mesh::Cylinder(), Color::Rgb(250, 120, 120), {0, 2.65f, 0}, {2.6f, 0.08f, 2.6f});
  const Color seats[] = {Color::Rgb(250, 210, 60), Color::Rgb(90, 200, 140), Color::Rgb(90, 160, 240)};
  // Round the disc from the baby's place, which is left free.
  for (int i = 0; i < 3; ++i) {
    // The free place is at 74 degrees and the seats at 164, 254 and 344. Angles run from +z toward
    // +x, so the first seat is at about x 0.28, z -0.96.
    const float angle = glm::radians(74.0f + 90.0f * (i + 1));
    Shape("Seat", turn, Mesh::Sphere(), seats[i], {std::sin(angle), 0.9f, std::cos(angle)}, {0.5f, 0.45f, 0.5f});
  }
  // Slightly wider than the 3 unit disc, so the baby is noticed on reaching its edge from any
  // side.
  Trigger(Names::COLLIDER_CAROUSEL, toy, {0, 0.5f, 0}, {3.2f, 1, 3.2f});
  Tappable(toy, {0, 1, 0}, {2.6f, 2, 2.6f});

  carousel->transformCarousel = turn->transform();
  manager.carousel = turn->transform();
  manager.cameras.push_back(ToyCamera("Camera_Carousel", {3.5f, 3.6f, -6.5f}, {3.5f, 0.8f, -1.5f}));
  Panel panel = ToyPanel("GUI_Carousel", canvas, Names::BUTTON_CAROUSEL_SPEED_UP, "Spin", "🎠", 141, events);
  carousel->slider = panel.slider;
  manager.guis.push_back(panel.gui);
  Rewards(*carousel, coin, {3.5f, 2.6f, -2.5f}, panel);
}

}  // namespace

// The build order fixes the camera and panel indices: swing, basket swing, slide, carousel.
// Reordering these calls moves every later toy's index. The root must already carry the swing and
// slide managers.
void BuildToys(GameObject* root, GameObject* canvas, KidsRoomManager& manager, EventManagerKidRoom& events) {
  GameObject* coin = RewardCoinTemplate();
  BuildSwing(root, canvas, coin, manager, events);
  BuildBasketSwing(root, canvas, coin, manager, events);
  BuildSlide(root, canvas, coin, manager, events);
  BuildCarousel(canvas, coin, manager, events);
}

}  // namespace game::kids_room
