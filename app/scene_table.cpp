/*
 * Fills the scene manager's table, tying each build index to a name and to the function that
 * builds the scene. Builders are passed, not called, so registering constructs no scene. It has to
 * run before the first LoadScene, as main and the scene benchmarks do.
 */
#include "app/scene_table.h"

#include "engine/core/scene.h"
#include "game/baby_home/care_rooms/care_room_scenes.h"
#include "game/baby_home/hub_scene.h"
#include "game/line_puzzle/line_puzzle_scene.h"
#include "game/match3_core/m3_game_scene.h"
#include "game/match3_meta/m3_scene.h"
#include "game/shared/game_scenes.h"
#include "game/small_games/basketball/basketball_scene.h"
#include "game/small_games/racing/racing_scene.h"
#include "game/small_games/runner/runner_scene.h"

namespace app {

using game::GameScenes;

void RegisterScenes() {
  engine::SceneManager::RegisterScene(GameScenes::SCENE_MAIN, "Main", game::BuildHubScene);
  engine::SceneManager::RegisterScene(GameScenes::SCENE_MATCH_3_CANDOREL, "Match_3_Candorel", BuildM3CandorelScene);
  // In this row and the next the GameScenes constant is the scene's name and the index comes from
  // an M3 constant. In the other rows the GameScenes constant is the index and the name is a
  // literal.
  engine::SceneManager::RegisterScene(M3_GAME_BUILD_INDEX, GameScenes::SCENE_LEVELS_M3_CANDOREL, BuildM3Scene);
  engine::SceneManager::RegisterScene(M3_STATIC_BUILD_INDEX, GameScenes::SCENE_STATIC_M3_CANDOREL, BuildM3StaticScene);
  engine::SceneManager::RegisterScene(GameScenes::SCENE_KIDS_ROOM, "Kids_Room", game::BuildKidsRoomScene);
  engine::SceneManager::RegisterScene(GameScenes::SCENE_BONUS_ROOM, "Bonus_Room", game::BuildBonusRoomScene);
  engine::SceneManager::RegisterScene(GameScenes::SCENE_DIAPER_ROOM, "Diaper_Room", game::BuildDiaperRoomScene);
  engine::SceneManager::RegisterScene(GameScenes::SCENE_DOTS, "Dots", game::BuildLinePuzzleScene);
  engine::SceneManager::RegisterScene(GameScenes::SCENE_BASKETBALL, "Basketball", game::basketball::BuildBasketballScene);
  engine::SceneManager::RegisterScene(GameScenes::SCENE_RACING, "Racing", game::BuildRacingScene);
  engine::SceneManager::RegisterScene(GameScenes::SCENE_SNAKE, "Snake", game::BuildRunnerScene);
}

}  // namespace app
