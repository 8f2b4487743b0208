#pragma once
// The caption under the limit counter: "Moves" or "Time" for the level's limit, and the
// picture beside it, so a child who cannot read still sees feet or a clock.
#include <optional>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/reset_on_copy.h"
#include "engine/ui/image.h"

class MovesLabelM3 : public engine::Behaviour {
 public:
  static constexpr int TIME_TEXT_ID = 77;
  static constexpr int MOVES_TEXT_ID = 41;

  static constexpr const char* MOVES_PICTURE = "👣";
  static constexpr const char* TIME_PICTURE = "⏰";

  engine::WeakRef<engine::Image> picture;

  void Reset();

  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::ResetOnCopy<engine::Subscription> loaded_;
};
