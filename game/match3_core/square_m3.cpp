/*
 * Runs one square of the board: its stack of layers, its item slot and its links to neighbours.
 * The same class serves as the square and as each layer on it. subSquares runs from bottom to top,
 * and GetSubSquare picks the layer that decides whether items may pass. SetType builds the stack,
 * and DestroyBlock takes one layer off per hit. When an entry square's slot is emptied, SetItem
 * starts CheckNullItem, which has GenItem take an item from the pool and send it falling.
 */
#include "game/match3_core/square_m3.h"

#include <algorithm>

#include "engine/core/transform.h"
#include "engine/log/log.h"
#include "engine/resources/resources.h"
#include "engine/time/random.h"
#include "engine/time/time.h"
#include "game/match3_core/animate_items.h"
#include "game/match3_core/board_looks.h"
#include "game/match3_core/field_board_m3.h"
#include "game/match3_core/layered_block_m3.h"
#include "game/match3_core/level_assets.h"
#include "game/match3_core/level_data.h"
#include "game/match3_core/level_manager_m3.h"
#include "game/match3_core/m3_context.h"
#include "game/match3_core/object_pooler.h"
#include "game/match3_core/target.h"
#include "game/match3_core/target_component.h"
#include "game/match3_core/target_counter.h"
#include "game/match3_meta/sound_base_m3.h"

bool SameDirection(const engine::Vector2& a, const engine::Vector2& b) {
  // Compares the squared length, so no root is needed: vectors less than 0.00001 apart count as
  // equal, which absorbs float rounding.
  const engine::Vector2 d = a - b;
  return d.x * d.x + d.y * d.y < 1e-10f;
}

namespace {

// A square hit during a turn loop ignores further hits for this long, in seconds.
constexpr float HIT_GUARD_SECONDS = 0.2f;
// An uncovered layer that a clear target asks for is counted this long after its hit.
constexpr double CLEAR_CHECK_SECONDS = 1.5;

GameStateM3 State() { return M3Context::GetGameStatus(); }

}  // namespace

// ---- item slot ----

void SquareM3::SetItem(ItemM3* item) {
  // Stored first, because the refill routine started at the end looks at the slot.
  item_ = item;
  if (item) {
    SquareM3* top = GetSubSquare();
    engine::SpriteRenderer* layer = GetSpriteRenderer();
    engine::SpriteRenderer* drawn = item->GetSpriteRenderer();
    IItemInterface* kind = item->GetTopItemInterface();
    if (layer && drawn && kind) {
      std::vector<engine::SpriteRenderer*> layers = GetSpriteRenderers();
      // True when the layer just below the top one also draws at or over the item. The orders are
      // then moved apart even if the top layer is already above.
      const bool secondAbove = subSquares.size() >= 2 && layers.size() >= 2 &&
                               layers[layers.size() - 2]->sortingOrder >= drawn->sortingOrder;
      if (top->aboveItem && (drawn->sortingOrder >= layer->sortingOrder || secondAbove)) {
        // The layer goes up by 2 and the item takes the layer's old order. With layer 3 and item
        // 5, the layer becomes 5 and the item 3.
        layer->sortingOrder += 2;
        kind->SetOrder(layer->sortingOrder - 2);
      } else if (!top->aboveItem && layer->sortingOrder >= drawn->sortingOrder) {
        // Here the item belongs on top: with layer 4 and item 2, the item moves to 5.
        kind->SetOrder(layer->sortingOrder + 1);
      }
    }
  }
  // Emptying an entry square asks for a new item, except while the level is regenerated or when
  // the object is off and could not run a routine.
  if (!item && isEnterPoint && State() != GameStateM3::RegenLevel && isActiveAndEnabled())
    StartRoutine(CheckNullItem());
}

// ---- passability ----

SquareM3* SquareM3::GetSubSquare() const {
  // A layer removed from the scene no longer answers; the one below it does.
  for (auto it = subSquares.rbegin(); it != subSquares.rend(); ++it) {
    if (SquareM3* layer = it->get()) return layer;
  }
  // With no living layer the square answers for itself, so callers never get null and need no
  // check.
  return const_cast<SquareM3*>(this);
}

bool SquareM3::CanGoInto() const {
  const SquareM3* top = GetSubSquare();
  return top->canMoveIn && !top->undestroyable;
}

bool SquareM3::CanGoOut() const {
  const SquareM3* top = GetSubSquare();
  return top->canMoveOut && !top->undestroyable;
}

bool SquareM3::IsObstacle() const {
  const SquareM3* top = GetSubSquare();
  // Blocking one direction is enough: a layer that lets items in but not out is an obstacle too.
  return !top->canMoveIn || !top->canMoveOut || top->undestroyable;
}

bool SquareM3::IsAvailable() const { return !IsNone() && !GetSubSquare()->undestroyable; }

bool SquareM3::IsHaveDestroybleObstacle() const {
  const SquareM3* top = GetSubSquare();
  // Narrower than IsObstacle: the layer must keep items out and be removable by hits.
  return !top->undestroyable && !top->canMoveIn;
}

bool SquareM3::IsTypeExist(SquareTypesM3 kind) const {
  // Searches the layers only; the square's own type is not compared.
  return std::any_of(subSquares.begin(), subSquares.end(),
                     [&](const auto& layer) { return layer && layer->type == kind; });
}

// ---- layer stack ----

std::vector<engine::GameObject*> SquareM3::GetBlockPrefab(SquareTypesM3 kind, int layer) {
  engine::GameObject* block = engine::Resources::LoadPrefab(BlockTemplate(kind));
  std::vector<engine::GameObject*> looks;
  if (!block) return looks;
  if (auto* layered = block->GetComponent<LayeredBlockM3>()) {
    // -1 takes all looks, and any other value takes those up to and including that index: layer 1
    // gives two looks.
    const std::size_t n = layer == -1 ? layered->layers.size() : static_cast<std::size_t>(std::max(layer + 1, 0));
    for (std::size_t i = 0; i < n && i < layered->layers.size(); ++i) {
      if (engine::GameObject* look = layered->layers[i].get()) looks.push_back(look);
    }
  }
  // A template without usable layered looks serves as its own single look, so the result is empty
  // only when the template is missing.
  if (looks.empty()) looks.push_back(block);
  return looks;
}

void SquareM3::SetType(const SquareBlocks& squareBlocks) {
  // No layer list means the older form, which gives one block kind and one obstacle kind with
  // counts.
  if (squareBlocks.blocks.empty()) {
    SetType(squareBlocks.block, squareBlocks.blockLayer, squareBlocks.obstacle, squareBlocks.obstacleLayer);
    return;
  }
  int run = 0;
  for (std::size_t i = 0; i < squareBlocks.blocks.size(); ++i) {
    const SquareTypeLayer& stored = squareBlocks.blocks[i];
    // Counts equal kinds directly below this one: for kinds A, A, B the run is 0, 1, 0. The second
    // A therefore takes its kind's second look, and a run longer than the looks stays at the last.
    run = i > 0 && squareBlocks.blocks[i - 1].squareType == stored.squareType ? run + 1 : 0;
    const std::vector<engine::GameObject*> looks = GetBlockPrefab(stored.squareType, -1);
    // A kind without a template has no look to take; the layer is skipped.
    engine::GameObject* look =
        looks.empty() ? nullptr
                      : looks[static_cast<std::size_t>(std::clamp(run, 0, static_cast<int>(looks.size()) - 1))];
    CreateSubblock(stored.squareType, look, static_cast<int>(i), stored);
  }
}

void SquareM3::AddLayer(SquareM3* layer, SquareTypesM3 kind) {
  // Jelly goes to the bottom, so a layer already present stays on top and keeps deciding what may
  // pass.
  if (kind == SquareTypesM3::JellyBlock) {
    subSquares.insert(subSquares.begin(), layer);
  } else {
    subSquares.push_back(layer);
  }
  // The square's type follows the top layer, which after adding jelly need not be the new one.
  type = GetSubSquare()->type;
}

void SquareM3::CreateSubblock(SquareTypesM3 kind, engine::GameObject* look, int index,
                              const SquareTypeLayer& layerSquare) {
  // These kinds stand for no layer, so nothing is put on the stack.
  if (!look || kind == SquareTypesM3::NONE || kind == SquareTypesM3::EmptySquare) return;
  // A spiral is an item in the slot rather than a layer, so it leaves the stack unchanged.
  if (kind == SquareTypesM3::SpiralBlock) {
    GenSpiral();
    return;
  }
  if (layerSquare.anotherSquare) {
    // The anchor must already hold its own layer of that kind; bad data gives nothing to share.
    SquareM3* anchor = field ? field->GetSquare(engine::Vector2(layerSquare.originalPos)) : nullptr;
    if (!anchor) return;
    for (const auto& shared : anchor->subSquares) {
      if (shared && shared->type == layerSquare.squareType) {
        // The layer object itself is shared, not copied, so one block covering several squares is
        // removed as one. IsCleared relies on finding the same object in each of their stacks.
        subSquares.push_back(shared);
        return;
      }
    }
    return;
  }
  engine::GameObject* copy = engine::Instantiate(look, gameObject());
  auto* layer = copy->GetComponent<SquareM3>();
  // A look without this component cannot act as a layer, so its copy is removed at once.
  if (!layer) {
    engine::DestroyImmediate(copy);
    return;
  }
  layer->mainSquare = this;
  layer->field = field;
  layer->hashCode = GetInstanceID();
  if (LevelData* level = LevelInPlay()) level->SetSquareTarget(copy, kind);
  const glm::ivec2 size = layer->sizeInSquares;
  engine::Transform* t = copy->transform();
  // Moves the picture from the first square to the middle of the block: 2 by 2 squares give
  // (0.975, -0.975), and 1 by 1 gives no shift.
  t->localPosition = {(size.x - 1) * 1.95f * 0.5f, (size.y - 1) * -1.95f * 0.5f, 0};
  t->localScale = {1, 1, 0};
  if (layerSquare.rotate) {
    t->Rotate(engine::Vector3{0, 0, 1}, -90, engine::Space::Self);
    // The quarter turn swaps width and height, so the shift is worked out anew: a block of 2 by 1
    // goes from (0.975, 0) to (0, -0.975).
    t->localPosition = {(size.y - 1) * 1.95f * 0.5f, (size.x - 1) * -1.95f * 0.5f, 0};
  }
  if (auto* r = copy->GetComponent<engine::SpriteRenderer>()) {
    engine::SpriteRenderer* own = gameObject()->GetComponent<engine::SpriteRenderer>();
    // Each later layer draws one step higher, so pictures stack in the stored order.
    r->sortingOrder = (own ? own->sortingOrder : 0) + index;
  }
  AddLayer(layer, kind);
  copy->name = std::string(EnumName(type));
  // The square takes the flag of the layer just added.
  undestroyable = layer->undestroyable;
}

void SquareM3::SetType(SquareTypesM3 kind, int sqLayer, SquareTypesM3 obstacleType, int obLayer) {
  const std::vector<engine::GameObject*> looks = GetBlockPrefab(kind, -1);
  // Adds block layers only for a kind the square does not have yet, and never on a hole or under
  // an undestroyable top.
  if (kind != type && !IsTypeExist(kind) && !IsNone() && !GetSubSquare()->undestroyable) {
    engine::SpriteRenderer* own = gameObject()->GetComponent<engine::SpriteRenderer>();
    // Asking for more layers than the kind has looks stops at its last look.
    for (int i = 0; i < sqLayer && i < static_cast<int>(looks.size()); ++i) {
      // Relies on the order of the enum: kinds before SugarSquare add no layer here. A new kind
      // must be placed on the right side of it.
      if (kind < SquareTypesM3::SugarSquare) continue;
      engine::GameObject* copy = engine::Instantiate(looks[static_cast<std::size_t>(i)], gameObject());
      auto* layer = copy->GetComponent<SquareM3>();
      if (!layer) {
        engine::DestroyImmediate(copy);
        continue;
      }
      layer->field = field;
      layer->hashCode = GetInstanceID();
      if (LevelData* level = LevelInPlay()) level->SetSquareTarget(copy, kind);
      copy->transform()->localScale = {1, 1, 0};
      copy->transform()->localPosition = {0, 0, -0.01f};
      if (auto* r = copy->GetComponent<engine::SpriteRenderer>()) r->sortingOrder = (own ? own->sortingOrder : 0) + i;
      AddLayer(layer, kind);
    }
  }
  // Comes after the blocks, so the obstacle ends up above them in the stack.
  if (obstacleType != SquareTypesM3::NONE) CreateObstacle(obstacleType, obLayer);
}

void SquareM3::CreateObstacle(SquareTypesM3 obstacleType, int obLayer) {
  if (obstacleType == SquareTypesM3::SpiralBlock) {
    GenSpiral();
    return;
  }
  const std::vector<engine::GameObject*> looks = GetBlockPrefab(obstacleType, -1);
  for (int i = 0; i < obLayer && i < static_cast<int>(looks.size()); ++i) {
    engine::GameObject* copy = engine::Instantiate(looks[static_cast<std::size_t>(i)], gameObject());
    auto* layer = copy->GetComponent<SquareM3>();
    if (!layer) {
      engine::DestroyImmediate(copy);
      continue;
    }
    // Links the obstacle to its square; Start also uses this link to leave the object's name
    // alone.
    layer->mainSquare = this;
    layer->field = field;
    layer->hashCode = GetInstanceID();
    if (LevelData* level = LevelInPlay()) level->SetSquareTarget(copy, obstacleType);
    copy->transform()->localPosition = {0, 0, -0.5f};
    copy->transform()->localScale = {1, 1, 0};
    AddLayer(layer, obstacleType);
    undestroyable = layer->undestroyable;
  }
}

void SquareM3::GenSpiral() {
  // Once the level is loaded, the item in the slot is put on the square's x and y while keeping
  // its own depth. The slot may be empty by then, hence the check.
  spiralHandler_ = M3Context::OnLevelLoaded().Add([this] {
    if (!Item()) return;
    engine::Transform* t = Item()->transform();
    const engine::Vector3 at = transform()->position();
    t->SetPosition({at.x, at.y, t->position().z});
  });
  GenItem(false, ItemsTypesM3::SPIRAL, -1, nullptr);
}

// ---- item generation ----

ItemM3* SquareM3::GenItem(bool falling, ItemsTypesM3 itemType, int color, const ItemForEditor* squareBlockItem) {
  // Refuses a hole that lets nothing in; callers must be ready for null.
  if (IsNone() && !CanGoInto()) return nullptr;
  ObjectPooler* pool = ObjectPooler::Instance.get();
  engine::GameObject* object = nullptr;
  if (pool) {
    // NONE leaves the choice open: an ingredient is tried first if the level collects them, and
    // otherwise a plain item is taken.
    if (itemType == ItemsTypesM3::NONE) {
      const LevelData* level = LevelInPlay();
      const bool ingredients = level && level->IsTargetByActionExist(CollectingTypes::ReachBottom);
      // Ingredients are not dropped onto an obstacle, nor at all when the board says that they are
      // placed by the editor.
      if (ingredients && !IsObstacle() && !(field && field->IngredientsByEditor)) object = GetIngredientItem();
    }
    if (!object) {
      object = pool->GetPooledObject(
          itemType == ItemsTypesM3::NONE ? std::string(ITEM_POOL_TAG) : std::string(EnumName(itemType)), this, true,
          false);
    }
    // If the pool has nothing under the kind's name, the last part of the stored item's template
    // path is tried as the tag.
    if (!object && squareBlockItem && !squareBlockItem->Item.empty()) {
      const std::string& path = squareBlockItem->Item;
      object = pool->GetPooledObject(path.substr(path.find_last_of('/') + 1), nullptr, true, false);
    }
  }
  ItemM3* item = object ? object->GetComponent<ItemM3>() : nullptr;
  if (!item) {
    engine::Log::Error("there is no " + std::string(EnumName(itemType)) + " in pool ");
    return nullptr;
  }
  if (itemType != ItemsTypesM3::NONE && item->anim) item->anim->SetTrigger("bonus_appear");
  object->transform()->localScale = {ITEM_SCALE, ITEM_SCALE, 0};
  item->square = this;
  // -1 lets the item find its own colour; any other value is set as given.
  if (color == -1) {
    item->GenColor();
  } else {
    item->SetColor(color);
  }
  item->needFall = falling;
  item->field = field;
  item->CheckPlusFive();
  const engine::Vector3 at = transform()->position();
  if (!falling) object->transform()->SetPosition({at.x, at.y, -ITEM_DEPTH});
  const GameStateM3 state = State();
  // During play or the tutorial the new item does not take the slot while an item at rest waits
  // further up the chain. In other states it takes the slot at once.
  if (!((state == GameStateM3::Playing || state == GameStateM3::Tutorial) && IsHaveFallingItemsAbove())) SetItem(item);
  if (falling) {
    // A falling item starts one square back against the flow. With flow downwards and a height of
    // 1.2, a square at y 3 gets its item at y 4.2.
    const float height = field ? field->squareHeight : 1.2f;
    const engine::Vector2 back = GetReverseDirection() * height;
    object->transform()->SetPosition({at.x + back.x, at.y + back.y, at.z - ITEM_DEPTH});
    item->SetJustCreatedItem(true);
  }
  item->needFall = falling;
  // Comes last, since the path starts from the item's final position and needs its square and
  // field to be set.
  item->StartFallingTo(item->GenerateWaypoints(this));
  return item;
}

engine::GameObject* SquareM3::GetIngredientItem() {
  LevelData* level = LevelInPlay();
  LevelManagerM3* manager = LevelManagerM3::THIS.get();
  ObjectPooler* pool = ObjectPooler::Instance.get();
  if (!level || !manager || !pool) return nullptr;
  std::vector<std::shared_ptr<TargetCounter>> open;
  // Goals already reached are left out, so no more ingredients come for them.
  for (const auto& counter : level->GetTargetsByAction(CollectingTypes::ReachBottom))
    if (counter && !counter->IsTotalTargetReached()) open.push_back(counter);
  if (open.empty()) return nullptr;
  const TargetCounter& goal = *open[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(open.size())))];
  const auto counts = [&](const std::shared_ptr<engine::Sprite>& sprite) {
    // An item counts for the goal if its sprite's name is among the goal's extra objects.
    return sprite && std::find(goal.extraObjects.begin(), goal.extraObjects.end(), sprite->name) != goal.extraObjects.end();
  };
  int onBoard = 0;
  if (FieldBoardM3* board = manager->field())
    for (ItemM3* item : board->GetItems(false, nullptr, true)) onBoard += counts(item->GetSprite());
  int flying = 0;
  // Ingredients flying to the goal have left the board but may not be counted yet; without them
  // too many would be dropped.
  for (const auto& flight : manager->animateItems) {
    const auto* shown = flight ? flight->GetComponent<engine::SpriteRenderer>() : nullptr;
    flying += shown && counts(shown->sprite);
  }
  const engine::GameObject* prefab = engine::Resources::LoadPrefab(goal.targetPrefab);
  const ItemM3* kind = prefab ? prefab->GetComponent<ItemM3>() : nullptr;
  // Without a readable prefab the allowance is 0, so the next test returns no ingredient.
  const int most = kind ? kind->SpawnAmount.SpawnAmount : 0;
  // Keeps to the allowance and to what is still needed: with 3 to collect, 1 on the board and 1
  // flying, one more may come; with 2 on the board, none. The square with order 0 never gets one.
  if (onBoard + flying >= most || goal.count - onBoard - flying < 1 || orderInSequence == 0) return nullptr;
  // The chance is one in a third of the limit: 30 left gives 1 in 10. Below 6 the divisor is 1, so
  // the ingredient is certain.
  if (engine::Random::Range(0, std::max(level->limit / 3, 1)) != 0) return nullptr;
  const std::string& path = goal.targetPrefab;
  engine::GameObject* object = pool->GetPooledObject(path.substr(path.find_last_of('/') + 1), this, true, false);
  if (object && !goal.extraObject.empty()) {
    if (auto* shown = object->GetComponentInChildren<engine::SpriteRenderer>()) shown->sprite = BoardLooks::Get(goal.extraObject);
  }
  return object;
}

engine::Routine SquareM3::CheckNullItem() {
  for (;;) {
    // Waits for the end of the frame, so an item that reaches the slot within it is seen and no
    // second one is made.
    co_await engine::EndOfFrame();
    if (Item()) co_return;
    // For an entry square both chain checks answer false at once, so an empty slot gets its item
    // on the first pass. The next pass then finds the item and ends the routine.
    if (!IsHaveSolidAbove() && !IsHaveItemsAbove() && isEnterPoint) {
      // Without an item to take (an empty pool) the next frames would only fail again.
      if (!GenItem(true, ItemsTypesM3::NONE, -1, nullptr)) co_return;
    } else if (IsHaveDestroybleObstacle()) {
      co_return;
    }
  }
}

// ---- the chain above ----

bool SquareM3::IsHaveFallingItemsAbove() const {
  // An entry square is the start of its flow, so nothing can come from above.
  if (isEnterPoint) return false;
  return std::any_of(sequenceBeforeThisSquare.begin(), sequenceBeforeThisSquare.end(), [](const auto& s) {
    ItemM3* item = s ? s->Item() : nullptr;
    // Looks for an item at rest, one neither falling nor marked to fall.
    return item && !item->falling && !item->needFall;
  });
}

bool SquareM3::IsHaveSolidAbove() const {
  if (isEnterPoint) return false;
  return std::any_of(sequenceBeforeThisSquare.begin(), sequenceBeforeThisSquare.end(), [this](const auto& s) {
    // The square skips itself, so its own layers do not count as an obstacle above. A hole
    // anywhere in the chain counts as solid.
    return s && s.get() != this && (!s->CanGoInto() || !s->CanGoOut() || s->IsNone());
  });
}

bool SquareM3::IsHaveItemsAbove() const {
  if (isEnterPoint) return false;
  // Obstacles in between make no difference here, unlike in IsItemAbove.
  return std::any_of(sequenceBeforeThisSquare.begin(), sequenceBeforeThisSquare.end(),
                     [](const auto& s) { return s && s->Item(); });
}

bool SquareM3::IsItemAbove() const {
  if (isEnterPoint) return false;
  for (const auto& s : sequenceBeforeThisSquare) {
    // The order of the walk matters: a hole or an obstacle met before the first item cuts it off,
    // so the answer is false.
    if (!s || s->IsNone() || s->IsObstacle()) return false;
    if (s->Item()) return true;
  }
  return false;
}

// ---- fall-out and colours ----

void SquareM3::CheckFallOut() {
  ItemM3* item = Item();
  if (FallStoppedInPlay() || !item || !CanGoOut()) return;
  const engine::Vector3 a = item->transform()->position();
  const engine::Vector3 b = transform()->position();
  // An item still far from the square's centre is on its way here, and must arrive before it is
  // sent on.
  if (glm::distance(engine::Vector2(a.x, a.y), engine::Vector2(b.x, b.y)) > FALL_OUT_DISTANCE) return;
  SquareM3* target = GetNextSquareRecursively(this);
  // The walk returns this square itself when there is no way on, and then the item stays.
  if (target && target != this && target->CanGoInto() && !target->Item()) item->ReplaceCurrentSquareToFalling(target);
}

int SquareM3::GetMatchColorAround(int color) const {
  // A missing square and an empty one both read as -1.
  auto colorOf = [](const SquareM3* s) { return s && s->Item() ? s->Item()->color() : -1; };
  auto pair = [&](SquareM3* (SquareM3::*step)(bool, bool) const) {
    // The second square is looked up from the first, so the restrictions of each apply to its own
    // step.
    const SquareM3* first = (this->*step)(true, false);
    const SquareM3* second = first ? (first->*step)(true, false) : nullptr;
    return std::pair<int, int>{colorOf(first), colorOf(second)};
  };
  const auto [b1, b2] = pair(&SquareM3::GetNeighborBottom);
  const auto [t1, t2] = pair(&SquareM3::GetNeighborTop);
  const auto [r1, r2] = pair(&SquareM3::GetNeighborRight);
  const auto [l1, l2] = pair(&SquareM3::GetNeighborLeft);
  int n = (b1 == color) + (b2 == color);
  if (t1 == color) n = 1;
  if (t2 == color) n = n + 1;
  if (r1 == color) n = 1;
  if (r2 == color) n = n + 1;
  if (l1 == color) n = 1;
  if (l2 == color) n = n + 1;
  return n;
}

void SquareM3::DestroyBlock(bool destroyTarget) {
  LevelManagerM3* manager = LevelManagerM3::THIS.get();
  // Hits of one pass of the turn loop count once. The guard ends with its time rather than
  // with a delayed call, which a switched-off object would lose, leaving the square deaf.
  if (destroyIteration != 0 && engine::Time::time() - hitTime_ < HIT_GUARD_SECONDS) return;
  destroyIteration = manager ? manager->destLoopIterations : 0;
  hitTime_ = engine::Time::time();
  if (GetSubSquare()->undestroyable || cannotBeDestroy) return;
  // A hit on an open square spreads to its four neighbours but affects only blocked ones and
  // spirals. A blocked neighbour does not pass it on, and a spiral does not pass it to another
  // open spiral.
  if (CanGoInto()) {
    const bool ownSpiral = Item() && Item()->currentType == ItemsTypesM3::SPIRAL;
    for (SquareM3* p : GetAllNeghborsCross()) {
      const bool spiral = p->Item() && p->Item()->currentType == ItemsTypesM3::SPIRAL;
      if (!p->CanGoInto() || (spiral && !ownSpiral)) p->DestroyBlock(false);
    }
  }
  if (Item() && Item()->currentType == ItemsTypesM3::SPIRAL) Item()->DestroyItem(false, true, nullptr, false);
  // Layers destroyed elsewhere must go before the top is taken, as RemoveTopLayer decides by
  // whether the list is empty.
  std::erase_if(subSquares, [](const engine::WeakRef<SquareM3>& layer) { return !layer; });
  SquareM3* top = GetSubSquare();
  // A layer only its clear target removes, and jelly, stay; the clear check still runs.
  const bool kept = top == this || (top->cannotBeDestroy && !destroyTarget) || type == SquareTypesM3::JellyBlock;
  if (!kept) {
    // A layer with a TargetComponent gets neither the sound nor the flight made here.
    if (!top->GetComponent<TargetComponent>()) {
      if (SoundBaseM3* sound = SoundBaseM3::Instance.get()) sound->PlayOneShot(sound->block_destroy);
      if (manager) {
        // While the last layer's flight is under way the square takes no further hit.
        const int link = GetInstanceID();
        for (const auto& flight : manager->animateItems)
          if (flight && flight->linkObjectHash == link) return;
        auto* flight = engine::GameObject::Create("AnimateItems")->AddComponent<AnimateItems>();
        manager->animateItems.emplace_back(flight);
        // This link is what the loop above looks for, so it must be set for the square to be
        // protected during the flight.
        flight->linkObjectHash = link;
        const engine::Vector3 scale = top->transform()->localScale;
        flight->InitAnimation(top->gameObject(), {transform()->position().x, -5}, {scale.x, scale.y, 1}, nullptr);
      }
    }
    // Counted and scored while the layer still exists, since RemoveTopLayer destroys it.
    Target::CheckSquare({top});
    if (manager) manager->ShowPopupScore(top->score, transform()->position(), 0);
    RemoveTopLayer(top);
    // Setting an empty slot to empty again looks idle, but it starts the refill of an entry square
    // that has just opened.
    if (CanGoInto() && !Item()) SetItem(nullptr);
  }
  if (GetSubSquare()->isSquareToClear && isActiveAndEnabled()) StartRoutine(CheckClearTarget());
  if (!IsNone() && !IsObstacle() && !Item()) SetItem(nullptr);
}

void SquareM3::RemoveTopLayer(SquareM3* layer) {
  // Taken off the list before it is destroyed, so GetSubSquare already answers with the layer
  // beneath when type is set.
  std::erase_if(subSquares, [&](const engine::WeakRef<SquareM3>& s) { return s.get() == layer; });
  engine::Destroy(layer->gameObject());
  type = subSquares.empty() ? SquareTypesM3::EmptySquare : GetSubSquare()->type;
}

engine::Routine SquareM3::CheckClearTarget() {
  co_await engine::Seconds(CLEAR_CHECK_SECONDS);
  // Read after the wait, because the top layer may have changed in the meantime.
  SquareM3* layer = GetSubSquare();
  LevelData* level = LevelInPlay();
  if (!level || !layer->IsCleared()) co_return;
  for (const auto& counter : level->GetTargetsByAction(CollectingTypes::Clear)) {
    engine::SpriteRenderer* shown = GetSpriteRenderer();
    // A goal is matched by the sprite now shown, whose name must equal the goal's extra object.
    if (!shown || !shown->sprite || shown->sprite->name != counter->extraObject) continue;
    counter->CheckTarget({this}, false);
    GetSubSquare()->SetEnabled(false);
    // Clears the hit guard, so a recent hit cannot swallow the call below. Its true argument lets
    // a layer go that ordinary hits leave in place.
    destroyIteration = 0;
    DestroyBlock(true);
  }
}

bool SquareM3::IsCleared() const {
  FieldBoardM3* board = field.get();
  if (!board) return false;
  bool held = false;
  for (SquareM3* square : board->GetSquares()) {
    const bool holds = std::any_of(square->subSquares.begin(), square->subSquares.end(),
                                   [&](const auto& s) { return s.get() == this; });
    if (!holds) continue;
    // A layer spread over several squares is cleared only when it lies on top in all of them; one
    // covered square is enough to refuse.
    if (square->GetSubSquare() != this) return false;
    held = true;
  }
  // False as well when no square of the board holds this layer.
  return held;
}

engine::SpriteRenderer* SquareM3::GetSpriteRenderer() const {
  // Looks at the last entry only; if that layer is gone or has no renderer, the square's own
  // renderer is used.
  if (!subSquares.empty() && subSquares.back()) {
    if (auto* r = subSquares.back()->gameObject()->GetComponent<engine::SpriteRenderer>()) return r;
  }
  return gameObject()->GetComponent<engine::SpriteRenderer>();
}

std::vector<engine::SpriteRenderer*> SquareM3::GetSpriteRenderers() const {
  std::vector<engine::SpriteRenderer*> out;
  if (subSquares.empty()) {
    if (auto* r = gameObject()->GetComponent<engine::SpriteRenderer>()) out.push_back(r);
    return out;
  }
  // Kept from bottom to top, since SetItem takes the last but one as the layer under the top.
  for (const auto& layer : subSquares) {
    if (!layer) continue;
    if (auto* r = layer->gameObject()->GetComponent<engine::SpriteRenderer>()) out.push_back(r);
  }
  return out;
}

// ---- topology ----

SquareM3* SquareM3::Neighbour(int dCol, int dRow, const engine::Vector2& side, bool considerRestrictions,
                              bool safe) const {
  // The restriction is this square's own; the neighbour's list is not consulted.
  if (considerRestrictions && IsDirectionRestricted(side)) return nullptr;
  return field ? field->GetSquare(col + dCol, row + dRow, safe) : nullptr;
}

SquareM3* SquareM3::GetNeighborBottom(bool considerRestrictions, bool safe) const {
  // Rows count downwards, so the square below is row + 1, although the down direction has a
  // negative y.
  return Neighbour(0, 1, DIRECTION_DOWN, considerRestrictions, safe);
}
SquareM3* SquareM3::GetNeighborTop(bool considerRestrictions, bool safe) const {
  return Neighbour(0, -1, DIRECTION_UP, considerRestrictions, safe);
}
SquareM3* SquareM3::GetNeighborLeft(bool considerRestrictions, bool safe) const {
  return Neighbour(-1, 0, DIRECTION_LEFT, considerRestrictions, safe);
}
SquareM3* SquareM3::GetNeighborRight(bool considerRestrictions, bool safe) const {
  return Neighbour(1, 0, DIRECTION_RIGHT, considerRestrictions, safe);
}

bool SquareM3::IsDirectionRestricted(const engine::Vector2& dir) const {
  return std::any_of(directionRestriction.begin(), directionRestriction.end(),
                     [&](const engine::Vector2& d) { return SameDirection(d, dir); });
}

std::vector<SquareM3*> SquareM3::GetAllNeghborsCross() const {
  std::vector<SquareM3*> out;
  for (SquareM3* s : {GetNeighborBottom(), GetNeighborTop(), GetNeighborLeft(), GetNeighborRight()}) {
    // Holes are left out, so callers may use each result without a check.
    if (s && !s->IsNone()) out.push_back(s);
  }
  return out;
}

SquareM3* SquareM3::GetPreviousSquare(bool safe) const {
  // A teleport exit is fed by its entrance, whatever flows beside it.
  if (teleportOrigin) return teleportOrigin.get();
  // A neighbour feeds this square if its own flow points here: the one below must flow up. If
  // several do, the first in the order bottom, top, left, right wins.
  if (SquareM3* s = GetNeighborBottom(true, safe); s && SameDirection(s->direction, DIRECTION_UP)) return s;
  if (SquareM3* s = GetNeighborTop(true, safe); s && SameDirection(s->direction, DIRECTION_DOWN)) return s;
  if (SquareM3* s = GetNeighborLeft(true, safe); s && SameDirection(s->direction, DIRECTION_RIGHT)) return s;
  if (SquareM3* s = GetNeighborRight(true, safe); s && SameDirection(s->direction, DIRECTION_LEFT)) return s;
  return nullptr;
}

engine::Vector2 SquareM3::GetReverseDirection() const {
  if (SameDirection(direction, DIRECTION_UP)) return DIRECTION_DOWN;
  if (SameDirection(direction, DIRECTION_LEFT)) return DIRECTION_RIGHT;
  if (SameDirection(direction, DIRECTION_RIGHT)) return DIRECTION_LEFT;
  // Flow downwards ends here, and so does an unset direction of (0, 0).
  return DIRECTION_UP;
}

ItemM3* SquareM3::GetItemAbove() const {
  if (isEnterPoint) return nullptr;
  bool before = false;
  for (const auto& s : sequenceBeforeThisSquare) {
    if (!s) continue;
    before = true;
    if (s->IsNone()) return nullptr;
    if (s->IsObstacle()) return nullptr;
    if (s->Item()) return s->Item();
  }
  // The chain was there but held no item, so the answer is final. Only without a chain is the
  // direct predecessor asked.
  if (before) return nullptr;
  SquareM3* previous = GetPreviousSquare(false);
  return previous ? previous->Item() : nullptr;
}

SquareM3* SquareM3::GetNextSquareRecursively(const SquareM3* originSquare) const {
  const SquareM3* current = this;
  // A flow that runs in a loop would never end the walk; no chain is longer than the board.
  const std::size_t most = field ? field->squaresArray.size() : 0;
  for (std::size_t steps = 0; steps < most; ++steps) {
    SquareM3* next = current->nextSquare.get();
    if (!next || next->IsNone() || next->Item() || !next->CanGoInto()) break;
    const float gridDistance =
        glm::distance(engine::Vector2(current->row, current->col), engine::Vector2(next->row, next->col));
    // A step to an adjoining square always passes. A longer jump, such as 4 rows through a
    // teleport, passes only if the order drops by less than 2 from the origin: 5 to 4 goes on, 5
    // to 3 stops.
    if (!(gridDistance < 2 || originSquare->orderInSequence - next->orderInSequence < 2)) break;
    current = next;
  }
  return const_cast<SquareM3*>(current);
}

void SquareM3::Start() {
  // A layer linked to a main square keeps the name it got when it was made.
  if (!mainSquare) gameObject()->name = "Square_" + std::to_string(col) + "_" + std::to_string(row);
  const LevelData* level = LevelInPlay();
  const auto* own = gameObject()->GetComponent<engine::SpriteRenderer>();
  if (level && own && own->sprite && level->IsTargetByActionExist(CollectingTypes::Clear)) {
    const std::vector<std::string> sprites = level->GetTargetSprites();
    // Marks the object when its own sprite is one the targets ask for; DestroyBlock reads this
    // flag on the top layer to start the clear check.
    isSquareToClear = std::find(sprites.begin(), sprites.end(), own->sprite->name) != sprites.end();
  }
}
