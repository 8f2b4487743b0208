#pragma once
// A temporary object that flies a collected item's picture to its target counter.
#include "engine/core/component.h"

class AnimateItems : public engine::Behaviour {
 public:
  engine::WeakRef<engine::GameObject> linkObject;  // the object collected; for blocks, their square
  int linkObjectHash = 0;
  bool target = false;  // it counts for a level target, so the turn waits for it
  float scaleTabletPercent = 0.84f;
};
