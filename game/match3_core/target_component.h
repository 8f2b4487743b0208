#pragma once
// Marks a board object (an item, a block layer) that counts for a level goal. Its
// destruction is announced to whoever listens, except while the application quits.
#include "engine/core/component.h"
#include "engine/core/event.h"

class TargetComponent : public engine::Behaviour {
 public:
  // Raised with the component's object when it is destroyed; listeners must remove
  // their handler before they go.
  static engine::Event<engine::GameObject*>& OnDestroyEvent();

  bool quit = false;

  void OnApplicationQuit() override { quit = true; }
  void OnDestroy() override;
};
