#pragma once
// Waits on the items of the current board: until they stop falling, and until their
// destructions end.
#include <vector>

#include "engine/core/object.h"
#include "game/match3_core/yield_condition.h"

class ItemM3;
class FieldBoardM3;

// Waits while any item of the board (taken at construction) that still exists and is
// active is falling.
class WaitWhileFall : public YieldCondition {
 public:
  explicit WaitWhileFall(const FieldBoardM3* field);
  bool KeepWaiting() override;

  std::vector<engine::WeakRef<ItemM3>> items;
};

// Waits while any item of the board is being destroyed. An item still destroying after
// RETRY_AFTER seconds is asked to destroy itself anew at every test, its stalled destroy
// cleared first so that the request can run again.
class WaitWhileDestroying : public YieldCondition {
 public:
  static constexpr double RETRY_AFTER = 1.0;

  explicit WaitWhileDestroying(const FieldBoardM3* field);
  bool KeepWaiting() override;

  double startTime;
  std::vector<engine::WeakRef<ItemM3>> items;
};
