/*
 * Shows or hides a panel through one routine that either switches its canvas group at once or
 * plays an alpha or horizontal tween. A panel hiding with a tween stays visible until the tween
 * ends.
 */
#include "game/line_puzzle/framework/screen_zm.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"

namespace game {

void ScreenZM::Show(bool back, bool immediate) { Transition(true, back, immediate, showTransition); }

void ScreenZM::Hide(bool back, bool immediate) { Transition(false, back, immediate, hideTransition); }

void ScreenZM::SetVisible(bool visible) {
  engine::CanvasGroup* group = CG();
  group->alpha = visible ? 1 : 0;
  group->interactable = visible;
  group->blocksRaycasts = visible;
}

void ScreenZM::Transition(bool show, bool back, bool immediate, TransitionInfo& info) {
  if (!info.animate) {
    SetVisible(show);
  } else {
    SetVisible(true);
    const float duration = immediate ? 0 : info.animationDuration;
    UIAnimationZM* tween = nullptr;
    if (info.animationType == TransitionInfo::Type::Fade) {
      tween = UIAnimationZM::Alpha(CG(), show ? 0 : 1, show ? 1 : 0, duration);
    } else {
      // For a width of 800, a forward show runs from 800 to 0 and a forward hide from 0 to -800;
      // going back mirrors both.
      const float w = RectT()->rect().width;
      // Forward moves go left, backward ones right.
      const float from = show ? (back ? -w : w) : 0;
      const float to = show ? 0 : (back ? w : -w);
      tween = UIAnimationZM::PositionX(RectT(), from, to, duration);
    }
    tween->style = info.animationStyle;
    tween->animationCurve = info.animationCurve;
    tween->startOnFirstFrame = true;
    if (show) {
      tween->OnAnimationFinished = nullptr;
    } else {
      engine::WeakRef<ScreenZM> self = this;
      tween->OnAnimationFinished = [self](engine::GameObject*) {
        if (ScreenZM* s = self.get()) s->SetVisible(false);
      };
    }
    tween->Play();
    // Does not wait for the tween's callback, so the screen stops taking input before this call
    // returns.
    if (!show && immediate) SetVisible(false);
  }
  // Raised once the transition has been started, not when its tween has ended.
  info.onTransition.Raise();
}

}  // namespace game
