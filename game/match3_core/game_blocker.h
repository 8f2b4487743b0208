#pragma once
// Holds every fall while it exists: new falls do not start and running ones pause. It
// joins the level controller's list on its first frame and leaves it when removed; a
// disabled blocker removes itself.
#include "engine/core/component.h"

class GameBlocker : public engine::Behaviour {
 public:
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;
};
