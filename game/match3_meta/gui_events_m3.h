#pragma once
// The buttons outside the popups: settings and pause. The social buttons hide themselves.
#include "engine/core/component.h"

class GUIEventsM3 : public engine::Behaviour {
 public:
  void Settings();
  // Shows the pause popup while a level is played.
  void Pause();
  void FaceBookLogin() {}
  void FaceBookLogout() {}
  void Share() {}

  void Update() override;
};
