#pragma once
// The score of the current race and the stored best score.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/runtime_value.h"

namespace game::Kestrum {

class ScoreManagerRacing : public engine::Behaviour {
 public:
  static constexpr const char* HIGHSCORE = "RACING_GAME_HIGHSCORE";

  static inline engine::RuntimeRef<ScoreManagerRacing> Instance;
  static inline engine::RuntimeValue<engine::Event<int>> ScoreUpdated;
  static inline engine::RuntimeValue<engine::Event<int>> HighscoreUpdated;

  int Score = 0;
  int HighScore = 0;
  bool HasNewHighScore = false;

  void Awake() override;
  void Start() override;

  void Reset();
  void AddScore(int amount);
  // Stores value as the best score when it beats it.
  void UpdateHighScore(int value);

 private:
  bool duplicate_ = false;
};

}  // namespace game::Kestrum
