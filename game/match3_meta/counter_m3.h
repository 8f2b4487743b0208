#pragma once
// One number of the level panel and its popups, chosen by the name of the object it sits
// on ("Score", "BestScore", "Limit", "Lifes", "FailedCount", "FailedPrice",
// "FailedDescription", "Gems", "TargetScore", "Level"), refreshed every half second.
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/routine/routine.h"
#include "engine/ui/text.h"

struct LevelData;

class Counter_M3 : public engine::Behaviour {
 public:
  static constexpr double REFRESH_SECONDS = 0.5;
  // The time left, and the moves left, below which the "Limit" counter warns.
  static constexpr int LOW_TIME = 5;
  static constexpr int LOW_MOVES = 6;
  static constexpr float WARNING_SECONDS = 5;
  static inline const engine::Color TIME_OUTLINE = engine::Color::Rgb(148, 61, 95);
  static inline const engine::Color LOW_MOVES_COLOR = engine::Color::Rgb(255, 132, 222);

  engine::WeakRef<engine::Text> txt;
  float lastTime = 0;  // game time of the last low-time warning

  // The level shown: the board's level in play, cached once there is one.
  LevelData* ThisLevelData();
  void UpdateText();

  void Awake() override;
  void Start() override;
  void OnEnable() override;

 private:
  engine::Routine UpdateRare();
  void ShowLimit(engine::Text& label);
  std::weak_ptr<LevelData> _thisLevelData;
};
