#pragma once
// Opens and closes every other game, on "Game_Switcher": a scene loaded additively next to
// the hub (the hub's content hidden meanwhile), or an in-hub tree switched on while the
// hub stays visible. Closing a scene game restores the hub's lighting and credits its coins.
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/routine/routine.h"
#include "game/shared/game_scenes.h"

namespace game {

class Main;

class GameSwitcher : public engine::Behaviour, public GameScenes {
 public:
  void Initialize(Main* main);
  // Records the hub's ambient colours, fog flag and fog density.
  void InitEnvironmentSettings();
  // Opens `game` (a build index when `hideMainGame`, else an index into games) after the
  // end of this frame, saving the baby first.
  engine::Routine IOpenTheGame(int game, bool hideMainGame);
  void OpenTheGame(int game, bool hideMainGame);
  void HideLoading();
  // The way back from a scene game.
  void CloseTheGame(int coins);
  // The way back from an in-hub game, and the second half of CloseTheGame(coins).
  void CloseTheGame();
  void ReloadCurrentGame();
  void ResetEnvironmentLightning();
  void ResetFog();
  void UpdateCoins(int coins);

  engine::WeakRef<engine::GameObject> mainGame;
  std::vector<engine::WeakRef<engine::GameObject>> games;
  engine::WeakRef<engine::GameObject> loading;
  engine::Color skyColor, equatorColor, groundColor;
  bool isFog = false;
  float fogDensity = 0;
  int LastPlayedGame = 0;
  bool IsSmallGameOpened = false;
  engine::WeakRef<Main> main;
};

}  // namespace game
