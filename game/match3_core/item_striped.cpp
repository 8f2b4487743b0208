/*
 * Clears lines of the board when a striped item is destroyed or swapped. Destroy handles a single
 * item. Check handles a swap and chooses by the kinds of the pair: two striped items clear a cross
 * at once, a striped item with a package starts CheckStripePackage, and a multicolour or marmalade
 * partner gets the call in its own Check. The cells are worked out first and held as weak
 * references, since a hit may remove items and squares that are still ahead in the sweep.
 */
#include "game/match3_core/item_striped.h"

#include "game/match3_core/board_cells.h"
#include "game/match3_core/field_board_m3.h"
#include "game/match3_core/level_manager_m3.h"
#include "game/match3_core/square_m3.h"
#include "game/match3_core/target.h"
#include "game/match3_meta/sound_base_m3.h"

namespace {

constexpr double STRIPE_PACKAGE_DELAY = 0.1;

// Each square's item is read when its turn comes: an earlier destroy of the same sweep
// may have emptied the square, or the square itself may be gone.
void HitLine(const std::vector<engine::WeakRef<SquareM3>>& line, ItemM3* exploded) {
  for (const auto& square : line) {
    if (!square) continue;
    if (ItemM3* item = square->Item())
      item->DestroyItem(true, true, exploded, false);
    else
      square->DestroyBlock(false);
  }
}

// A weak reference turns empty when its square is destroyed, so a sweep can test for that; a raw
// pointer would dangle.
std::vector<engine::WeakRef<SquareM3>> Refs(const std::vector<SquareM3*>& squares) {
  return {squares.begin(), squares.end()};
}

CellPos CellOf(const SquareM3& square) { return {square.col, square.row}; }

// Takes a pointer to member, so the clip is read from the sound object after that object is known
// to exist.
void PlayLimit(SoundBaseM3::Clip SoundBaseM3::*clip) {
  if (SoundBaseM3* sound = SoundBaseM3::Instance.get()) sound->PlayLimitSound(sound->*clip);
}

}  // namespace

void ItemStriped::Destroy(ItemM3* item1, ItemM3* item2) {
  SquareM3* s = square.get();
  if (s) s->DestroyBlock(false);
  // The kind is read after the block has taken its hit. If it is wire at that point, the destroy
  // ends here, before any sound, stripe effect or line.
  if (s && s->type == SquareTypesM3::WireBlock) {
    StopDestroy();
    return;
  }
  // The line follows this item when it is one of the pair or when item1 is null; otherwise item1
  // decides both the direction and the centre.
  itemMain = item1 == this || item2 == this || !item1 ? this : item1;
  PlayLimit(&SoundBaseM3::strippedExplosion);
  if (LevelManagerM3* manager = LevelManagerM3::THIS.get())
    manager->StripedShow(gameObject(), itemMain->currentType == ItemsTypesM3::HORIZONTAL_STRIPED);
  SquareM3* mainSquare = itemMain->square.get();
  FieldBoardM3* board = field.get();
  if (mainSquare && board) {
    const std::vector<CellPos> cells = StripedLine(itemMain->currentType, CellOf(*mainSquare), ExtentOf(*board));
    const std::vector<engine::WeakRef<SquareM3>> line = Refs(SquaresAt(*board, cells));
    for (const auto& lineSquare : line)
      if (lineSquare && lineSquare->Item()) lineSquare->Item()->DestroyItem(true, true, this, false);
    // The square is fetched again because the sweep above may have changed it.
    if (SquareM3* centre = itemMain->square.get()) centre->DestroyBlock(false);
    if (itemMain->square && itemMain->square->type == SquareTypesM3::JellyBlock)
      Target::CheckSquares(SquaresAt(*board, cells));
    // Second pass: squares that hold no item by now take the hit on their block, including those
    // the first pass emptied.
    for (const auto& lineSquare : line)
      if (lineSquare && !lineSquare->Item()) lineSquare->DestroyBlock(false);
  }
  // Reached without a board or a square too, so the item still goes when no line could be cleared.
  DestroyBehaviour();
}

// item1 must be set whenever item2 is: its kind is read without a test.
void ItemStriped::Check(ItemM3* item1, ItemM3* item2) {
  if (!item2) return;
  FieldBoardM3* board = field.get();
  if (IsStriped(item1->currentType) && IsStriped(item2->currentType) && board && item1->square) {
    // The cross runs through item1's own square, so both items are marked before HitLine gets
    // there.
    item1->destroying = item2->destroying = true;
    item2->DestroyBehaviour();
    PlayLimit(&SoundBaseM3::strippedExplosion);
    if (LevelManagerM3* manager = LevelManagerM3::THIS.get()) {
      // One call for each direction: the second argument is true for a horizontal stripe, as in
      // Destroy.
      manager->StripedShow(gameObject(), false);
      manager->StripedShow(gameObject(), true);
    }
    const std::vector<SquareM3*> crossSquares =
        SquaresAt(*board, StripesCross(CellOf(*item1->square), ExtentOf(*board)));
    if (item1->square->type == SquareTypesM3::JellyBlock) Target::CheckSquares(crossSquares);
    HitLine(Refs(crossSquares), this);
    Target::CheckItems({item1, item2});
    if (SquareM3* own = item1->square.get()) own->DestroyBlock(false);
    // The cross and the last block hit both need item1's square, so item1 goes after them.
    item1->DestroyBehaviour();
  }
  // The routine runs on this object, so it is started while the object is active.
  if (gameObject()->activeInHierarchy() && (item1->currentType == ItemsTypesM3::PACKAGE ||
                                            item2->currentType == ItemsTypesM3::PACKAGE))
    StartRoutine(CheckStripePackage(item1, item2));
  // The partner is passed first, so it takes the part of item1 in its own Check.
  if (item2->currentType == ItemsTypesM3::MULTICOLOR || item2->currentType == ItemsTypesM3::MARMALADE)
    item2->Check(item2, item1);
}

engine::Routine ItemStriped::CheckStripePackage(ItemM3* item1, ItemM3* item2) {
  // The pair may come in either order, so each part is found by its kind.
  ItemM3* striped = IsStriped(item1->currentType) ? item1 : IsStriped(item2->currentType) ? item2 : nullptr;
  ItemM3* package = item1->currentType == ItemsTypesM3::PACKAGE   ? item1
                    : item2->currentType == ItemsTypesM3::PACKAGE ? item2
                                                                  : nullptr;
  FieldBoardM3* board = field.get();
  if (!striped || !package || !board || !package->square || !item1->square) co_return;
  const engine::WeakRef<ItemM3> stripedRef(striped);
  const engine::WeakRef<ItemM3> packageRef(package);
  // The cells are fixed before the delay, so anything that moves meanwhile does not shift the
  // cross.
  const std::vector<CellPos> cells =
      StripePackageCross(CellOf(*package->square), CellOf(*item1->square), ExtentOf(*board));
  const std::vector<engine::WeakRef<SquareM3>> cross = Refs(SquaresAt(*board, cells));
  if (package->square->type == SquareTypesM3::JellyBlock ||
      (striped->square && striped->square->type == SquareTypesM3::JellyBlock))
    Target::CheckSquares(SquaresAt(*board, cells));
  striped->destroying = package->destroying = true;
  // Either item may be gone after this wait, so the code below goes through the weak references
  // and no longer uses the raw pointers.
  co_await engine::Seconds(STRIPE_PACKAGE_DELAY);
  for (const auto& square : cross) {
    if (!square || !square->Item()) continue;
    square->Item()->destroyNext = true;
    square->Item()->DestroyItem(true, true, stripedRef.get(), false);
  }
  for (const auto& square : cross)
    if (square && !square->Item()) square->DestroyBlock(false);
  PlayLimit(&SoundBaseM3::explosion2);
  for (const engine::WeakRef<ItemM3>& item : {stripedRef, packageRef})
    if (item && item->square) item->square->DestroyBlock(false);
  Target::CheckItems({stripedRef.get(), packageRef.get()});
  if (ItemM3* item = packageRef.get()) item->DestroyBehaviour();
  if (LevelManagerM3* manager = LevelManagerM3::THIS.get()) manager->FindMatches();
  // This routine runs on the striped item: pooling it stops the routine, so it goes last.
  if (ItemM3* item = stripedRef.get()) item->DestroyBehaviour();
}
