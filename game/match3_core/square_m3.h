#pragma once
// One cell of a match-3 board, and also one block layer of a cell: its fall topology
// (direction, neighbours, walls, chain), its stack of layers, whose top decides what
// may enter and leave, and the slot of the one item it holds. Layer objects are copies
// of the block templates under "Blocks/" + kind name; their flags come from there.
#include <glm/vec2.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/reset_on_copy.h"
#include "engine/core/math.h"
#include "engine/render/sprite_renderer.h"
#include "engine/routine/routine.h"
#include "game/match3_core/direction_cloud_effect_m3.h"
#include "game/match3_core/level_data_enums.h"
#include "game/match3_core/square_blocks.h"

class FieldBoardM3;
class ItemM3;
class TeleportDirectorM3;

// An item farther than this from its square is still on its way there: it does not fall out.
inline constexpr float FALL_OUT_DISTANCE = 0.3f;

class SquareM3 : public engine::Behaviour {
 public:
  int score = 0;  // points shown when this layer is removed
  int row = 0;
  int col = 0;
  // The type of the top layer; EmptySquare without layers; NONE for a hole.
  SquareTypesM3 type = SquareTypesM3::EmptySquare;
  std::shared_ptr<engine::Sprite> borderSprite;  // wall between opposite flows
  bool canMoveIn = true;
  bool canMoveOut = true;
  bool cannotBeDestroy = false;
  bool undestroyable = false;
  glm::ivec2 sizeInSquares{1, 1};   // footprint of a layer: x columns, y rows
  bool aboveItem = false;           // the layer is drawn above the square's item
  engine::Vector2 direction{0, 0};  // fall direction; down is (0, -1)
  bool isEnterPoint = false;
  engine::WeakRef<SquareM3> enterSquare;        // the enter point (or chain head) feeding this square
  engine::WeakRef<SquareM3> nextSquare;         // where an item goes next; none at a chain end
  glm::ivec2 teleportDestinationCoord{-1, -1};  // x column, y row; (-1, -1) is none
  engine::WeakRef<SquareM3> teleportDestination;
  engine::WeakRef<SquareM3> teleportOrigin;
  engine::WeakRef<TeleportDirectorM3> teleport;  // the entrance or exit look; none elsewhere
  engine::WeakRef<FieldBoardM3> field;
  std::vector<engine::WeakRef<SquareM3>> subSquares;  // the layer stack, bottom first
  bool linkedEnterSquare = false;
  std::vector<engine::Vector2> directionRestriction;  // directions walled off
  int orderInSequence = 0;                            // rank in the chain, 0 at its end
  std::vector<engine::WeakRef<SquareM3>> sequence;    // the chain, from its end to its head
  int destroyIteration = 0;
  bool dontDestroyOnThisMove = false;
  std::vector<engine::WeakRef<SquareM3>> sequenceBeforeThisSquare;  // nearest first
  engine::WeakRef<SquareM3> mainSquare;                             // for a layer: the square that created it
  bool isSquareToClear = false;
  int hashCode = 0;  // for a layer: the hash code of the square that created it
  bool destroyedTarget = false;
  engine::WeakRef<engine::GameObject> marmaladeTarget;  // the marmalade piece aiming here
  std::shared_ptr<const SquaresGroup> squaresGroup;  // the square's flow group; none before grouping

  // The item slot. Setting it fixes the drawing order against the top layer and makes
  // an emptied enter point refill itself.
  ItemM3* Item() const { return item_.get(); }
  void SetItem(ItemM3* item);

  // Passability, read from the top layer (the square itself without layers).
  SquareM3* GetSubSquare() const;
  bool IsNone() const { return type == SquareTypesM3::NONE; }
  bool CanGoInto() const;
  bool CanGoOut() const;
  bool IsObstacle() const;
  bool IsFree() const { return !IsNone() && !IsObstacle(); }
  bool IsAvailable() const;
  bool IsHaveDestroybleObstacle() const;
  bool IsTypeExist(SquareTypesM3 kind) const;

  // Layer stack.
  void SetType(const SquareBlocks& squareBlocks);
  void SetType(SquareTypesM3 kind, int sqLayer, SquareTypesM3 obstacleType, int obLayer);
  void CreateSubblock(SquareTypesM3 kind, engine::GameObject* look, int index, const SquareTypeLayer& layerSquare);
  void CreateObstacle(SquareTypesM3 obstacleType, int obLayer);
  // The looks of a kind: the first `layer + 1` (all for -1) of its layered template,
  // else the template itself; empty when the kind has no template.
  static std::vector<engine::GameObject*> GetBlockPrefab(SquareTypesM3 kind, int layer);
  void GenSpiral();

  // Item generation.
  ItemM3* GenItem(bool falling, ItemsTypesM3 itemType, int color, const ItemForEditor* squareBlockItem);
  engine::Routine CheckNullItem();
  // An ingredient copy for this square when one is due, else none.
  engine::GameObject* GetIngredientItem();

  // Questions about the chain above; all false for an enter point.
  bool IsHaveFallingItemsAbove() const;
  bool IsHaveSolidAbove() const;
  bool IsHaveItemsAbove() const;
  bool IsItemAbove() const;

  // Lets the item drop further when the squares below it are free.
  void CheckFallOut();
  // How many items of `color` around would line up with one of that colour here.
  int GetMatchColorAround(int color) const;
  // A hit: removes at most one layer (a cannotBeDestroy layer only with destroyTarget),
  // hits the blocked and spiral neighbours of an open square, and counts what it removes.
  void DestroyBlock(bool destroyTarget);
  // After a while, counts and removes an uncovered layer that a clear target asks for.
  engine::Routine CheckClearTarget();
  // Called on a layer: it is the top layer of every square of its board that holds it.
  bool IsCleared() const;

  engine::Vector2 GetPosition() const { return {static_cast<float>(col), static_cast<float>(row)}; }
  engine::SpriteRenderer* GetSpriteRenderer() const;
  std::vector<engine::SpriteRenderer*> GetSpriteRenderers() const;

  // Topology. Neighbours are looked up on the board; with considerRestrictions a wall
  // on that side gives none, with safe the position is clamped into the board.
  SquareM3* GetNeighborBottom(bool considerRestrictions = true, bool safe = false) const;
  SquareM3* GetNeighborTop(bool considerRestrictions = true, bool safe = false) const;
  SquareM3* GetNeighborLeft(bool considerRestrictions = true, bool safe = false) const;
  SquareM3* GetNeighborRight(bool considerRestrictions = true, bool safe = false) const;
  bool IsDirectionRestricted(const engine::Vector2& dir) const;
  // Bottom, top, left, right, walls considered, without holes.
  std::vector<SquareM3*> GetAllNeghborsCross() const;
  SquareM3* GetPreviousSquare(bool safe = false) const;
  engine::Vector2 GetReverseDirection() const;
  ItemM3* GetItemAbove() const;
  SquareM3* GetNextSquareRecursively(const SquareM3* originSquare) const;
  bool IsBottom() const { return orderInSequence == 0; }

  void Start() override;

 private:
  SquareM3* Neighbour(int dCol, int dRow, const engine::Vector2& side, bool considerRestrictions, bool safe) const;
  void AddLayer(SquareM3* layer, SquareTypesM3 kind);
  void RemoveTopLayer(SquareM3* layer);
  float hitTime_ = 0;  // when destroyIteration was last set
  engine::WeakRef<ItemM3> item_;
  engine::ResetOnCopy<engine::Subscription> spiralHandler_;
};

// The engine's vector equality: the squared difference is below 1e-10.
bool SameDirection(const engine::Vector2& a, const engine::Vector2& b);

inline const engine::Vector2 DIRECTION_DOWN{0, -1};
inline const engine::Vector2 DIRECTION_UP{0, 1};
inline const engine::Vector2 DIRECTION_LEFT{-1, 0};
inline const engine::Vector2 DIRECTION_RIGHT{1, 0};
