#pragma once
// A popup of the puzzle: shown by id through the popup manager with data in, closed with
// an outcome and data out through the callback it was shown with. Fades, or zooms its
// container, in and out.
#include <any>
#include <functional>
#include <string>
#include <vector>

#include "engine/animation/animation_curve.h"
#include "game/line_puzzle/framework/ui_mono_behaviour_zm.h"

namespace engine {
class RectTransform;
}

namespace game {

using PopupDataZM = std::vector<std::any>;

class PopupZM : public UIMonoBehaviourZM {
 public:
  enum class AnimType { Fade, Zoom };
  enum class State { Shown, Hidden, Showing, Hidding };
  // Cancelled is true, with no data, when the back key or Hide(true) closed it.
  using PopupClosed = std::function<void(bool cancelled, const PopupDataZM& outData)>;

  bool canAndroidBackClosePopup = true;
  float animDuration = 0;  // seconds
  AnimType animType = AnimType::Fade;
  engine::AnimationCurve animCurve;
  engine::WeakRef<engine::RectTransform> animContainer;
  State state = State::Hidden;
  PopupClosed callback;

  bool CanAndroidBackClosePopup() const { return canAndroidBackClosePopup; }

  // Hidden, switched off.
  virtual void Initialize();
  // True when it opens; only a hidden popup does.
  bool Show();
  bool Show(const PopupDataZM& inData, PopupClosed popupClosed);
  void Hide(bool cancelled);
  void Hide(bool cancelled, const PopupDataZM& outData);
  // What a popup's buttons call: closes with (false, [action]).
  void HideWithAction(const std::string& action);

 protected:
  virtual void OnShowing(const PopupDataZM&) {}
  // Leaves the manager's stack of open popups.
  virtual void OnHiding();

 private:
  void StopTweens();
};

}  // namespace game
