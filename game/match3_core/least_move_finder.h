#pragma once
// Least form of the move finder: it only answers whether the board still has a move and
// asks the controller to shuffle when it has none; the hints and the automatic test play
// come with the move finder's own code.
#include <optional>
#include <utility>

#include "engine/core/runtime_value.h"
#include "engine/core/component.h"
#include "engine/routine/routine.h"
#include "game/match3_core/game_state_m3.h"

class FieldBoardM3;
class ItemM3;
struct Combine;

// Whether swapping some two neighbouring items that may leave their squares would make a
// line of three, or would be a swap that stands on its own (a multicolour item, or two
// bonus items).
bool HasPossibleMove(const FieldBoardM3& board);
// The first such pair of items, in board order.
std::optional<std::pair<ItemM3*, ItemM3*>> FindPossibleMove(const FieldBoardM3& board);

// The four items of the first 2 x 2 block of one colour (colours 0 to 5, then columns,
// then rows; a square with the neighbours above, to the left and above-left, where
// items can cross and the above-left square takes items), or none.
std::optional<Combine> GetMarmaladeCombines(const FieldBoardM3& board);

class LeastMoveFinder : public engine::Behaviour {
 public:
  static inline engine::RuntimeRef<LeastMoveFinder> THIS;

  // Starts a check: after 1 s, once the level is being played or in its tutorial and no
  // move is under way, a board without a move is shuffled.
  static void CheckPossibleCombines();

  void Awake() override;
  void OnDestroy() override;
  // Play (re)starting is a start of a check too.
  void Update() override;

 private:
  engine::Routine Check();
  GameStateM3 seen_ = GameStateM3::Map;
};
