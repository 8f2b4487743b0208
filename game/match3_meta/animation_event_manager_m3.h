#pragma once
// On each match-3 popup and banner; what it does depends on the object's name. Least
// form: a short open animation and the answers the board's flow needs (the pre-play
// popup's end, closing the complete and failed popups, continue and give up, the pause
// popup's play); the buttons' sounds, stars, scores and video buttons come with the
// menus' own code.
#include "engine/core/component.h"
#include "engine/routine/routine.h"

class AnimationEventManagerM3 : public engine::Behaviour {
 public:
  // Length of every popup's open animation.
  static constexpr float OPEN_SECONDS = 0.5f;

  // End of the open animation: the pre-play popup closes and the board waits for the
  // tutorial; a banner ("...Word") hides itself.
  void OnFinished();
  // "MenuComplete": the next level is stored and the game's scene loaded again;
  // "MenuFailed": back to the map; then the popup hides.
  void CloseMenu();
  // "MenuFailed": back to the map; "MenuPause": close and play on.
  void Play();
  void GoOnFailed();
  void GiveUp();

  void OnEnable() override;

 private:
  engine::Routine OpenAnimation();
};
