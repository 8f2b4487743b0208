#pragma once
// The marker that starts the stored level again after the game's scene is reloaded: it
// survives the reload, waits for the new level controller and presses Play for it.
#include <optional>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/reset_on_copy.h"
#include "engine/core/scene.h"
#include "engine/routine/routine.h"

class RestartLevel : public engine::Behaviour {
 public:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnSceneLoaded(engine::Scene* scene);
  engine::Routine StartWhenReady(bool gameScene);

  engine::ResetOnCopy<engine::Subscription> sceneLoaded_;
};
