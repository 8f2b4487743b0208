/*
 * Builds the match-3 scene in code: templates, service objects, menus, the level hierarchy, the
 * camera with the level controller on it, and the sound effects. Templates are registered before
 * the controller is given their names, and the objects it refers to are created before they are
 * assigned to it. The sound clips are computed as samples while the scene is being built, so no
 * audio files are loaded for them.
 */
#include "game/match3_core/m3_game_scene.h"

#include <cmath>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "game/match3_core/board_templates.h"
#include "game/match3_core/destroying_pipeline_m3.h"
#include "game/match3_core/item_m3.h"
#include "game/match3_core/level_manager_m3.h"
#include "game/match3_core/object_pooler.h"
#include "game/match3_core/target.h"
#include "game/match3_core/turn_scene_objects.h"
#include "game/match3_core/win_templates.h"
#include "game/match3_meta/animation_event_manager_m3.h"
#include "game/match3_meta/gui_utils_m3.h"
#include "game/match3_meta/init_script_m3.h"
#include "game/match3_meta/menu_reference_m3.h"
#include "game/match3_meta/orientation_activator_m3.h"
#include "game/match3_meta/orientation_game_camera_handle.h"
#include "game/match3_meta/sound_base_m3.h"
#include "game/match3_meta/tutorial_manager_m3.h"

namespace {

// A short falling tone: the game's sounds are made, not recorded.
std::shared_ptr<const engine::AudioClip> Tone(const char* name, float hz, float seconds) {
  constexpr int RATE = 22050;
  // The cast drops a fraction of a sample: 0.25 seconds at 22050 gives 5512 samples, not 5512.5.
  std::vector<float> samples(static_cast<std::size_t>(RATE * seconds));
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const float t = static_cast<float>(i) / RATE;
    // Fade runs from 1 down to almost 0 and is squared below, so the tone dies away smoothly;
    // halfway through, the amplitude is 0.3 * 0.25 = 0.075.
    const float fade = 1 - t / seconds;
    // The falling factor sits inside the phase, so the pitch heard drops twice as fast as the
    // factor does: it reaches 1 - 0.6 = 0.4 of hz at the end, which takes an 880 Hz tone down to
    // about 352 Hz.
    samples[i] = 0.3f * fade * fade * std::sin(2 * 3.14159265f * hz * (1 - 0.3f * t / seconds) * t);
  }
  return engine::AudioClip::Create(name, std::move(samples), 1, RATE);
}

// A banner of the level view, shown by the board and hidden by its own animation's end.
engine::GameObject* AddBanner(engine::GameObject* canvas, const char* name) {
  engine::GameObject* banner = engine::GameObject::Create(name, canvas);
  // Starts inactive, so the banner stays out of sight until it is switched on.
  banner->SetActive(false);
  banner->AddComponent<AnimationEventManagerM3>();
  return banner;
}

}  // namespace

// The queue reaches items and targets through two callbacks set here.
DestroyingPipelineM3* AddDestroyingPipeline() {
  auto* queue = engine::GameObject::Create("DestroyingPipeline")->AddComponent<DestroyingPipelineM3>();
  queue->destroyItem = [](engine::Object& object) {
    // The queue hands over plain engine objects, so the cast picks out the items; an object of
    // another type is left alone.
    if (auto* item = dynamic_cast<ItemM3*>(&object)) item->DestroyItem(true, true, nullptr, false);
  };
  queue->checkSquares = Target::CheckSquaresOfItems;
  return queue;
}

void BuildM3GameScene(engine::Scene&) {
  RegisterBoardTemplates();
  RegisterWinTemplates();

  engine::GameObject::Create("InitScript")->AddComponent<InitScriptM3>();
  engine::GameObject::Create("GUIUtils")->AddComponent<GUIUtilsM3>();
  CreateMenus();
  engine::GameObject::Create("TutorialManager")->AddComponent<TutorialManagerM3>();
  engine::GameObject::Create("Pooled Objects")->AddComponent<ObjectPooler>();

  AddDestroyingPipeline();

  // The boards' parent and the canvas hang under Level, while LevelsMap is a root of its own, so
  // the level view and the map can be shown or hidden separately.
  engine::GameObject* level = engine::GameObject::Create("Level");
  engine::GameObject* fields = engine::GameObject::Create("FieldsParent", level);
  engine::GameObject* canvas = engine::GameObject::Create("Canvas", level);
  canvas->AddComponent<OrientationActivatorM3>();
  engine::GameObject* moves = engine::GameObject::Create("MovesCounter", canvas);
  moves->transform()->localPosition = {0, 4, 0};
  engine::GameObject* map = engine::GameObject::Create("LevelsMap");

  engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
  cameraObject->tag = "MainCamera";
  cameraObject->transform()->localPosition = {0, 0, -10};
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  camera->orthographic = true;
  camera->orthographicSize = 5.3f;
  camera->clearFlags = engine::CameraClearFlags::SolidColor;
  camera->backgroundColor = engine::Color::Rgb(120, 86, 170);
  auto* fit = cameraObject->AddComponent<OrientationGameCameraHandle>();
  // The controller lives on the camera object, outside Level, so switching Level off does not
  // switch the controller off with it. Its references are filled in after AddComponent returns, so
  // its constructor cannot use them.
  auto* manager = cameraObject->AddComponent<LevelManagerM3>();
  manager->FieldBoardPrefab = std::string(FIELD_BOARD_TEMPLATE);
  manager->FieldsParent = fields;
  manager->orientationGameCameraHandle = fit;
  manager->Level = level;
  manager->LevelsMap = map;
  manager->movesTransform = moves;
  manager->winTrail = std::string(WIN_TRAIL_TEMPLATE);
  manager->CompleteWord = AddBanner(canvas, "CompleteWord");
  manager->FailedWord = AddBanner(canvas, "FailedWord");
  // Runs once the controller has its references, and takes both the controller and the Level
  // object.
  AddTurnSceneObjects(*manager, level);

  engine::GameObject* sound = engine::GameObject::Create("SoundBase");
  sound->AddComponent<engine::AudioSource>();
  auto* effects = sound->AddComponent<SoundBaseM3>();
  // destroy, drop and complete take lists of clips, while the other effects take a single clip
  // each.
  effects->destroy = {Tone("destroy_0", 880, 0.12f), Tone("destroy_1", 990, 0.12f)};
  effects->drop = {Tone("drop_0", 330, 0.06f)};
  effects->wrongMatch = Tone("wrongMatch", 220, 0.25f);
  effects->appearStipedColorBomb = Tone("appearStipedColorBomb", 1320, 0.3f);
  effects->click = Tone("click", 1500, 0.04f);
  effects->noMatch = Tone("noMatch", 260, 0.4f);
  effects->boostBomb = Tone("boostBomb", 180, 0.35f);
  effects->boostColorReplace = Tone("boostColorReplace", 660, 0.3f);
  effects->destroyPackage = Tone("destroyPackage", 140, 0.3f);
  effects->strippedExplosion = Tone("strippedExplosion", 520, 0.25f);
  effects->explosion = Tone("explosion", 120, 0.35f);
  effects->explosion2 = Tone("explosion2", 160, 0.3f);
  effects->colorBombExpl = Tone("colorBombExpl", 740, 0.4f);
  effects->block_destroy = Tone("block_destroy", 300, 0.15f);
  effects->timeOut = Tone("timeOut", 440, 0.5f);
  effects->complete = {Tone("complete_0", 784, 0.4f), Tone("complete_1", 1046, 0.5f)};
}
