#pragma once
// The continue offer on the banner "PreFailed": its variant (out of moves or time, or a
// time bomb at 0), the continuation and giving up. Either answer lets the banner play out
// and close first; one answer per opening counts.
#include <array>
#include <functional>

#include "engine/core/component.h"
#include "engine/routine/routine.h"

class PreFailedM3 : public engine::Behaviour {
 public:
  // 0: the failed panel (out of moves or time); 1: the bomb panel.
  std::array<engine::WeakRef<engine::GameObject>, 2> objects;
  // The failed panel's picture on a time-limited level.
  std::string spriteTime = "⏰";

  void SetFailed();
  void SetBombFailed();
  bool IsFail() const;
  // More moves or seconds when out of them, 5 more turns on every time bomb, then play on.
  void Continue();
  // Gives up: the level is lost once the banner has closed.
  void Close();
  void ContinueFailed();
  void ContinueBomb();
  // Lets the banner play out, then hides it and runs `action`.
  void AnimAction(std::function<void()> action);

  // Turns every time bomb gets from a continue.
  static constexpr int BOMB_EXTRA_TURNS = 5;

  void OnEnable() override;

 private:
  engine::Routine PlayOut(std::function<void()> action);
  bool answered_ = false;
};
