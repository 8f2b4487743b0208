#pragma once
// A row of buttons that fits the number shown: the fewer buttons, the larger each.
#include "engine/core/component.h"
#include "engine/core/math.h"

// The least grid the row needs: its shown children in cells of one size, as many to a
// line as the rectangle is wide, the block centred.
class GridLayoutM3 : public engine::Behaviour {
 public:
  engine::Vector2 cellSize{100, 100};
  engine::Vector2 spacing{10, 10};
  void LateUpdate() override;
};

class ProportionalScaleUIM3 : public engine::Behaviour {
 public:
  float side = 200;
  engine::WeakRef<GridLayoutM3> rect;

  // The cell side for n shown buttons.
  static float SideFor(int shown);

  void Awake() override { rect = GetComponent<GridLayoutM3>(); }
  void Update() override;
};
