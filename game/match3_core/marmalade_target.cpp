/*
 * Gathers a flying piece's possible targets from the board and picks the closest.
 * FindMarmaladeTarget takes the list from Candidates, passes it through MarmaladeCondition and
 * measures the distance to what remains. Claims are only read here, through marker(); the caller
 * has to write its claim before another piece searches, or both could choose the same target.
 */
#include "game/match3_core/marmalade_target.h"

#include <algorithm>

#include "engine/core/transform.h"
#include "game/match3_core/field_board_m3.h"
#include "game/match3_core/item_m3.h"
#include "game/match3_core/square_m3.h"
#include "game/match3_core/target_component.h"

MarmaladeTarget MarmaladeTarget::Of(ItemM3* item) { return {item, nullptr}; }
MarmaladeTarget MarmaladeTarget::Of(SquareM3* square) { return {nullptr, square}; }

engine::GameObject* MarmaladeTarget::object() const {
  if (item) return item->gameObject();
  if (square) return square->gameObject();
  return nullptr;
}

ItemM3* MarmaladeTarget::GetItem() const {
  if (item) return item.get();
  return square ? square->Item() : nullptr;
}

// Points into the item or square itself, so a claim written through it is seen by every
// MarmaladeTarget aiming there. It is null for an empty target, and it must not be kept beyond the
// life of the item or square.
engine::WeakRef<engine::GameObject>* MarmaladeTarget::marker() const {
  if (item) return &item->marmaladeTarget;
  if (square) return &square->marmaladeTarget;
  return nullptr;
}

std::vector<MarmaladeTarget> MarmaladeCondition(const std::vector<MarmaladeTarget>& entries,
                                                const engine::GameObject* piece, const ItemM3* leaveOut) {
  std::vector<MarmaladeTarget> out;
  for (const MarmaladeTarget& t : entries) {
    // Empty entries have to go first, because marker() gives null for them and the next line
    // dereferences it.
    if (!t) continue;
    const engine::GameObject* claim = t.marker()->get();
    if (claim && claim != piece) continue;
    if (t.item && t.item.get() == leaveOut) continue;
    const ItemM3* standing = t.GetItem();
    if (standing && standing->destroying) continue;
    out.push_back(t);
  }
  return out;
}

bool ArgItems(const ItemM3& item) {
  return item.Explodable() && !item.needFall && !item.falling && !item.destroying && !item.JustCreatedItem();
}

namespace {

std::vector<MarmaladeTarget> Items(const std::vector<ItemM3*>& items) {
  std::vector<MarmaladeTarget> out;
  for (ItemM3* item : items) out.push_back(MarmaladeTarget::Of(item));
  return out;
}

std::vector<ItemM3*> LonelyOrCaged(const FieldBoardM3& board) {
  std::vector<ItemM3*> out;
  for (SquareM3* square : board.GetSquares())
    if (ItemM3* item = square->Item(); item && (square->GetAllNeghborsCross().empty() || !square->CanGoOut()))
      out.push_back(item);
  return out;
}

// The item stages are filtered before they are tested for emptiness, so a stage whose items are
// all claimed or being destroyed counts as empty and the next one is tried.
std::vector<MarmaladeTarget> Candidates(const FieldBoardM3& board, bool setJelly, const engine::GameObject* piece,
                                        const ItemM3* leaveOut) {
  const auto filtered = [&](const std::vector<ItemM3*>& items) {
    return MarmaladeCondition(Items(items), piece, leaveOut);
  };
  std::vector<ItemM3*> first;
  if (setJelly) {
    for (SquareM3* square : board.GetSquares()) {
      // With jelly to spread an item only has to be explodable; the stricter ArgItems test belongs
      // to the other branch.
      ItemM3* item = square->Item();
      if (!square->IsNone() && square->type != SquareTypesM3::JellyBlock && item && item->Explodable())
        first.push_back(item);
    }
  } else {
    for (ItemM3* item : LonelyOrCaged(board))
      if (ArgItems(*item)) first.push_back(item);
  }
  if (auto found = filtered(first); !found.empty()) return found;

  std::vector<ItemM3*> goals;
  for (SquareM3* square : board.GetSquares()) {
    ItemM3* item = square->Item();
    if (!square->IsNone() && item && item->GetComponent<TargetComponent>() && !item->Combinable) goals.push_back(item);
  }
  std::vector<ItemM3*> below;
  // The piece aims at the item on the goal's nextSquare, not at the goal. A goal without a square,
  // or without an explodable item there, adds nothing.
  for (ItemM3* goal : goals) {
    SquareM3* next = goal->square ? goal->square->nextSquare.get() : nullptr;
    if (ItemM3* item = next ? next->Item() : nullptr; item && item->Explodable()) below.push_back(item);
  }
  if (auto found = filtered(below); !found.empty()) return found;

  std::vector<MarmaladeTarget> obstacles;
  for (SquareM3* square : board.GetSquares())
    if (square->IsObstacle() && square->IsHaveDestroybleObstacle()) obstacles.push_back(MarmaladeTarget::Of(square));
  if (!obstacles.empty()) return obstacles;

  std::vector<ItemM3*> any = board.GetItems(false, nullptr, true);
  std::erase_if(any, [](const ItemM3* item) { return !item->Explodable(); });
  return filtered(any);
}

}  // namespace

MarmaladeTarget FindMarmaladeTarget(const FieldBoardM3& board, bool setJelly, const engine::GameObject* piece,
                                    const ItemM3* leaveOut, const engine::Vector3& from) {
  // The item stages arrive filtered already; for obstacles this pass is the one that drops claimed
  // squares. It also guarantees that object() is not null when distances are measured.
  std::vector<MarmaladeTarget> found = MarmaladeCondition(Candidates(board, setJelly, piece, leaveOut), piece, leaveOut);
  const auto distance = [&](const MarmaladeTarget& t) { return glm::length(t.object()->transform()->position() - from); };
  // With distances 5, 2 and 2 the second entry wins, since min_element keeps the first of equals.
  // An empty list gives an empty target, on which the piece searches again.
  const auto nearest = std::min_element(found.begin(), found.end(), [&](const auto& a, const auto& b) {
    return distance(a) < distance(b);
  });
  return nearest == found.end() ? MarmaladeTarget{} : *nearest;
}
