#pragma once
// Least form of the line puzzle's game manager, until the puzzle itself is built: the
// hint stock and its counter, which the hub's rewarded video pays into through the object
// "GameManagerZM". Progress, the board and the level flow come with the puzzle.
#include "engine/core/object.h"
#include "game/ads_services/video_reward_targets.h"
#include "game/line_puzzle/framework/singleton_component_zm.h"

namespace engine {
class Text;
}

namespace game {

class GameManagerZM : public SingletonComponentZM<GameManagerZM>, public HintsRewardTarget {
 public:
  static constexpr const char* TYPE_NAME = "GameManagerZM";
  static constexpr const char* OBJECT_NAME = "GameManagerZM";

  int HintAmount = 0;
  engine::WeakRef<engine::Text> hintAmountText;

  void GiveHints(int amount) override;
  // "+" when no hint is left, else the number.
  void UpdateHintAmountText();
};

}  // namespace game
