/*
 * Numbers the controller's states and gives each a printable name.
 */
#pragma once
// The states of the match-3 scene's controller.
#include <array>
#include <string_view>

enum class GameStateM3 {
  Map = 0,
  PrepareGame = 1,
  RegenLevel = 2,
  Tutorial = 3,
  Pause = 4,
  Playing = 5,
  PreFailed = 6,
  GameOver = 7,
  ChangeSubLevel = 8,
  PreWinAnimations = 9,
  Win = 10,
  WaitForPopup = 11,
  WaitAfterClose = 12,
  BlockedGame = 13,
  BombFailed = 14,
};

// The enum value is the index, so the names must keep the enum's order: BlockedGame = 13 reads the
// fourteenth entry.
inline constexpr std::array<std::string_view, 15> GAME_STATE_NAMES{
    "Map",     "PrepareGame",  "RegenLevel",     "Tutorial",       "Pause",
    "Playing", "PreFailed",    "GameOver",       "ChangeSubLevel", "PreWinAnimations",
    "Win",     "WaitForPopup", "WaitAfterClose", "BlockedGame",    "BombFailed"};

// The state must lie within 0 to 14.
inline std::string_view GameStateName(GameStateM3 state) { return GAME_STATE_NAMES[static_cast<std::size_t>(state)]; }
