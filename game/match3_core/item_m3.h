#pragma once
// One piece on the match-3 board. Items come from the object pool; the state here is
// what the board, the fall, the match finder and the destroy flow share. The kind's
// own behaviour lives in the subclass that the item's template uses, which also
// implements IItemInterface.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/math.h"
#include "engine/render/sprite_renderer.h"
#include "game/match3_core/item_for_editor.h"
#include "game/match3_core/item_interface.h"
#include "game/match3_core/item_mono_behaviour.h"
#include "game/match3_core/level_data_enums.h"

class FieldBoardM3;
class GameBlocker;
class IColorableComponent;
class SquareM3;

class ItemM3 : public ItemMonoBehaviour {
 public:
  // One point of a fall path.
  struct Waypoint {
    Waypoint(engine::Vector3 position, SquareM3* square);
    engine::Vector3 destPosition;
    engine::WeakRef<SquareM3> square;  // none for a bare position
    bool instant = false;              // the square is a teleport exit
  };

  // The most items of this template on the board at once (ingredients); template value.
  struct SpawnAmountObj {
    int SpawnAmount = 0;
  };

  int instanceID = 0;
  SpawnAmountObj SpawnAmount;
  bool Combinable = true;
  bool CombinableWithBonus = true;
  int scoreForItem = 10;
  engine::WeakRef<SquareM3> square;
  engine::WeakRef<SquareM3> previousSquare;
  bool needFall = false;  // assigned a new square; must move there
  engine::WeakRef<FieldBoardM3> field;
  bool dragThis = false;
  engine::WeakRef<engine::GameObject> marmaladeTarget;  // the marmalade piece aiming here
  engine::Vector3 switchDirection{0, 0, 0};
  engine::WeakRef<ItemM3> switchItem;  // also the exploding item during a destroy
  bool falling = false;
  ItemsTypesM3 nextType = ItemsTypesM3::NONE;
  ItemsTypesM3 currentType = ItemsTypesM3::NONE;
  // Writing another kind here asks for a conversion on the next frame.
  ItemsTypesM3 debugType = ItemsTypesM3::NONE;
  engine::WeakRef<engine::GameObject> itemAnimTransform;
  bool canBePooled = false;
  int COLORView = 0;
  int COLOR = 0;
  engine::WeakRef<engine::Animator> anim;
  bool destroying = false;
  bool animationFinished = false;
  float xScale = 1;
  float yScale = 1;
  bool tutorialItem = false;  // placed by the level data
  bool tutorialUsableItem = false;
  bool globalExplEffect = false;
  bool destroyNext = false;
  bool dontDestroyOnThisMove = false;
  std::optional<ItemForEditor> itemForEditor;
  bool dontDestroyForThisCombine = false;  // set for 0.5 to 0.8 s after a kind change
  int fallingID = 0;
  engine::Vector3 defaultTransformPosition{0, 0, 0};
  engine::Vector3 defaultTransformScale{1, 1, 1};
  engine::Quaternion defaultTransformRotation{1, 0, 0, 0};
  engine::WeakRef<IColorableComponent> colorableComponent;
  engine::WeakRef<ItemM3> explodedItem;
  bool destroycoroutineStarted = false;
  engine::WeakRef<engine::GameObject> plusTime;     // template of the +5 seconds marker
  engine::WeakRef<engine::GameObject> plusTimeObj;  // the marker this item carries

  bool Explodable() const;
  void SetExplodable(bool value);
  ItemsTypesM3 NextType() const { return nextType; }
  void SetNextType(ItemsTypesM3 type) { nextType = type; }
  // The colour component's colour, or the object's hash code without one, so that such
  // an item never equals another item's colour.
  int color() const;
  void SetColor(int value);
  bool JustCreatedItem() const { return justCreatedItem_; }
  // True puts the item's renderers on "Item mask", false back on the default layer.
  void SetJustCreatedItem(bool value);
  const std::vector<engine::SpriteRenderer*>& sprRenderer();

  // Resets the item for (re)use.
  virtual void InitItem();
  // The swap effect of the kind.
  virtual void Check(ItemM3* /*item1*/, ItemM3* /*item2*/) {}
  virtual void OnStopFall() {}
  // The kind's own destroy is still working on purpose (a marmalade waiting for its
  // pieces), so the destroy is not stalled and must not be asked for again.
  virtual bool DestroyUnderWay() const { return false; }

  // A new plain item of a time-limited level may carry a +5 seconds marker: 1 in 30
  // during play, 1 in 5 while the level is set up, while its board has fewer than its
  // SpawnAmount.
  void CheckPlusFive();
  // A swap of two bonuses, or of a multicolour with a combinable item: the one whose kind's
  // patterns come first is drawn above the other, and unless a multicolour takes part,
  // falls hold while this item is being destroyed by the pair's effect.
  void BonusesAnimation(ItemM3* item1, ItemM3* item2);
  // A new random colour for a new item.
  void GenColor();
  // Turns the item into a new item of NextType on its square; nothing without one.
  void ChangeType(std::function<void(ItemM3*)> callback, bool dontDestroyForThisCombine, bool destroyBlock);
  // Applies every pending kind of the item's board while the game is being played.
  void CheckAndChangeTypes();
  // Asks for the item's destruction: score, sound, particles, then the kind's Destroy.
  void DestroyItem(bool showScore, bool particles, ItemM3* explodedItem, bool explEffect);
  void StopDestroy();
  // Quiet removal without score or target count.
  void SmoothDestroy();
  void PlayDestroyAnimation(const std::string& animName);
  void ResetAnimTransform();
  void Hide(bool hide);
  void HideSprites(bool hide);
  IItemInterface* GetTopItemInterface() const;
  std::shared_ptr<engine::Sprite> GetSprite() const;
  engine::SpriteRenderer* GetSpriteRenderer();
  std::vector<engine::SpriteRenderer*> GetSpriteRenderers();
  bool IsBottom() const;
  void OnColorChanged(int c) { COLOR = c; }

  // Falls: a resting item looks each frame for a square to fall to, straight along the
  // squares' directions or diagonally past what blocks it.
  void CheckSquareBelow();
  void CheckNearEmptySquares();
  // Whether no new item can come down into `checkingSquare`.
  static bool GetBarrierBefore(const SquareM3* checkingSquare);
  bool CheckNearSquare(bool nearEmptySquareDetected, SquareM3* checkingSquare);
  void StartFallingSides();
  void StartFalling();
  // Whether the falling item `hit`, found just ahead, is to be waited for: it is farther
  // from this item than this item's square, in a flow of the same direction.
  bool ShouldSkipItem(const ItemM3& hit) const;
  // A falling item just ahead along the segment from `startPos` to `destPos` that this one
  // follows in the same flow (the 0.8 ray on the layer "Item").
  bool IsBehindFallingItem(const engine::Vector3& startPos, const engine::Vector3& destPos) const;
  // Plays the look of the teleport entrance or exit the item passes.
  void TeleportationEffect(SquareM3* through);
  // Ends the moving part of a fall; an item whose square was taken away goes to the pool.
  void StopFallFinished();

  // The swap. SwitchDirection takes the drag's start minus the pointer's position now and,
  // past the least drag, picks the neighbour and starts Switching on the level controller.
  void SwitchDirection(engine::Vector3 delta);
  engine::Routine Switching();
  void ResetDrag();
  engine::WeakRef<SquareM3> neighborSquare;
  void ReplaceCurrentSquareToFalling(SquareM3* newSquare);
  // The idle nudge toward the square's fall direction, there and back in 0.5 s. `callback`
  // comes at every step once the nudge is under way, and once when it is cut short.
  engine::Routine DirectionAnimation(std::function<void()> callback);
  std::vector<Waypoint> GenerateWaypoints(SquareM3* targetSquare);
  void StartFallingTo(std::vector<Waypoint> waypoints);

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;

 private:
  engine::Routine ChangeTypeRoutine(std::function<void(ItemM3*)> callback, bool dontDestroy, bool destroyBlock);
  engine::Routine DestroyRoutine(bool showScore, bool particles, bool explEffect);
  engine::Routine RareUpdate();
  engine::Routine SmoothDestroyRoutine();
  engine::Routine HoldFallsWhileDestroying(engine::WeakRef<GameBlocker> blocker);
  engine::Routine AnimAwake();
  engine::Routine FallingCor(std::vector<Waypoint> waypoints, bool animate, std::function<void()> callback);
  void LandingMatchCheck();

  bool justCreatedItem_ = false;
  std::vector<engine::SpriteRenderer*> spriteRenderers_;
  std::shared_ptr<engine::AnimatorController> keptController_;
  engine::RoutineHandle rareUpdate_;
};

// An item at rest stands this far in front of its square.
inline constexpr float ITEM_DEPTH = 0.2f;
inline engine::Vector3 InFront(const engine::Vector3& p) { return {p.x, p.y, p.z - ITEM_DEPTH}; }
// The board shows every item it places at this scale.
inline constexpr float ITEM_SCALE = 0.42f;
// Items created above the board are drawn on this layer until they are inside.
inline constexpr std::string_view ITEM_MASK_LAYER = "Item mask";
inline constexpr std::string_view REPLACE_EFFECT_PATH = "Prefabs/Effects/Replace";
