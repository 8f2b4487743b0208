/*
 * Runs a delayed explosion around the package's square. Destroy marks the package and starts
 * Explode, which blasts, hides the sprites and finally removes the item, with a wait before each
 * step. The flag started spans the whole routine and keeps repeated destroys from starting
 * another.
 */
#include "game/match3_core/item_package.h"

#include "game/match3_core/board_cells.h"
#include "game/match3_core/field_board_m3.h"
#include "game/match3_core/square_m3.h"
#include "game/match3_core/target.h"

void ItemPackage::Destroy(ItemM3* item1, ItemM3*) {
  if (square && square->type == SquareTypesM3::WireBlock) {
    square->DestroyBlock(false);
    StopDestroy();
    return;
  }
  ItemM3* package = item1 ? item1 : this;
  package->destroying = true;
  if (started) return;
  SquareM3* centre = package->square.get();
  if (!centre) {
    // Already off the board: nothing to explode around.
    package->DestroyBehaviour();
    return;
  }
  started = true;
  centre->SetItem(package);
  StartRoutine(Explode(centre));
}

void ItemPackage::OnDisable() {
  // Pooled in the middle of an explosion, its routine has stopped: the reused item starts fresh.
  started = false;
  ItemSimple::OnDisable();
}

void ItemPackage::Check(ItemM3* item1, ItemM3* item2) {
  if (!item2) return;
  if (item2->currentType == ItemsTypesM3::MULTICOLOR || IsStriped(item2->currentType) ||
      item2->currentType == ItemsTypesM3::MARMALADE) {
    // The partner runs the swap and gets itself as the first item.
    item2->Check(item2, item1);
    return;
  }
  if (item1->currentType == ItemsTypesM3::PACKAGE && item2->currentType == ItemsTypesM3::PACKAGE) {
    if (IItemInterface* first = item1->GetTopItemInterface()) first->Destroy(item1, item2);
    if (IItemInterface* second = item2->GetTopItemInterface()) second->Destroy(item2, item1);
  }
}

engine::Routine ItemPackage::Explode(engine::WeakRef<SquareM3> centre) {
  co_await engine::Seconds(EXPLODE_AFTER);
  FieldBoardM3* board = field.get();
  // The square or the board may be gone after the wait; the blast is then skipped, but the item is
  // still hidden and removed.
  if (centre && board) {
    board->DestroyItemsAround(centre.get(), this);
    if (centre) {
      centre->DestroyBlock(false);
      if (centre->type == SquareTypesM3::JellyBlock)
        Target::CheckSquares(SquaresAt(*board, SquaresAround({centre->col, centre->row}, ExtentOf(*board))));
      // The blast may have changed what the square holds, so it is emptied only if this package is
      // still there.
      if (centre->Item() == this) centre->SetItem(nullptr);
    }
  }
  destroying = false;
  co_await engine::Seconds(HIDE_AFTER);
  HideSprites(true);
  co_await engine::Seconds(POOL_AFTER);
  // Cleared before the removal, which can end with the item kept on the board; a later destroy can
  // then explode it again.
  started = false;
  DestroyBehaviour();
}
