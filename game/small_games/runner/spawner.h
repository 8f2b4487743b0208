#pragma once
// The field generator: it moves up with the view and lays out each line of the grid as
// the line's bottom enters its window; items below the window go back to their pools.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/runtime_value.h"
#include "game/small_games/runner/field_layout.h"

namespace game::runner {

class Spawner : public engine::Behaviour {
 public:
  static inline engine::RuntimeRef<Spawner> Instance;

  // Bottom of line 0 above the generator's starting height.
  float beginLineBottom = 9.6f;
  engine::Vector2 cellSize{2, 2};
  int column = 5;
  // The window, from the generator's current height.
  float windowTopOffset = 9.6f;
  float windowBottomOffset = -9.6f;

  // The generator's height when the game loaded.
  float startOffset = 0;
  FieldLayout layout;

  float Bottom() const;
  // Bottom of line `line`.
  float LineBottom(int line) const;
  // Centre of the cell at (`line`, column `c`).
  engine::Vector3 CellCentre(int line, int c) const;

  void OnLoadGame();

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void Place(const LinePlan& plan);
};

}  // namespace game::runner
