#pragma once
// A scene's two-step button dispatcher: every control calls CanvasButtonEvent with its own
// object. A click sound plays (unless the control is silent); the first matching row of
// the at-once table acts and either stops or goes on; every control that goes on plays
// "Click", and once that animation has played 0.99 of its length CanvasButtonStartEvent
// runs the control's delayed action by name. A press of another control meanwhile
// replaces the pending one. Each scene fills the tables with its own controls.
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"

namespace game {

class ButtonDispatcher : public engine::Behaviour {
 public:
  enum class Then { Stop, Animate };
  struct Row {
    std::string name;
    // Matches names that start with `name`.
    bool prefix = false;
    std::function<void(engine::GameObject&)> action;
    Then then = Then::Stop;
  };

  // Makes every click of `button` call CanvasButtonEvent with the button's object.
  void Listen(engine::Button& button);

  void CanvasButtonEvent(engine::GameObject* buttonObject);
  // Runs the delayed action of the control named `buttonName`; an unknown name does nothing.
  void CanvasButtonStartEvent(const std::string& buttonName);
  void UpdateCurrentAnimatiorAndStart(engine::GameObject* buttonObject);
  void StartAnimationClick();
  // True while the pending control's "Click" is short of normalizedLength. A control
  // without that state, or whose animator left it, keeps waiting until another press.
  bool IsPlayingAnimation();

  void Update() override;

  engine::WeakRef<engine::Animator> currentAnimator;
  bool isAnimationStarted = false;
  float normalizedLength = 0.99f;

 protected:
  // Rows tried in order; the first match decides. No match: the click animation.
  std::vector<Row> atOnce;
  std::unordered_map<std::string, std::function<void()>> afterClick;
  // Controls that make no click sound.
  std::vector<std::string> silentControls;
  std::function<void()> playClick;
};

}  // namespace game
