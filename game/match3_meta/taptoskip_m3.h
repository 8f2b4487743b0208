#pragma once
// The "tap to skip" hint of a won level's closing show: placed for the screen's shape the
// game camera last fitted the board to, and what the hint looks like.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/rect_transform.h"

class TaptoskipM3 : public engine::Behaviour {
 public:
  engine::Vector2 verticalOrientationPosition{0, 0};
  engine::Vector2 horizontalOrientationPosition{0, 0};
  engine::WeakRef<engine::RectTransform> rectTransform;

  void Start() override;
};

// Gives the board's tap-to-skip template its looks: a card with a pointing finger and
// the words, below the board in either layout.
void RegisterTapToSkip();
