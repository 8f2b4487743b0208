#pragma once
// Per-visit values on "Values_Scene_Game", shared with the game scenes (match-3 credits
// each won level here).
#include "engine/core/component.h"

namespace game {

class Main;

class ValuesSceneGame : public engine::Behaviour {
 public:
  void Initialize(Main* m) { main = m; }
  // Credits the baby at once and counts the coins of this visit.
  void UpdateCoinsCount(int value);
  void ResetValues();

  engine::WeakRef<Main> main;
  int CoinsTemp = 0;
  bool IsFirstTimeLoadGame = false;
};

}  // namespace game
