/*
 * Flies a launched piece with tweens and one coroutine, from take-off until it is back in its
 * resting placement. StartFly may claim a preset target, and SetDirection runs the launch steps,
 * whose last callback starts FindTargetLoop. That loop claims a target if none is held and starts
 * the homing tween, which goes back to the search when the target is lost and otherwise ends in
 * ReachItem. DestroyMarmalade then deactivates the object, and OnDisable gives up the claim and
 * resets the piece for another launch.
 */
#include "game/match3_core/marmalade_fly.h"

#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/resources.h"
#include "engine/tween/tween.h"
#include "game/match3_core/field_board_m3.h"
#include "game/match3_core/item_marmalade.h"
#include "game/match3_core/level_manager_m3.h"
#include "game/match3_core/random_points.h"
#include "game/match3_core/square_m3.h"

namespace {

constexpr int FLYING_ORDER = 10;
// Of the piece's resting scale.
constexpr float LAUNCH_SCALE = 1.5f;
// Also a factor of the resting scale, so a homing piece shrinks from 1.5 to 1.2 times its size.
constexpr float HOMING_SCALE = 1.2f;
// The effect where a piece lands is removed after this long.
constexpr float EXPLOSION_SECONDS = 2;

}  // namespace

void MarmaladeFly::Awake() {
  pos = transform()->localPosition;
  rot = transform()->localRotation;
  scale = transform()->localScale;
  thisItem = GetComponentInParent<ItemMarmalade>();
}

void MarmaladeFly::OnEnable() {
  if (particles) particles->SetActive(false);
  TargetItem = {};
  // Cleared on every activation, so a launch that spreads jelly has to set this after the object
  // is made active.
  setJelly = false;
  RestorePlacement();
}

void MarmaladeFly::OnDisable() {
  reachedTarget = false;
  searching_ = false;
  // Tweens are cancelled before the placement is restored, or a running one would pull the piece
  // away from its resting place again.
  engine::Tween::Cancel(gameObject());
  Release();
  StopAllRoutines();
  if (auto* renderer = GetComponent<engine::SpriteRenderer>()) {
    renderer->sortingLayerID = 0;
    renderer->sortingOrder = originSortingOrder;
  }
  RestorePlacement();
}

void MarmaladeFly::RestorePlacement() {
  transform()->localPosition = pos;
  transform()->localRotation = rot;
  transform()->localScale = scale;
}

// Records the target on both sides: in TargetItem and in the target's marker, which the searches
// of other pieces read. An empty target only clears TargetItem, which keeps the search loop going.
// A claim still held is not given back here, so Release has to come first.
void MarmaladeFly::Claim(const MarmaladeTarget& target) {
  TargetItem = target;
  if (target) *target.marker() = gameObject();
}

void MarmaladeFly::Release() {
  // Only this piece's own claim is taken back; another piece may have claimed since.
  if (TargetItem && TargetItem.marker()->get() == gameObject()) *TargetItem.marker() = nullptr;
  TargetItem = {};
}

void MarmaladeFly::SetDirection() {
  engine::GameObject* piece = gameObject();
  const engine::Vector3 world = transform()->position();
  const FieldBoardM3* board = FieldInPlay();
  const engine::Vector2 centre = board ? board->GetPosition() : engine::Vector2{0, 0};
  const engine::Vector2 u = InsideUnitCircle();
  const engine::Vector3 hover{centre.x + HOVER_RADIUS * u.x, centre.y + HOVER_RADIUS * u.y, world.z};
  // With the default startDirection a piece at (2, 3) first rises to (2, 4) while it grows and
  // makes one full turn, then moves to the hover point. At 1.5 seconds a step the search begins
  // after 3 seconds.
  engine::Tween::Sequence()
      .Append(engine::Tween::Move(piece, world - startDirection, animationTime))
      .Join(engine::Tween::Scale(piece, scale * LAUNCH_SCALE, animationTime))
      .Join(engine::Tween::RotateAround(piece, {0, 0, 1}, 360, animationTime))
      .Append(engine::Tween::Move(piece, hover, animationTime))
      .AppendCallback([this] {
        if (isActiveAndEnabled()) StartRoutine(FindTargetLoop());
      });
}

void MarmaladeFly::StartFly() {
  if (particles) particles->SetActive(true);
  if (auto* renderer = GetComponent<engine::SpriteRenderer>()) {
    renderer->SetSortingLayerName(std::string(ITEM_MASK_LAYER));
    renderer->sortingOrder = FLYING_ORDER;
  }
  const FieldBoardM3* board = FieldInPlay();
  if (!board) return;
  // After the first claim the TargetItem test fails for the remaining entries, so a piece takes
  // one target even if the list holds more free ones.
  for (const glm::ivec2& at : targets) {
    SquareM3* square = board->GetSquare(at.x, at.y, false);
    ItemM3* item = square ? square->Item() : nullptr;
    if (!TargetItem && item && !item->marmaladeTarget) Claim(MarmaladeTarget::Of(item));
  }
}

void MarmaladeFly::FindTarget() {
  const FieldBoardM3* board = FieldInPlay();
  if (!board) return;
  Claim(FindMarmaladeTarget(*board, setJelly, gameObject(), thisItem.get(), transform()->position()));
}

engine::Routine MarmaladeFly::FindTargetLoop() {
  searching_ = true;
  // A target already claimed by StartFly skips the loop. After a claim made here the loop waits
  // once more and tests again, so a target whose object vanished meanwhile is replaced.
  while (!TargetItem) {
    FindTarget();
    co_await engine::Seconds(SEARCH_EVERY);
  }
  searching_ = false;
  engine::GameObject* piece = gameObject();
  // Removes the homing tween that CheckTargetUpdate paused before a new one starts.
  engine::Tween::Cancel(piece);
  engine::Tween::Follow(piece, TargetItem.object(), HOMING_SECONDS)
      .SetEase(engine::Ease::InOutBack)
      .SetOnUpdate([this](float) { CheckTargetUpdate(); })
      .SetOnComplete([this] { ReachItem(); });
  engine::Tween::Scale(piece, {scale.x * HOMING_SCALE, scale.y * HOMING_SCALE, 0}, HOMING_SECONDS);
}

void MarmaladeFly::CheckTargetUpdate() {
  // During a search there is no homing to check, and a second FindTargetLoop must not start beside
  // the first.
  if (searching_) return;
  // For a square target this is the item standing on it, so the destruction of that item also
  // sends the piece searching.
  const ItemM3* standing = TargetItem.GetItem();
  const engine::GameObject* target = TargetItem.object();
  if (target && target->activeInHierarchy() && !(standing && standing->destroying)) return;
  engine::Tween::Pause(gameObject());
  // The old claim is given back, so that the target is free for later searches.
  Release();
  StartRoutine(FindTargetLoop());
}

void MarmaladeFly::ReachItem() {
  const engine::GameObject* target = TargetItem.object();
  if (!target || !target->activeInHierarchy()) {
    DestroyMarmalade();
    return;
  }
  const auto spreadJelly = [this](SquareM3* square) {
    if (setJelly && square) square->SetType(SquareTypesM3::JellyBlock, 1, SquareTypesM3::NONE, 1);
  };
  if (ItemM3* item = TargetItem.item.get()) {
    // The jelly is laid before the hit, because the square is reached through the item that is
    // about to be destroyed.
    spreadJelly(item->square.get());
    reachedTarget = true;
    if (callback) callback();
    // Only a plain or multicolour item is turned into nextItemType before it goes; an item of
    // another kind is destroyed as it is.
    const bool turns = item->currentType == ItemsTypesM3::NONE || item->currentType == ItemsTypesM3::MULTICOLOR;
    if (nextItemType != ItemsTypesM3::NONE && turns) {
      item->SetNextType(nextItemType);
      item->ChangeType([](ItemM3* made) { if (made) made->DestroyItem(false, true, nullptr, false); }, false, true);
      item->DestroyItem(false, true, nullptr, false);
    } else {
      item->DestroyItem(true, true, thisItem.get(), false);
    }
  } else if (SquareM3* square = TargetItem.square.get()) {
    square->DestroyBlock(false);
    spreadJelly(square);
    reachedTarget = true;
    if (callback) callback();
  }
  DestroyMarmalade();
}

// The effect is placed before the object is deactivated, because OnDisable moves the piece back to
// its resting place.
void MarmaladeFly::DestroyMarmalade() {
  if (engine::GameObject* effect = engine::Resources::LoadPrefab(explosion))
    engine::Destroy(engine::Instantiate(effect, transform()->position(), engine::Quat::identity), EXPLOSION_SECONDS);
  if (LevelManagerM3* manager = LevelManagerM3::THIS.get()) manager->FindMatches();
  gameObject()->SetActive(false);
}
