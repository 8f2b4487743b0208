#include "game/match3_meta/m3_scene.h"

#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "game/match3_core/level_manager_m3.h"
#include "game/match3_core/m3_game_scene.h"
#include "game/match3_meta/ads_manager_m3.h"
#include "game/match3_meta/gui_events_m3.h"
#include "game/match3_meta/level_header_m3.h"
#include "game/match3_core/loading_manager.h"
#include "game/match3_meta/levels_map_scene.h"
#include "game/match3_meta/lifes_add_counter_m3.h"
#include "game/match3_meta/m3_reward_popups.h"
#include "game/match3_meta/localization_manager_m3.h"
#include "game/match3_meta/main_m3.h"
#include "game/match3_meta/map_counters_m3.h"
#include "game/match3_meta/music_base_m3.h"
#include "game/match3_meta/orientation_activator_m3.h"
#include "game/match3_meta/orientation_game_camera_handle.h"
#include "game/match3_meta/orientation_listener_m3.h"
#include "game/match3_meta/server_time_m3.h"
#include "game/match3_meta/sound_base_m3.h"
#include "game/match3_meta/popup_words_m3.h"
#include "game/match3_meta/static_map_scene.h"
#include "game/match3_meta/taptoskip_m3.h"
#include "game/match3_meta/tutorial_manager_m3.h"
#include "game/shared/ui_factory.h"

namespace {

namespace ui = game::ui;

constexpr float MAP_BAR_HEIGHT = 175;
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
void AddCornerButton(engine::GameObject* canvas, const char* name, const char* picture, void (GUIEventsM3::*act)(),
                     int slot = 0) {
  const float x = -70.0f - 130.0f * static_cast<float>(slot);
  engine::Button* button =
      ui::CreateControl(name, canvas, "", engine::Color::Rgb(150, 200, 255), {ui::TOP_RIGHT, {x, -70}, {110, 110}}, picture);
  auto* events = button->gameObject()->AddComponent<GUIEventsM3>();
  button->onClick.Add(*events, [events, act](engine::GameObject*) { (events->*act)(); });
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
  engine::Text* lives = ui::CreateCounter("Lifes", canvas, "💖", "", {ui::TOP_LEFT, {130, -70}, {230, 100}});
  engine::Text* timer = ui::CreateLabel("LifeTimer", canvas, "", 24, {ui::TOP_LEFT, {130, -140}, {230, 36}});
  timer->gameObject()->AddComponent<LIFESAddCounterM3>();
  engine::Text* gems = ui::CreateCounter("Gems", canvas, "🪙", "", {ui::TOP_LEFT, {380, -70}, {230, 100}});
  auto* counters = canvas->AddComponent<MapCountersM3>();
  counters->lifes = lives;
  counters->gems = gems;
  AddCornerButton(canvas, "SettingsButton", "🔧", &GUIEventsM3::Settings);
}

// The level view's layouts follow the screen's shape, and the game camera fits the board
// between the panels of the layout shown.
void AddOrientation(LevelManagerM3& board) {
  engine::GameObject::Create("OrientationListener")->AddComponent<OrientationListenerM3>();
  engine::GameObject* level = board.Level.get();
  engine::GameObject* canvas = level ? level->FindChild("Canvas") : nullptr;
  auto* activator = canvas ? canvas->GetComponent<OrientationActivatorM3>() : nullptr;
  if (!activator) return;
  BuildLevelLayouts(level, *activator);
  if (OrientationGameCameraHandle* fit = board.orientationGameCameraHandle.get()) {
    fit->mainCamera = board.GetComponent<engine::Camera>();
    fit->orientationActivator = activator;
  }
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
    AddMapSideButtons(map->FindChild("Canvas"));
    link->textBabyCoins =
        ui::CreateCounter("BabyCoins", map->FindChild("Canvas"), "👶", "", {ui::BOTTOM, {0, 80}, {260, 100}});
    if (auto* card = link->textBabyCoins->gameObject()->parent()->GetComponent<engine::Image>()) card->raycastTarget = true;
  }
  AddOrientation(*board);
  if (auto* tutorial = engine::FindObjectOfType<TutorialManagerM3>()) BuildTutorial(*tutorial);
  if (engine::GameObject* level = board->Level.get()) {
    engine::GameObject* hud = ui::CreateCanvas("LevelButtons", level, 5);
    AddCornerButton(hud, "PauseButton", "⏸️", &GUIEventsM3::Pause);
    // The settings' "Leave" goes back to the map from a level too: without it a child
    // could leave a level only by finishing it.
    AddCornerButton(hud, "SettingsButton", "🔧", &GUIEventsM3::Settings, 1);
  }
}

}  // namespace

void BuildM3CandorelScene(engine::Scene&) { engine::GameObject::Create("M3CandorelLoader")->AddComponent<M3CandorelLoader>(); }

void BuildM3Scene(engine::Scene& scene) { BuildGame(scene, false); }
void BuildM3StaticScene(engine::Scene& scene) { BuildGame(scene, true); }
