#pragma once
// One match-3 board: the grid of squares built from one stored field, with the fall
// topology of every square, the first items, and the clearing of ready-made lines
// before play; then the queries the rest of the game asks about squares and items.
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/texture.h"
#include "engine/routine/routine.h"
#include "game/match3_core/field_data.h"
#include "game/match3_core/field_sequences.h"
#include "game/match3_core/item_m3.h"
#include "game/match3_core/square_m3.h"

struct Combine;
class TargetComponent;

class FieldBoardM3 : public engine::Behaviour {
 public:
  engine::WeakRef<engine::GameObject> squarePrefab;  // template of one square
  std::shared_ptr<engine::Sprite> squareSprite1;     // the second chequer look
  float squareWidth = 1.2f;                          // pitch of squares, local units
  float squareHeight = 1.2f;                         // also the spawn offset of falling items
  engine::Vector2 firstSquarePosition{0, 0};         // local position of square (0, 0)
  // Square (col, row) at col + row * maxCols; sized by the level controller.
  std::vector<engine::WeakRef<SquareM3>> squaresArray;
  engine::WeakRef<engine::GameObject> GameField;  // parent of the squares: the board's own node
  FieldData fieldData;
  engine::WeakRef<engine::GameObject> pivot;  // centre of the squares
  int enterPoints = 0;
  bool IngredientsByEditor = false;  // the field places its ingredients itself

  // Builds the board from fieldData (field in layered form, squaresArray sized).
  void CreateField();
  SquareM3* GetSquare(int col, int row, bool safe = false) const;
  // x, y rounded to the nearest integer, halves to even, as (col, row).
  SquareM3* GetSquare(const engine::Vector2& position) const;
  engine::Vector2 GetPosition() const;
  void SetPosY(float y);
  engine::Vector2 GetCenter() const;
  // x, y: world position of square (0, 0); width and height up to the last square.
  engine::Rect GetFieldRect() const;
  std::vector<SquareM3*> GetSquares(bool withUndestroyble = false) const;
  // The items of all squares in array order, each once, minus `exceptItems`.
  std::vector<ItemM3*> GetItems(bool onlySimple = false, const std::vector<ItemM3*>* exceptItems = nullptr,
                                bool nonDestroying = false) const;
  // The items not being destroyed whose colour is `color`, in array order.
  std::vector<ItemM3*> GetItemsByColor(int color) const;
  void GenerateNewItems(bool falling);
  void GenSimpleItem(bool falling, SquareM3* square);
  // Gives every item of the combines that the level data did not place a new colour.
  void ChangeFoundCombines(const std::vector<Combine>& combines);
  void CreateMarmalade();
  std::vector<ItemM3::Waypoint> GetWaypoints(SquareM3* startSquare, SquareM3* destSquare,
                                             std::vector<SquareM3*> list) const;
  // The board's chains, each from its last square to its head.
  std::vector<std::vector<SquareM3*>> GetSquareSequence() const;
  // The square that ends each chain, without holes; a square ending several chains stands
  // once per chain.
  std::vector<SquareM3*> GetBottomRow() const;
  // min(max(count, 0), n) distinct plain items drawn at random from the n the board has.
  std::vector<ItemM3*> GetRandomItems(int count) const;
  // The bonus items left on the board: of a kind, and combinable.
  std::vector<ItemM3*> GetAllExtaItems() const;
  // Empty squares an item is still to come to: free, holding nothing, with no solid square
  // above, and fed either by an enter point along their chain or by an item above that can
  // come down. A square nothing can reach is left out, so it never keeps a turn from ending.
  std::vector<SquareM3*> GetEmptySquares() const;
  // Every plain item on a square that lets items in and has no solid square above takes a
  // new random colour.
  void RegenItems() const;
  // The items of lonely squares (no neighbour across any side) and of squares that hold
  // their items (cages): what a marmalade may aim at besides its other targets.
  std::vector<ItemM3*> GetLonelyItemsOrCage() const;
  // The live goal marks that stand on this board.
  std::vector<TargetComponent*> GetTargetObjects() const;
  // The package's blast: every combinable or explodable item of the 3 x 3 block around
  // `square` is destroyed by `item1`, and every square of the block takes a hit.
  void DestroyItemsAround(SquareM3* square, ItemM3* item1);
  engine::Routine DeleteMatches();
  // Passes of DeleteMatches before it gives up on a board it cannot clear.
  static constexpr int MAX_CLEARING_PASSES = 100;

  void OnEnable() override;

 private:
  void CreateSquare(int col, int row, bool chessColor);
  void SetBorderDirection(SquareM3* square, const engine::Vector2& dir);
  void SetPivot();

  std::optional<FieldTopology> topology_;
  std::optional<FieldSequences> sequences_;
};
