#pragma once
// A piece of racing gold: it spins and bobs while it lies on the road, and can fly up and
// back into the gold pool. Pieces are pooled, so the spin and bob start afresh each time
// a piece is placed again.
#include "engine/core/component.h"
#include "engine/routine/routine.h"

namespace game {

class CoinControllerRacing : public engine::Behaviour {
 public:
  // Once set, the bob ends.
  bool stop = false;

  void OnEnable() override;
  void GoUp();

  engine::Routine Rotate();
  engine::Routine Bounce();
  engine::Routine Up();

  std::unique_ptr<Component> Clone() const override { return std::make_unique<CoinControllerRacing>(*this); }
};

}  // namespace game
