#pragma once
// Weighs a tried swap against the goals still open.
#include "tools/m3_bot/board_model.h"

struct LevelData;

struct OpenGoals {
  std::array<int, MODEL_COLOURS> colours{};  // items still to collect, by colour
  int blocks = 0;
  int jelly = 0;
  int sugar = 0;
  int ingredients = 0;
  bool stars = false;
  int Total() const;
};

OpenGoals ReadGoals(const LevelData& level);
double Weigh(const SwapOutcome& outcome, const OpenGoals& goals);
