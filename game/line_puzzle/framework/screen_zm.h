#pragma once
// A full-screen panel of the puzzle shown and hidden by the screen manager, with a fade
// or a sideways swipe. Hidden screens stay active but are transparent and let the
// pointer through.
#include <string>

#include "engine/animation/animation_curve.h"
#include "engine/core/event.h"
#include "game/line_puzzle/framework/ui_animation_zm.h"
#include "game/line_puzzle/framework/ui_mono_behaviour_zm.h"

namespace game {

struct TransitionInfo {
  enum class Type { Fade, Swipe };
  bool animate = false;
  Type animationType = Type::Fade;
  float animationDuration = 0;  // seconds
  UIAnimationZM::Style animationStyle = UIAnimationZM::Style::Linear;
  engine::AnimationCurve animationCurve;
  engine::Event<> onTransition;
};

// Keeps a screen clear of the banner; nothing to do on this platform.
class AdjustRectTransformForSafeAreaZM : public UIMonoBehaviourZM {
 public:
  bool adjustForBannerAd = false;
  void AdjustScreen() {}
};

class ScreenZM : public AdjustRectTransformForSafeAreaZM {
 public:
  std::string id;
  TransitionInfo showTransition;
  TransitionInfo hideTransition;

  const std::string& Id() const { return id; }
  virtual void Initialize() {}
  virtual void Show(bool back, bool immediate);
  virtual void Hide(bool back, bool immediate);

 private:
  void Transition(bool show, bool back, bool immediate, TransitionInfo& info);
  void SetVisible(bool visible);
};

}  // namespace game
