#pragma once
// The map's character: a walk in a straight line from one level's standing point to the
// next, over one second of game time.
#include <functional>

#include "engine/core/component.h"
#include "engine/routine/routine.h"

class WaypointsMover : public engine::Behaviour {
 public:
  static constexpr float WALK_SECONDS = 1;

  bool IsRunning() const { return _isRunning; }
  void Move(engine::WeakRef<engine::GameObject> from, engine::WeakRef<engine::GameObject> to,
            std::function<void()> finished);

 private:
  engine::Routine Walk(engine::WeakRef<engine::GameObject> from, engine::WeakRef<engine::GameObject> to,
                       std::function<void()> finished);
  bool _isRunning = false;
};
