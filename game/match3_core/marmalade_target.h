#pragma once
// What a marmalade piece aims at, an item or a square, and how a piece chooses it. Each
// target carries a claim marker, the piece's object, so that two pieces never aim at
// the same one.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

class FieldBoardM3;
class ItemM3;
class SquareM3;

struct MarmaladeTarget {
  engine::WeakRef<ItemM3> item;      // set for an item target
  engine::WeakRef<SquareM3> square;  // set for a square target

  static MarmaladeTarget Of(ItemM3* item);
  static MarmaladeTarget Of(SquareM3* square);
  engine::GameObject* object() const;
  // The item itself, or the item standing on the square.
  ItemM3* GetItem() const;
  // The claim: the object of the piece aiming here, or none.
  engine::WeakRef<engine::GameObject>* marker() const;
  explicit operator bool() const { return object() != nullptr; }
  bool operator==(const MarmaladeTarget& o) const { return object() == o.object(); }
};

// The entries that exist, are unclaimed or claimed by `piece`, are not `leaveOut` and
// whose item is not being destroyed, in the order given.
std::vector<MarmaladeTarget> MarmaladeCondition(const std::vector<MarmaladeTarget>& entries,
                                                const engine::GameObject* piece, const ItemM3* leaveOut);

// An item a piece may take: explodable, and neither falling, being destroyed nor just
// created above the board.
bool ArgItems(const ItemM3& item);

// A piece's choice, in stages, each only when the ones before found nothing: with jelly
// to spread, the items off jelly (else the lonely and caged items); the items below the
// goal items that are not matched; the destroyable obstacles; any explodable item. The
// nearest candidate to `from` wins; none when the board offers nothing.
MarmaladeTarget FindMarmaladeTarget(const FieldBoardM3& board, bool setJelly, const engine::GameObject* piece,
                                    const ItemM3* leaveOut, const engine::Vector3& from);
