#pragma once
// One cell of the line board as the player sees it: its tile (or a block, or nothing for
// a hole), the line through it as four half bars from the centre to the sides it leaves
// by with a round joint, an end dot, the hint ring, and the pale tint of a placed line.
#include <memory>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/line_puzzle/board_model.h"

namespace engine {
class Image;
}

namespace game {

class GridCellZM : public engine::Behaviour {
 public:
  engine::WeakRef<engine::Image> background;
  engine::WeakRef<engine::Image> block;
  engine::WeakRef<engine::Image> placedTint;
  engine::WeakRef<engine::Image> joint;
  engine::WeakRef<engine::Image> barUp, barDown, barLeft, barRight;
  engine::WeakRef<engine::Image> dot;
  engine::WeakRef<engine::Image> hint;

  void Setup(CellKind kind);
  // A pooled copy takes its own pieces.
  void Awake() override;
  std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<GridCellZM>(*this); }
  // The line's look in `color`; a look of no line clears the cell.
  void SetLook(const BoardModel::CellLook& look, const engine::Color& color);
};

}  // namespace game
