/*
 * Assembles the runner's objects in code and wires the references between them. The camera comes
 * first, with the spawner and the side walls as its children, then the pools, the managers and the
 * chain, and last the interface. The spawner gets no pointer to pools or managers: it finds them
 * through their Instance slots when it starts and when it places lines, so they have to be
 * registered by then.
 */
#include "game/small_games/runner/runner_scene.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/transform.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "game/baby_home/audio_player.h"
#include "game/baby_home/care_rooms/care_room_scene_kit.h"
#include "game/shared/ui_factory.h"
#include "game/small_games/runner/ball_managers.h"
#include "game/small_games/runner/ball_snake.h"
#include "game/small_games/runner/block_color_manager.h"
#include "game/small_games/runner/cameras.h"
#include "game/small_games/runner/event_manager_snake.h"
#include "game/small_games/runner/factories.h"
#include "game/small_games/runner/game_controller.h"
#include "game/small_games/runner/main_snake.h"
#include "game/small_games/runner/runner_screens.h"
#include "game/small_games/runner/runner_templates.h"
#include "game/small_games/runner/score_manager.h"
#include "game/small_games/runner/spawn_manager.h"
#include "game/small_games/runner/spawner.h"

namespace game {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;
using namespace runner;
namespace templates = runner_templates;

// The chain starts here; the camera looks at it from 5 units above.
constexpr float LAUNCH_Y = 0;
constexpr float CAMERA_DEPTH = -10;
const Color SKY = Color::Rgb(40, 44, 90);

void BuildCamera() {
  GameObject* object = GameObject::Create("Main Camera");
  object->tag = "MainCamera";
  object->transform()->SetPosition({0, LAUNCH_Y + 5, CAMERA_DEPTH});
  auto* camera = object->AddComponent<engine::Camera>();
  camera->orthographic = true;
  camera->clearFlags = engine::CameraClearFlags::SolidColor;
  camera->backgroundColor = SKY;
  camera->farClipPlane = 50;
  object->AddComponent<CameraFollowController>();
  auto* width = object->AddComponent<CameraAdaptSizeToKeepSameWidth>();
  width->cameraComponent = camera;
  // Both walls are children of the camera, so they move with the view. No size or place is set
  // here.
  width->LeftBoxCollider = GameObject::Create("Left_Wall", object)->AddComponent<engine::BoxCollider>();
  width->RightBoxCollider = GameObject::Create("Right_Wall", object)->AddComponent<engine::BoxCollider>();

  // The generator rides with the view; its window reaches one line above the screen, so
  // lines appear out of sight.
  GameObject* spawner = GameObject::Create("Spawner", object);
  // The camera stands at z = -10, so a local z of 10 puts the spawner at z = 0, the plane in which
  // its cells lie. Its height stays the camera's.
  spawner->transform()->localPosition = {0, 0, -CAMERA_DEPTH};
  auto* field = spawner->AddComponent<Spawner>();
  field->windowTopOffset = 9.6f + 2;

  GameObject* sun = GameObject::Create("Runner_Light");
  sun->transform()->SetRotation(engine::Quat::Euler(30, 20, 0));
  sun->AddComponent<engine::Light>()->type = engine::LightType::Directional;
}

void BuildPools() {
  GameObject* library = GameObject::Create("Runner_Templates");
  // The templates are created under this object, so switching it off first keeps them inactive
  // while the factories use them as models.
  library->SetActive(false);
  GameObject* pools = GameObject::Create("Runner_Pools");
  // Each factory on its own object, its template and its root; sizes cover a screenful.
  // A factory fills its pool when it wakes, so its object wakes once the pool is set.
  auto factory = [pools]<class F>(const char* name, GameObject* model, int size) {
    GameObject* object = GameObject::Create(name, pools);
    // Has to come before AddComponent: on an active object the factory would wake at once, with
    // neither model nor size.
    object->SetActive(false);
    auto* pool = object->AddComponent<F>();
    pool->model = model;
    pool->size = size;
    object->SetActive(true);
    return pool;
  };
  // F can't be deduced from the arguments, so each call names it through operator(). The lambda
  // returns F*, which gives access to that factory's own root field.
  factory.operator()<BallFactory>("Ball_Factory", templates::BallTemplate(library), 30)->ballsRoot =
      GameObject::Create("Balls");
  factory.operator()<BallFxFactory>("Ball_Fx_Factory", templates::BallFxTemplate(library), 5)->blockFxsRoot =
      GameObject::Create("Block_Fxs");
  factory.operator()<BallItemFactory>("Ball_Item_Factory", templates::BallItemTemplate(library), 10)->ballItemsRoot =
      GameObject::Create("Ball_Items");
  factory.operator()<BlockFactory>("Block_Factory", templates::BlockTemplate(library), 30)->blocksRoot =
      GameObject::Create("Blocks");
  factory.operator()<BarFactory>("Bar_Factory", templates::BarTemplate(library), 6)->barsRoot =
      GameObject::Create("Bars");
}

void BuildManagers() {
  GameObject* managers = GameObject::Create("Runner_Managers");
  managers->AddComponent<BallManager>();
  managers->AddComponent<BallMovementManager>();
  // Read when the spawner's Start runs OnLoadGame, so it has to be set before that.
  managers->AddComponent<SpawnManager>()->barProbability = 0.15f;
  managers->AddComponent<BlockColorManager>();

  GameObject* chain = GameObject::Create("Ball_Snake");
  chain->transform()->SetPosition({0, LAUNCH_Y, 0});
  auto* snake = chain->AddComponent<BallSnake>();
  // z = -0.6 puts the number on the camera's side of the balls, whose front is at -0.35.
  snake->valueTextComponent = templates::Number("Snake_Value", chain, {0, 0.75f, -0.6f}, 0.7f, Color::White());
}

}  // namespace

void BuildRunnerScene(engine::Scene&) {
  BuildCamera();
  BuildPools();
  BuildManagers();
  BuildRunnerScreens();
}

}  // namespace game
