#include "game/match3_meta/m3_scene.h"

#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "game/match3_core/level_manager_m3.h"
#include "game/match3_core/m3_game_scene.h"
#include "game/match3_meta/ads_manager_m3.h"
#include "game/match3_meta/canvas_helper_m3.h"
#include "game/match3_meta/friend_avatar_m3.h"
#include "game/match3_meta/gui_events_m3.h"
#include "game/match3_meta/level_header_m3.h"
#include "game/match3_core/loading_manager.h"
#include "game/match3_meta/levels_map_scene.h"
#include "game/match3_meta/lifes_add_counter_m3.h"
#include "game/match3_meta/m3_reward_popups.h"
#include "game/match3_meta/localization_manager_m3.h"
#include "game/match3_meta/m3_tablet_detection.h"
#include "game/match3_meta/main_m3.h"
#include "game/match3_meta/map_counters_m3.h"
#include "game/match3_meta/music_base_m3.h"
#include "game/match3_meta/orientation_activator_m3.h"
#include "game/match3_meta/orientation_game_camera_handle.h"
#include "game/match3_meta/orientation_handle.h"
#include "game/match3_meta/orientation_listener_m3.h"
#include "game/match3_meta/server_time_m3.h"
#include "game/match3_meta/social_hooks_m3.h"
#include "game/match3_meta/sound_base_m3.h"
#include "game/match3_meta/popup_words_m3.h"
#include "game/match3_meta/static_map_scene.h"
#include "game/match3_meta/taptoskip_m3.h"
#include "game/match3_meta/tutorial_manager_m3.h"
#include "game/shared/ui_factory.h"

namespace {

namespace ui = game::ui;

constexpr float MAP_BAR_HEIGHT = 175;
// Turned, the short screen keeps only the counters' row, with the life timer beside them.
constexpr float MAP_BAR_TURNED = 130;
const ui::Place LIFE_TIMER_UPRIGHT{ui::TOP_LEFT, {130, -140}, {230, 36}};
const ui::Place LIFE_TIMER_TURNED{ui::TOP_LEFT, {620, -70}, {230, 36}};
const engine::Color MAP_BAR_COLOR = engine::Color::Rgb(250, 205, 130);

std::shared_ptr<const engine::AudioClip> Clip(const std::string& name) { return engine::AudioClip::Load(name); }

void AddMusic() {
  engine::GameObject* object = engine::GameObject::Create(MusicBaseM3::OBJECT_NAME);
  auto* source = object->AddComponent<engine::AudioSource>();
  source->output = {Match3Mixer(), "MusicVolume"};
  source->volume = 0.6f;
  auto* music = object->AddComponent<MusicBaseM3>();
  music->music = {Clip("m3_music_map"), Clip("m3_music_level_1"), Clip("m3_music_level_2")};
}

// The screens' clips on the board's effect player, routed to the mixer's "SoundVolume".
void AddScreenSounds() {
  SoundBaseM3* sound = SoundBaseM3::Instance.get();
  if (!sound) return;
  if (sound->_audioSource) sound->_audioSource->output = {Match3Mixer(), "SoundVolume"};
  sound->audioMixer = Match3Mixer();
  sound->click = Clip("m3_click");
  sound->swish = {Clip("m3_swish_0"), Clip("m3_swish_1")};
  sound->cash = Clip("m3_cash");
  sound->star = {Clip("m3_star_0"), Clip("m3_star_1"), Clip("m3_star_2")};
  sound->gameOver = {Clip("m3_game_over_0"), Clip("m3_game_over_1")};
  sound->alert = Clip("m3_alert");
  sound->timeOut = Clip("m3_time_out");
  sound->complete = {Clip("m3_complete_0"), Clip("m3_complete_1")};
}

// The round buttons over the map or the level: settings, or pause.
// `slot` 0 is the corner, 1 the place left of it.
constexpr float CORNER_BUTTON = 110;
constexpr float CORNER_PITCH = 130;

engine::GameObject* AddCornerButton(engine::GameObject* canvas, const char* name, const char* picture,
                                    void (GUIEventsM3::*act)(), int slot = 0) {
  const float x = -70.0f - CORNER_PITCH * static_cast<float>(slot);
  engine::Button* button = ui::CreateControl(name, canvas, "", engine::Color::Rgb(150, 200, 255),
                                             {ui::TOP_RIGHT, {x, -70}, {CORNER_BUTTON, CORNER_BUTTON}}, picture);
  auto* events = button->gameObject()->AddComponent<GUIEventsM3>();
  button->onClick.Add(*events, [events, act](engine::GameObject*) { (events->*act)(); });
  return button->gameObject();
}

// The map's markers pass under its top bar and bottom counter: both hide them and take
// the taps that would otherwise reach a level beneath.
void AddMapBar(engine::GameObject* map) {
  engine::GameObject* canvas = map->FindChild("Canvas");
  if (!canvas) return;
  engine::RectTransform* band = ui::RectOf(
      ui::CreatePanel("TopBar", canvas, MAP_BAR_COLOR, {ui::TOP, {0, -MAP_BAR_HEIGHT / 2}, {720, MAP_BAR_HEIGHT}})
          ->gameObject());
  band->anchorMin = {0, 1};
  band->anchorMax = {1, 1};
  band->sizeDelta = {0, MAP_BAR_HEIGHT};
  band->SetAnchoredPosition({0, -MAP_BAR_HEIGHT / 2});
  engine::GameObject* bar = AddSafeArea(canvas);
  engine::Text* lives = ui::CreateCounter("Lifes", bar, "💖", "", {ui::TOP_LEFT, {130, -70}, {230, 100}});
  engine::Text* timer = ui::CreateLabel("LifeTimer", bar, "", 24, LIFE_TIMER_UPRIGHT);
  timer->gameObject()->AddComponent<LIFESAddCounterM3>();
  engine::Text* gems = ui::CreateCounter("Gems", bar, "🪙", "", {ui::TOP_LEFT, {380, -70}, {230, 100}});
  auto* counters = canvas->AddComponent<MapCountersM3>();
  counters->lifes = lives;
  counters->gems = gems;
  AddCornerButton(bar, "SettingsButton", "🔧", &GUIEventsM3::Settings);
}

void FollowOrientationOnMapBar(engine::GameObject* map, OrientationHandle& handle) {
  engine::GameObject* canvas = map->FindChild("Canvas");
  engine::GameObject* band = canvas ? canvas->FindChild("TopBar") : nullptr;
  if (!band) return;
  // The band keeps its stretch across the width.
  handle.list.push_back({{band},
                         {{OrientationM3::Portrait, {0, -MAP_BAR_HEIGHT / 2, 0, MAP_BAR_HEIGHT}, std::nullopt},
                          {OrientationM3::Landscape, {0, -MAP_BAR_TURNED / 2, 0, MAP_BAR_TURNED}, std::nullopt}}});
  if (engine::GameObject* timer = canvas->FindChild(std::string(CanvasHelperM3::SAFE_AREA) + "/LifeTimer"))
    handle.Follow(timer, LIFE_TIMER_UPRIGHT, LIFE_TIMER_TURNED);
}

// The social layer's pieces: friends' avatars beside their levels, the player's picture,
// the leaderboard and the login button. Nothing signs in, so all of them stay hidden.
void AddSocialHooks(engine::GameObject* map) {
  AvatarManagerM3::RegisterTemplate();
  engine::GameObject::Create("Avatars", map)->AddComponent<AvatarManagerM3>();
  engine::GameObject* canvas = map->FindChild("Canvas");
  if (!canvas) return;
  engine::GameObject* avatar = ui::CreateElement("PlayerAvatar", canvas, {ui::TOP_LEFT, {60, -220}, {80, 80}});
  avatar->AddComponent<PlayerAvatarM3>()->image = ui::CreatePicture("Picture", avatar, "🙂", {ui::CENTER, {0, 0}, {80, 80}});
  ui::CreatePanel("Leadboard", canvas, ui::PANEL_COLOR, {ui::RIGHT, {-150, 0}, {260, 500}})
      ->gameObject()
      ->AddComponent<LeadboardManager>();
  ui::CreateControl("FaceBook", canvas, "", ui::PANEL_COLOR, {ui::BOTTOM_RIGHT, {-80, 220}, {110, 110}}, "👥")
      ->gameObject()
      ->AddComponent<FBButtonM3>();
}

// The level view's layouts follow the screen's shape, and the game camera fits the board
// between the panels of the layout shown.
// Our canvases grow on their longer side, so a tablet keeps the phone's reference
// resolution; the map camera and the board's fit place the one camera themselves. The
// verdict is kept for whoever asks.
OrientationHandle* AddOrientation(LevelManagerM3& board) {
  engine::GameObject::Create("OrientationListener")->AddComponent<OrientationListenerM3>();
  engine::GameObject::Create("TabletDetection")->AddComponent<M3TabletDetection>();
  auto* handle = engine::GameObject::Create("OrientationHandle")->AddComponent<OrientationHandle>();
  engine::GameObject* level = board.Level.get();
  engine::GameObject* canvas = level ? level->FindChild("Canvas") : nullptr;
  auto* activator = canvas ? canvas->GetComponent<OrientationActivatorM3>() : nullptr;
  if (!activator) return handle;
  BuildLevelLayouts(board, *activator, *handle);
  if (OrientationGameCameraHandle* fit = board.orientationGameCameraHandle.get()) {
    fit->mainCamera = board.GetComponent<engine::Camera>();
    fit->orientationActivator = activator;
  }
  return handle;
}

// The level's corner buttons; in landscape the settings button goes under the pause
// button, clear of the board, which then reaches the screen's top.
void AddLevelButtons(engine::GameObject* level, OrientationHandle& handle) {
  engine::GameObject* hud = AddSafeArea(ui::CreateCanvas("LevelButtons", level, 5));
  AddCornerButton(hud, "PauseButton", "⏸️", &GUIEventsM3::Pause);
  // The settings' "Leave" goes back to the map from a level too: without it a child
  // could leave a level only by finishing it.
  engine::GameObject* settings = AddCornerButton(hud, "SettingsButton", "🔧", &GUIEventsM3::Settings, 1);
  const engine::Vector2 size{CORNER_BUTTON, CORNER_BUTTON};
  handle.Follow(settings, {ui::TOP_RIGHT, {-70 - CORNER_PITCH, -70}, size},
                {ui::TOP_RIGHT, {-70, -70 - CORNER_PITCH}, size});
}

void BuildGame(engine::Scene& scene, bool staticMap) {
  // The texts before any label, the server date before the economy.
  engine::GameObject::Create("LocalizationManager")->AddComponent<LocalizationManagerM3>();
  engine::GameObject::Create("ServerTime")->AddComponent<ServerTimeM3>();
  AddKitHooks();
  BuildM3GameScene(scene);
  RegisterTapToSkip();
  if (engine::GameObject* scores = engine::GameObject::Find("CanvasScore")) scores->AddComponent<PopupWordsM3>();
  AddMusic();
  AddScreenSounds();
  auto* link = engine::GameObject::Create("MainM3")->AddComponent<MainM3>();
  LevelManagerM3* board = LevelManagerM3::THIS.get();
  if (!board) return;
  if (engine::GameObject* map = board->LevelsMap.get()) {
    if (staticMap) {
      BuildStaticMap(map, LoadingManager::GetLastLevelNum());
    } else {
      BuildLevelsMap(map, board->gameObject(), LoadingManager::GetLastLevelNum());
    }
    AddMapBar(map);
    AddSocialHooks(map);
    AddMapSideButtons(map->FindChild("Canvas"));
    link->textBabyCoins =
        ui::CreateCounter("BabyCoins", map->FindChild("Canvas"), "👶", "", {ui::BOTTOM, {0, 80}, {260, 100}});
    if (auto* card = link->textBabyCoins->gameObject()->parent()->GetComponent<engine::Image>()) card->raycastTarget = true;
  }
  OrientationHandle* handle = AddOrientation(*board);
  if (engine::GameObject* map = board->LevelsMap.get()) {
    FollowOrientationOnMapBar(map, *handle);
    if (staticMap) FollowOrientationOnStaticMap(map, *handle);
  }
  if (auto* tutorial = engine::FindObjectOfType<TutorialManagerM3>()) {
    BuildTutorial(*tutorial);
    // Between the board and the boosts in portrait; under the header, beside the board,
    // in landscape; clear of the notch like both.
    if (engine::Transform* panel = tutorial->text ? tutorial->text->transform()->parent() : nullptr) {
      panel->gameObject()->SetParent(AddSafeArea(panel->parent()->gameObject()), false);
      handle->Follow(panel->gameObject(), {ui::BOTTOM, {0, 230}, {660, 100}}, {ui::LEFT, {360, -260}, {680, 140}});
    }
  }
  if (engine::GameObject* level = board->Level.get()) AddLevelButtons(level, *handle);
}

}  // namespace

void BuildM3CandorelScene(engine::Scene&) { engine::GameObject::Create("M3CandorelLoader")->AddComponent<M3CandorelLoader>(); }

void BuildM3Scene(engine::Scene& scene) { BuildGame(scene, false); }
void BuildM3StaticScene(engine::Scene& scene) { BuildGame(scene, true); }
