#pragma once
// Plays one shipped match-3 level through the game's scene as a child would: opens the
// match-3 game, picks the level, taps Play, and drags items until the level is decided.
// Each move is chosen by trying every swap the board takes on a copy of the board and
// weighing what it does against the goals still open; ties go to a seeded coin.
#include <string>

struct BotResult {
  bool won = false;
  int moves = 0;
  double seconds = 0;  // played, in game time
  std::string end;     // the state play ended in, or why the bot stopped
  int goalsLeft = 0;   // what the open goals still asked for at the end
  bool crashed = false;  // the player's process died before it reported
};

BotResult PlayLevel(int level, unsigned seed);
