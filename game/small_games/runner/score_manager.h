#pragma once
// The score of this game and the coins it has paid: every 30 points the baby gets 4 coins
// and 4 experience points at once.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/runtime_value.h"
#include "engine/ui/text.h"

namespace game {
class Main;
}

namespace game::runner {

class AudioPlayerSnake;

class ScoreManager : public engine::Behaviour {
 public:
  static inline engine::RuntimeRef<ScoreManager> Instance;
  static constexpr int MAX_SCORE_FOR_COIN = 30;
  static constexpr int COINS_WIN = 4;

  int score = 0;
  int coin = 0;
  engine::WeakRef<engine::Text> textScore, textFormScore, textMilk, textFormMilk;
  engine::WeakRef<AudioPlayerSnake> audioPlayerSnake;
  engine::WeakRef<Main> main;

  void AddScore(int points);
  void AddCoins();

  void Awake() override;
};

}  // namespace game::runner
