#pragma once
// What one launched ball has done: touched the ring, dropped through the hoop. Kept on
// the ball itself and cleared at each launch, so quick shots never mix up each other's
// ring touches or scores.
#include "engine/core/component.h"

namespace game::basketball {

class BallFlags : public engine::Behaviour {
 public:
  bool touchedRing = false;
  bool scored = false;

  void Reset() { touchedRing = scored = false; }
  std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<BallFlags>(*this); }
};

}  // namespace game::basketball
