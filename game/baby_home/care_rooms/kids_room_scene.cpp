// The kids room: a playroom with its four toys and the baby; its frame (root, counter,
// dialogs, dispatcher, sounds, way home) is complete, its play comes with its components.
#include "engine/core/transform.h"
#include "game/baby_home/care_rooms/blend_shape_manager_kids_room.h"
#include "game/baby_home/care_rooms/body_initialize.h"
#include "game/baby_home/care_rooms/care_room_audio.h"
#include "game/baby_home/care_rooms/care_room_forms.h"
#include "game/baby_home/care_rooms/care_room_scene_kit.h"
#include "game/baby_home/care_rooms/care_room_scenes.h"
#include "game/baby_home/care_rooms/event_manager_kid_room.h"
#include "game/baby_home/care_rooms/kids_room_manager.h"
#include "game/baby_home/care_rooms/kids_room_pending.h"
#include "game/baby_home/care_rooms/main_kids_room.h"
#include "game/baby_home/care_rooms/main_prefs_kids_room.h"
#include "game/baby_home/care_rooms/room_coin_counter.h"

namespace game {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Mesh;
using room_kit::Shape;
using Names = MainPrefsKidsRoom;

void BuildRoom() {
  room_kit::CameraAndLight({0, 8, -10}, {0, 0.5f, 1.5f}, Color::Rgb(250, 235, 220));
  Shape("Floor", nullptr, Mesh::Plane(), Color::Rgb(230, 200, 160), {0, 0, 0}, {1.2f, 1, 1.2f});
  Shape("Wall_Back", nullptr, Mesh::Cube(), Color::Rgb(250, 220, 235), {0, 2, 6}, {12, 4, 0.2f});
  Shape("Wall_Left", nullptr, Mesh::Cube(), Color::Rgb(220, 235, 250), {-6, 2, 0}, {0.2f, 4, 12});
  Shape("Wall_Right", nullptr, Mesh::Cube(), Color::Rgb(220, 235, 250), {6, 2, 0}, {0.2f, 4, 12});

  GameObject* swing = GameObject::Create(Names::TOY_SWING_01);
  swing->transform()->localPosition = {-3.5f, 0, 3};
  Shape("Frame", swing, Mesh::Cube(), Color::Rgb(200, 90, 90), {0, 2.2f, 0}, {1.8f, 0.15f, 0.15f});
  Shape("Seat", swing, Mesh::Cube(), Color::Rgb(250, 200, 60), {0, 0.6f, 0}, {0.8f, 0.1f, 0.5f});
  GameObject* basket = GameObject::Create(Names::TOY_BASKETSWING_01);
  basket->transform()->localPosition = {-1, 0, 4};
  Shape("Frame", basket, Mesh::Cube(), Color::Rgb(90, 160, 220), {0, 2.2f, 0}, {1.8f, 0.15f, 0.15f});
  Shape("Basket", basket, Mesh::Sphere(), Color::Rgb(240, 150, 60), {0, 0.7f, 0}, {0.9f, 0.5f, 0.9f});
  GameObject* slide = GameObject::Create(Names::TOY_SLIDE);
  slide->transform()->localPosition = {3.5f, 0, 3};
  Shape("Tower", slide, Mesh::Cube(), Color::Rgb(120, 200, 120), {0.8f, 0.9f, 0}, {0.8f, 1.8f, 0.8f});
  GameObject* chute =
      Shape("Chute", slide, Mesh::Cube(), Color::Rgb(250, 120, 160), {-0.4f, 0.8f, 0}, {2, 0.1f, 0.7f})->gameObject();
  chute->transform()->SetLocalEulerAngles({0, 0, 35});
  GameObject* carousel = GameObject::Create(Names::TOY_CAROUSEL);
  carousel->transform()->localPosition = {2, 0, -1.5f};
  carousel->AddComponent<ToyCarouselManager>();
  Shape("Disc", carousel, Mesh::Cylinder(), Color::Rgb(160, 120, 230), {0, 0.15f, 0}, {2.2f, 0.15f, 2.2f});
  Shape("Pole", carousel, Mesh::Cylinder(), Color::Rgb(250, 250, 250), {0, 0.8f, 0}, {0.12f, 0.65f, 0.12f});
}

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
}

}  // namespace

void BuildKidsRoomScene(engine::Scene&) {
  GameObject* root = GameObject::Create(Names::CLASS_OBJECT);
  root->AddComponent<MainKidsRoom>();
  auto* events = root->AddComponent<EventManagerKidRoom>();
  root->AddComponent<KidsRoomManager>();
  root->AddComponent<ToySwing01Manager>();
  root->AddComponent<ToySwing02BasketManager>();
  root->AddComponent<ToySlideManager>();
  auto* forms = root->AddComponent<FormsKidsRoom>();
  auto* face = root->AddComponent<BlendShapeManagerKidsRoom>();
  auto* body = root->AddComponent<BodyInitialize>();
  root->AddComponent<PlayroomStyleManager>();
  root->AddComponent<IndicatorSystemPlayroom>();
  BuildSounds(*root->AddComponent<AudioManagerKidsRoom>(), root);

  GameObject::Create(Names::VALUES_KID_ROOM)->AddComponent<ValuesKidRoom>();
  BuildRoom();
  GameObject* player = GameObject::Create(Names::PLAYER);
  player->transform()->localPosition = {0, 0, -2};
  player->AddComponent<PlayerNavController>();
  face->skinnedMeshRend = room_kit::Baby(player, *body);

  GameObject* canvas = ui::CreateCanvas("Canvas_Kids_Room", nullptr, 0);
  engine::Image* counter =
      ui::CreatePanel("Coins_Counter", canvas, Color::Rgb(255, 240, 190), {ui::TOP, {180, -70}, {240, 80}});
  ui::CreatePicture("Coin_Icon", counter->gameObject(), "🪙", {{0, 0.5f}, {45, 0}, {60, 60}});
  engine::Text* coinsText =
      ui::CreateLabel(Names::TEXT_COINS, counter->gameObject(), "0", 40, {ui::CENTER, {30, 0}, {150, 70}});
  coinsText->color = Color::Rgb(120, 80, 0);
  room_kit::Control(Names::BUTTON_GO_HOME, canvas, "Home", "🏠", Color::Rgb(240, 130, 120),
                    {{0, 1}, {110, -70}, {180, 90}}, *events);
  room_kit::Control(Names::BUTTON_PLAYROOM_STYLE, canvas, "Room style", "🎨", Color::Rgb(170, 150, 240),
                    {{1, 0}, {-130, 80}, {220, 90}}, *events);

  auto [goHome, allCoins] =
      room_kit::CoinRoomDialogSet(canvas, *forms, *events, Names::BUTTON_GO_HOME_OK, Names::BUTTON_FORM_X);
  GameObject* style = room_kit::Dialog("Form_Playroom_Style", canvas, "Room style");
  room_kit::Control(Names::BUTTON_PLAYROOM_STYLE_X, style, "Close", "❌", Color::Rgb(255, 170, 170),
                    {ui::CENTER, {0, -120}, {220, 90}}, *events);
  forms->forms = {goHome, allCoins, style};
}

}  // namespace game
