/*
 * Assembles the racing scene in code: BuildRacingScene runs the builders in order, and the later
 * ones use what the earlier ones return. Services come first, then the screens, the race manager
 * with its road, the player's car and the camera that follows it. The builders leave some
 * references unset, because the objects they point to do not exist yet, and the last lines of
 * BuildRacingScene fill them in. Names, tags, sizes and tuning numbers for the scene are set here
 * rather than in the components.
 */
#include "game/small_games/racing/racing_scene.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/transform.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/resources/settings.h"
#include "game/ads_services/game_switcher_operations.h"
#include "game/baby_home/care_rooms/care_room_scene_kit.h"
#include "game/small_games/racing/app_info_racing.h"
#include "game/small_games/racing/bender_camera.h"
#include "game/small_games/racing/camera_controller_racing.h"
#include "game/small_games/racing/car_controller.h"
#include "game/small_games/racing/character_manager_racing.h"
#include "game/small_games/racing/character_scroller_racing.h"
#include "game/small_games/racing/coin_manager_racing.h"
#include "game/small_games/racing/daily_reward_controller_racing.h"
#include "game/small_games/racing/game_manager_racing.h"
#include "game/small_games/racing/player_controller_racing.h"
#include "game/small_games/racing/racing_screens.h"
#include "game/small_games/racing/racing_tags.h"
#include "game/small_games/racing/racing_templates.h"
#include "game/small_games/racing/score_manager_racing.h"
#include "game/small_games/racing/share_ui_controller_racing.h"
#include "game/small_games/racing/sound_manager_racing.h"

namespace game {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;
namespace templates = racing_templates;

// The links are the deployer's: prefixes and ids from the settings.
void BuildAppInfo(Kestrum::AppInfoRacing& info) {
  // The field's current value goes into the lookup along with the key, and the result is written
  // back over it.
  auto setting = [](const char* key, std::string& field) { field = engine::Settings::GetString(key, field); };
  setting("racing.appName", info.APP_NAME);
  setting("racing.appStoreId", info.APPSTORE_ID);
  setting("store.appId", info.BUNDLE_ID);
  setting("racing.appStoreLink", info.APPSTORE_LINK);
  setting("racing.playStoreLink", info.PLAYSTORE_LINK);
  setting("racing.appStoreShareLink", info.APPSTORE_SHARE_LINK);
  setting("racing.playStoreShareLink", info.PLAYSTORE_SHARE_LINK);
  setting("racing.appStoreHomepage", info.APPSTORE_HOMEPAGE);
  setting("racing.playStoreHomepage", info.PLAYSTORE_HOMEPAGE);
  setting("racing.facebookId", info.FACEBOOK_ID);
  setting("racing.twitterName", info.TWITTER_NAME);
  setting("racing.facebookLink", info.FACEBOOK_LINK);
  setting("racing.twitterLink", info.TWITTER_LINK);
  setting("racing.supportEmail", info.SUPPORT_EMAIL);
}

void BuildServices() {
  GameObject::Create("Score_Manager_Racing")->AddComponent<Kestrum::ScoreManagerRacing>();
  GameObject::Create("Coin_Manager_Racing")->AddComponent<Kestrum::CoinManagerRacing>();

  GameObject* soundObject = GameObject::Create("Sound_Manager_Racing");
  auto* sounds = soundObject->AddComponent<Kestrum::SoundManagerRacing>();
  // Music and effects have a source each on the same object, so the half volume set on the music
  // leaves the effects as they are.
  sounds->bgmSource = soundObject->AddComponent<engine::AudioSource>();
  sounds->bgmSource->volume = 0.5f;
  sounds->sfxSource = soundObject->AddComponent<engine::AudioSource>();
  auto clip = [](const char* name) { return Kestrum::SoundRacing{engine::AudioClip::Load(name)}; };
  sounds->background = clip("racing_music");
  sounds->button = clip("ui_click");
  sounds->coin = clip("racing_gold");
  // This clip name is used again for hitCar, and coin shares its name with hitGold, so changing
  // the sound file behind either name changes both uses.
  sounds->gameOver = clip("racing_crash");
  sounds->tick = clip("racing_tick");
  sounds->rewarded = clip("full_screen_reward");
  sounds->unlock = clip("explosion_stars");
  sounds->hitCar = clip("racing_crash");
  sounds->hitGold = clip("racing_gold");

  GameObject* cars = GameObject::Create("Character_Manager_Racing");
  auto* characters = cars->AddComponent<Kestrum::CharacterManagerRacing>();
  // The list keeps the order in which CarLooks returns the cars, so reordering them there changes
  // which index stands for which car.
  for (GameObject* look : templates::CarLooks(cars)) characters->characters.emplace_back(look);

  GameObject::Create("Daily_Reward_Controller_Racing")->AddComponent<Kestrum::DailyRewardControllerRacing>();
  GameObject::Create("Screenshot_Sharer")->AddComponent<Kestrum::ScreenshotSharer>();
  BuildAppInfo(*GameObject::Create("App_Info_Racing")->AddComponent<Kestrum::AppInfoRacing>());
}

// The car is returned without its cameraController: the camera needs the player's transform to be
// built, so that link can only be made afterwards.
PlayerControllerRacing* BuildPlayer() {
  GameObject* car = GameObject::Create("Player_Car");
  car->tag = RacingTags::PLAYER;
  car->transform()->localPosition = {0, 1, 0};
  car->AddComponent<engine::MeshFilter>()->sharedMesh = templates::CarBodyMesh();
  // A new material of the car's own, so that changes to it do not reach the templates.
  car->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(std::make_shared<engine::Material>());
  auto* body = car->AddComponent<engine::Rigidbody>();
  body->mass = 10;
  // Taken from CarController instead of being repeated, so a change to the driving constraints
  // there also applies to the player.
  body->constraints = CarController::DRIVING_CONSTRAINTS;
  auto* box = car->AddComponent<engine::BoxCollider>();
  // The box is 1.6 high around -0.2, so it reaches from -1 to 0.6 in the car's space. With the car
  // placed at height 1 its underside is exactly at 0; changing one of these numbers alone would
  // sink the car or lift it.
  box->center = {0, -0.2f, 0};
  box->size = {2.2f, 1.6f, 4.2f};
  templates::CarDetails(car);
  auto* player = car->AddComponent<PlayerControllerRacing>();

  GameObject* boost = GameObject::Create("Boost_Effect", car);
  // Four lines, 4 apart and centred on the car. They are children of one object, so switching
  // `particle` on or off shows or hides them together.
  for (float x : {-6.0f, -2.0f, 2.0f, 6.0f})
    room_kit::Shape("Speed_Line", boost, engine::Mesh::Cube(), Color::Rgb(255, 255, 255), {x, 2.5f, -8},
                    {0.15f, 0.15f, 6});
  player->particle = boost;
  return player;
}

CameraControllerRacing* BuildCamera(PlayerControllerRacing* player) {
  GameObject* object = GameObject::Create("Racing_Camera");
  object->tag = "MainCamera";
  // From height 8 with a downward pitch of 18 degrees, the middle of the view meets the ground
  // about 24.6 units ahead, near z 12.6, which leaves the car at z 0 in the lower part of the
  // picture.
  object->transform()->SetPosition({0, 8, -12});
  object->transform()->SetEulerAngles({18, 0, 0});
  auto* camera = object->AddComponent<engine::Camera>();
  // The inverted bit keeps every layer but one: for a layer number of 8, only the bit worth 256
  // would be cleared. Objects on the car selection layer are therefore not drawn by the race
  // camera.
  camera->cullingMask = ~(1 << Kestrum::CharacterScrollerRacing::CHARACTER_SELECTION_LAYER);
  camera->clearFlags = engine::CameraClearFlags::SolidColor;
  camera->backgroundColor = Color::Rgb(150, 205, 250);
  camera->farClipPlane = 400;
  auto* follow = object->AddComponent<CameraControllerRacing>();
  follow->playerTransform = player->transform();
  object->AddComponent<BenderCamera>();

  GameObject* sun = GameObject::Create("Racing_Light");
  sun->transform()->SetRotation(engine::Quat::Euler(50, -30, 0));
  sun->AddComponent<engine::Light>()->type = engine::LightType::Directional;
  return follow;
}

void BuildRoad(GameManagerRacing& race) {
  GameObject* library = GameObject::Create("Racing_Templates");
  // Switched off before anything is put into it, so the templates built beneath it stay out of the
  // running scene and serve only as sources for copies.
  library->SetActive(false);
  race.pathTemplate = templates::Tile(library);
  race.leftLampTemplate = templates::Lamp(library, -1);
  race.rightLampTemplate = templates::Lamp(library, 1);
  race.goldTemplate = templates::Gold(library);
  for (GameObject* t : templates::TreesAndRocks(library)) race.treeAndRockArray.emplace_back(t);
  for (GameObject* t : templates::TrafficCars(library)) race.carArray.emplace_back(t);

  // Unlike the templates, this tile is made outside the inactive library, so it is part of the
  // visible road from the beginning. BuildTile fills an object that already exists.
  GameObject* first = GameObject::Create("First_Path");
  templates::BuildTile(*first);
  race.firstPath = first;
  race.unactiveCarManager = GameObject::Create("Unactive_Car_Manager");
  race.activeCarManager = GameObject::Create("Active_Car_Manager");
  race.treeAndRockManager = GameObject::Create("Tree_And_Rock_Manager");

  // These values replace the defaults of GameManagerRacing, so tuning this scene means editing
  // them here.
  race.initialPathNumber = 8;
  race.minCarSpeed = 15;
  race.maxCarSpeed = 30;
  race.treeAndRockFrequency = 0.5f;
  race.carFrequency = 0.7f;
  race.reverseCarFrequency = 0.15f;
  race.goldFrequency = 0.6f;
}

}  // namespace

void BuildRacingScene(engine::Scene&) {
  BuildServices();
  // The screens first: their first frame sets up the start screen before the race
  // manager's start-up, which may start a race at once.
  UIManagerRacing* screens = BuildRacingScreens();
  GameObject* manager = GameObject::Create("Game_Manager_Racing");
  auto* race = manager->AddComponent<GameManagerRacing>();
  race->gameSwitcherOperations = manager->AddComponent<GameSwitcherOperations>();
  BuildRoad(*race);
  PlayerControllerRacing* player = BuildPlayer();
  race->playerController = player;
  // This closes the loop between the two: the camera already follows the player, and now the
  // player can reach the camera.
  player->cameraController = BuildCamera(player);
  screens->playerController = player;
  // The race manager gets the very button objects that BuildHeader made, so both it and the
  // screens act on the same two buttons.
  race->pauseBtn = screens->pauseBtn;
  race->homeBtn = screens->homeBtn;
}

}  // namespace game
