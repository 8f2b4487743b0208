#include "game/shared/scene_table.h"

#include "engine/core/scene.h"

namespace game {

void RegisterScenes() {
  // The hub comes with its own builder; until then scene 0 is empty.
  engine::SceneManager::RegisterScene(0, "Main", [](engine::Scene&) {});
}

}  // namespace game
