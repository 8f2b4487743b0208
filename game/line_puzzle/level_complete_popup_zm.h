#pragma once
// The "level_complete" popup: the move count, the star (kept, just earned, or how to earn
// it), the way on (next level, or back to the packs after a pack's last level), the bar
// toward the next gift and the gift box when one is won. Each showing pays the visit
// its coins.
#include "engine/core/object.h"
#include "engine/core/reset_on_copy.h"
#include "engine/routine/routine.h"
#include "game/line_puzzle/framework/popup_zm.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

namespace game {

class ProgressBarZM;

class LevelCompletePopupZM : public PopupZM {
 public:
  engine::WeakRef<engine::Text> numMovesText;
  engine::WeakRef<engine::Text> starText;
  engine::WeakRef<engine::CanvasGroup> starContainer;
  engine::WeakRef<engine::GameObject> nextLevelButton;
  engine::WeakRef<engine::GameObject> backToMenuButton;
  engine::WeakRef<ProgressBarZM> giftProgressBar;
  engine::WeakRef<engine::Text> giftProgressText;
  engine::WeakRef<engine::CanvasGroup> giftLayer;  // the gift box shown over the popup
  engine::Color numMovesColor = engine::Color::White();

 protected:
  void OnShowing(const PopupDataZM& inData) override;

 private:
  void ResetUI();
  engine::Routine IPlayGift(float delay);

  engine::ResetOnCopy<engine::RoutineHandle> giftRoutine_;
};

// "RRGGBB" of a colour, each channel rounded, upper case.
std::string ColorToHex(const engine::Color& color);

}  // namespace game
