#pragma once
// The match-3 scene "M3_Game": the economy object, the menus, the game camera with the
// level controller, the object pool, the sound player and the level view (board parent,
// banners, moves counter). Its controller shows the level stored under "OpenLevel" when
// the scene starts.
#include "engine/core/scene.h"

// The scene is loaded by name; the engine's table needs an index past the game scenes.
inline constexpr int M3_GAME_BUILD_INDEX = 9;

void BuildM3GameScene(engine::Scene& scene);

class DestroyingPipelineM3;
// The scene's destroy queue, bound to the board's items: each queued item is asked to
// destroy itself with its score shown and its particles.
DestroyingPipelineM3* AddDestroyingPipeline();
