#pragma once
// The continue offer on the popup "PreFailed": its variant (out of moves or time, or a
// time bomb at 0), the continuation and giving up. Least form: the panels switch and the
// answers act at once; the banner's animation, the time picture and the bombs' failure
// bursts come with the menus' and the bomb's own code.
#include <array>
#include <functional>

#include "engine/core/component.h"

class PreFailedM3 : public engine::Behaviour {
 public:
  // 0: the failed panel (out of moves or time); 1: the bomb panel.
  std::array<engine::WeakRef<engine::GameObject>, 2> objects;

  void SetFailed();
  void SetBombFailed();
  // The offer was opened by SetFailed.
  bool IsFail() const;
  // More moves or seconds when out of them, 5 more turns on every time bomb, then play
  // on. Once per opening: a second answer to the same offer does nothing.
  void Continue();
  // Gives up: the level is lost. Once per opening.
  void Close();
  void ContinueFailed();
  void ContinueBomb();

  // Turns every time bomb gets from a continue.
  static constexpr int BOMB_EXTRA_TURNS = 5;

 private:
  void AnimAction(const std::function<void()>& action);
};
