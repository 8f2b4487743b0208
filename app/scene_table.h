#pragma once
// The scene table: every scene of the game registered under its build index and name
// (game/shared/game_scenes.h). It lives in app/ because it knows every game folder, which
// know nothing of each other's scenes.
namespace app {

void RegisterScenes();

}  // namespace app
