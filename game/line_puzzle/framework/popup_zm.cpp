/*
 * Takes a popup through the states Hidden, Showing, Shown, Hidding and back to Hidden. Show and
 * Hide only start the animations, whose finishing callbacks make the last step of each change.
 * Show works only from Hidden and Hide only from Showing or Shown, so repeated calls do nothing.
 * The closing callback runs as the hide begins, before the fade.
 */
#include "game/line_puzzle/framework/popup_zm.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "game/line_puzzle/framework/popup_manager_zm.h"
#include "game/line_puzzle/framework/ui_animation_zm.h"

namespace game {

void PopupZM::Initialize() {
  gameObject()->SetActive(false);
  CG()->alpha = 0;
  state = State::Hidden;
}

bool PopupZM::Show() { return Show({}, nullptr); }

bool PopupZM::Show(const PopupDataZM& inData, PopupClosed popupClosed) {
  if (state != State::Hidden) return false;
  callback = std::move(popupClosed);
  state = State::Showing;
  gameObject()->SetActive(true);
  // The popup may be destroyed before the animation ends, so the callback holds it weakly. The
  // state check ignores an ending that comes after Hide has taken over.
  engine::WeakRef<PopupZM> self = this;
  auto shown = [self](engine::GameObject*) {
    if (PopupZM* p = self.get(); p && p->state == State::Showing) p->state = State::Shown;
  };
  UIAnimationZM* fade = UIAnimationZM::Alpha(CG(), 0, 1, animDuration);
  fade->startOnFirstFrame = true;
  engine::RectTransform* container = animContainer.get();
  // A zoom popup without a container falls back to the plain fade.
  if (animType == AnimType::Zoom && container) {
    fade->style = UIAnimationZM::Style::EaseOut;
    fade->OnAnimationFinished = nullptr;
    UIAnimationZM* zoomX = UIAnimationZM::ScaleX(container, 0, 1, animDuration);
    UIAnimationZM* zoomY = UIAnimationZM::ScaleY(container, 0, 1, animDuration);
    for (UIAnimationZM* zoom : {zoomX, zoomY}) {
      zoom->style = UIAnimationZM::Style::Custom;
      zoom->animationCurve = animCurve;
      zoom->startOnFirstFrame = true;
      zoom->OnAnimationFinished = nullptr;
    }
    // Of the three animations only this one reports the end, so the change to Shown is made once.
    zoomY->OnAnimationFinished = shown;
    zoomX->Play();
    zoomY->Play();
  } else {
    fade->style = UIAnimationZM::Style::Linear;
    fade->OnAnimationFinished = shown;
  }
  fade->Play();
  OnShowing(inData);
  return true;
}

void PopupZM::StopTweens() {
  UIAnimationZM::DestroyAllAnimations(gameObject());
  // The zoom runs on the container, so its animations are removed separately from the popup's own.
  if (engine::RectTransform* container = animContainer.get())
    UIAnimationZM::DestroyAllAnimations(container->gameObject());
}

void PopupZM::Hide(bool cancelled) { Hide(cancelled, {}); }

void PopupZM::Hide(bool cancelled, const PopupDataZM& outData) {
  if (state == State::Hidden || state == State::Hidding) return;
  // Opening animations still running would work against the fade out.
  if (state == State::Showing) StopTweens();
  // Set before the callback runs, so a Hide called from inside it returns at once.
  state = State::Hidding;
  if (callback) {
    PopupClosed call = callback;  // the receiver may show this popup again
    call(cancelled, outData);
  }
  UIAnimationZM* fade = UIAnimationZM::Alpha(CG(), 1, 0, animDuration);
  fade->style = UIAnimationZM::Style::EaseOut;
  fade->startOnFirstFrame = true;
  engine::WeakRef<PopupZM> self = this;
  fade->OnAnimationFinished = [self](engine::GameObject*) {
    PopupZM* p = self.get();
    if (!p || p->state != State::Hidding) return;
    p->state = State::Hidden;
    // The object stays active until the fade ends, or the fade would not be seen.
    p->gameObject()->SetActive(false);
  };
  fade->Play();
  OnHiding();
}

// The receiver gets cancelled as false and the action as the only data item, a std::string.
void PopupZM::HideWithAction(const std::string& action) { Hide(false, {std::any(action)}); }

// The popup leaves the manager's open list here, while its fade is still running, so the back key
// already reaches the one below.
void PopupZM::OnHiding() {
  if (PopupManagerZM::Exists()) PopupManagerZM::Instance()->OnPopupHiding(this);
}

}  // namespace game
