#pragma once
// The game's scenes: build indices, the in-hub game indices and the match-3 scene names.
// GameSwitcher carries these as its own constants; app/scene_table.cpp registers a builder
// under each.
namespace game {

struct GameScenes {
  static constexpr int SCENE_MAIN = 0;
  static constexpr int SCENE_SNAKE = 1;
  static constexpr int SCENE_BASKETBALL = 2;
  static constexpr int SCENE_RACING = 3;
  static constexpr int SCENE_KIDS_ROOM = 4;
  static constexpr int SCENE_BONUS_ROOM = 5;
  static constexpr int SCENE_DOTS = 6;
  static constexpr int SCENE_DIAPER_ROOM = 7;
  static constexpr int SCENE_MATCH_3_CANDOREL = 8;

  // Indices into GameSwitcher::games; the slot machine's tree follows them without a constant.
  static constexpr int GAME_BRAIN_GAME = 0;
  static constexpr int GAME_TIC_TAC_TOE = 1;

  // Loaded by name from the match-3 entry scene.
  static constexpr const char* SCENE_LEVELS_M3_CANDOREL = "M3_Game";
  static constexpr const char* SCENE_STATIC_M3_CANDOREL = "M3_Game_Static";
};

}  // namespace game
