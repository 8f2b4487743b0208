#pragma once
// The board questions the turn loop, the shuffle and the boosts ask, answered from the
// board's squares and items.
#include <vector>

class FieldBoardM3;
class ItemM3;
class SquareM3;

// Empty squares an item is still to come to: free, holding nothing, with no solid square
// above, and fed either by an enter point along their chain or by an item above that can
// come down. A square nothing can reach is left out, so it never keeps a turn from ending.
std::vector<SquareM3*> FillableEmptySquares(const FieldBoardM3& board);

// min(max(count, 0), n) distinct plain items (no kind, none pending, not being destroyed)
// drawn at random from the n the board has.
std::vector<ItemM3*> RandomPlainItems(const FieldBoardM3& board, int count);

// Every plain item on a square that lets items in and has no solid square above takes a
// new random colour.
void RegenItemColours(const FieldBoardM3& board);
