/*
 * Builds a match-3 board from its stored field and answers position, path and item queries about
 * it. CreateField does the build in a fixed order: square objects, their types, fall topology and
 * chains, links between squares, decorations, position, then the first items. Squares, stored
 * layers, topology and chains share one index, col + row * maxCols, so they must stay aligned. The
 * build ends by starting DeleteMatches, a routine that recolours ready-made lines over several
 * frames before it moves the game status on. Items placed by the level carry tutorialItem, which
 * keeps them out of the recolouring and the marmalade draw.
 */
#include "game/match3_core/field_board_m3.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "engine/core/transform.h"
#include "engine/log/log.h"
#include "engine/time/random.h"
#include "game/match3_core/board_decorations.h"
#include "game/match3_core/combine_manager.h"
#include "game/match3_core/direction_cloud_effect_m3.h"
#include "game/match3_core/icolorable_component.h"
#include "game/match3_core/item_wait_conditions.h"
#include "game/match3_core/level_data.h"
#include "game/match3_core/level_manager_m3.h"
#include "game/match3_core/m3_context.h"
#include "game/match3_core/move_patterns.h"

namespace {

// None drops out of the switch and gives the zero vector, which points to no side.
engine::Vector2 SideVector(FlowDirection side) {
  switch (side) {
    case FlowDirection::Down:
      return DIRECTION_DOWN;
    case FlowDirection::Up:
      return DIRECTION_UP;
    case FlowDirection::Left:
      return DIRECTION_LEFT;
    case FlowDirection::Right:
      return DIRECTION_RIGHT;
    case FlowDirection::None:
      break;
  }
  return {0, 0};
}

// The last entry of blocks is the top layer, and an empty list counts as NONE. So {EmptySquare}
// and {} give false, while {EmptySquare, SugarSquare} gives true.
bool LastLayerIsBlock(const SquareBlocks& sb) {
  const SquareTypesM3 last = sb.blocks.empty() ? SquareTypesM3::NONE : sb.blocks.back().squareType;
  return last != SquareTypesM3::NONE && last != SquareTypesM3::EmptySquare;
}

}  // namespace

void FieldBoardM3::OnEnable() { GameField = gameObject(); }

// ---- building ----

void FieldBoardM3::CreateField() {
  // CreateField may run before OnEnable has set the node, and the squares need their parent from
  // the first one on.
  if (!GameField) GameField = gameObject();
  const int rows = std::max(fieldData.maxRows, 0);
  const int cols = std::max(fieldData.maxCols, 0);
  const std::size_t count = static_cast<std::size_t>(rows * cols);
  // A short square list reads as holes; the board never reads past its grid.
  if (fieldData.levelSquares.size() < count) {
    engine::Log::Warning("FieldBoardM3: " + std::to_string(fieldData.levelSquares.size()) + " squares for a board of " +
                         std::to_string(count) + "; the rest are holes");
    fieldData.levelSquares.resize(count);
  }
  squaresArray.assign(count, nullptr);

  bool chess = false;
  for (int row = 0; row < rows; ++row) {
    // The colour flips after each square, so an odd width already starts the next row on the other
    // colour. An even width needs this extra flip: with 4 columns, row 0 runs true, false, true,
    // false and row 1 starts with false.
    if (cols % 2 == 0) chess = !chess;
    for (int col = 0; col < cols; ++col) {
      CreateSquare(col, row, chess);
      chess = !chess;
    }
  }
  // Types are set in a second pass, when every square of the grid exists. A square that fails the
  // test below keeps the EmptySquare type CreateSquare gave it.
  for (std::size_t i = 0; i < count; ++i) {
    const SquareBlocks& sb = fieldData.levelSquares[i];
    // A hole stays a hole whatever its stored layers say.
    if (sb.IsHole()) continue;
    if (LastLayerIsBlock(sb) || sb.block >= SquareTypesM3::SugarSquare) squaresArray[i]->SetType(sb);
  }

  // Both read fieldData, so they come after the short list has been padded, and the sequences are
  // derived from the topology, which must exist first.
  topology_.emplace(fieldData);
  sequences_.emplace(*topology_, fieldData);
  if (sequences_->looped()) engine::Log::Warning("FieldBoardM3: the flow of this board runs in a loop");
  const FieldTopology& topology = *topology_;
  for (int i = 0; i < static_cast<int>(count); ++i) {
    SquareM3* square = squaresArray[static_cast<std::size_t>(i)].get();
    for (FlowDirection side : {FlowDirection::Right, FlowDirection::Down, FlowDirection::Left, FlowDirection::Up}) {
      if (topology.Walled(i, side)) square->directionRestriction.push_back(SideVector(side));
    }
    // Restrictions are kept for all four sides, but a border is drawn only for the right and down
    // sides, and not on a hole.
    if (!square->IsNone()) {
      if (topology.Walled(i, FlowDirection::Right)) SetBorderDirection(square, DIRECTION_RIGHT);
      if (topology.Walled(i, FlowDirection::Down)) SetBorderDirection(square, DIRECTION_DOWN);
    }
    // The pair (-1, -1) means no teleport. A destination outside the grid makes GetSquare return
    // null, so the link stays empty. If two squares lead to one exit, the exit remembers the later
    // one as its origin.
    if (square->teleportDestinationCoord != glm::ivec2{-1, -1}) {
      SquareM3* exit = GetSquare(engine::Vector2(square->teleportDestinationCoord));
      square->teleportDestination = exit;
      if (exit) exit->teleportOrigin = square;
    }
  }
  for (std::size_t i = 0; i < count; ++i) {
    squaresArray[i]->enterSquare =
        squaresArray[static_cast<std::size_t>(sequences_->EnterPointOf(static_cast<int>(i)))];
  }
  // Has to be counted before the flow groups are formed below, which fall back to this number when
  // no board is in play.
  enterPoints = static_cast<int>(
      std::count_if(squaresArray.begin(), squaresArray.end(), [](const auto& s) { return s->isEnterPoint; }));
  for (std::size_t i = 0; i < count; ++i) {
    const int next = topology[static_cast<int>(i)].next;
    squaresArray[i]->nextSquare = next >= 0 ? squaresArray[static_cast<std::size_t>(next)].get() : nullptr;
  }
  const auto chains = GetSquareSequence();
  for (std::size_t i = 0; i < count; ++i) {
    SquareM3* square = squaresArray[i].get();
    square->orderInSequence = sequences_->OrderInSequence(static_cast<int>(i));
    // A square that runs through several chains gets one of them, as chosen by FieldSequences. A
    // negative k means it is on no chain, and its sequence stays empty.
    const int k = sequences_->SequenceOf(static_cast<int>(i));
    square->sequence.clear();
    if (k >= 0)
      square->sequence.assign(chains[static_cast<std::size_t>(k)].begin(), chains[static_cast<std::size_t>(k)].end());
  }
  for (std::size_t i = 0; i < count; ++i) {
    SquareM3* square = squaresArray[i].get();
    square->sequenceBeforeThisSquare.clear();
    for (int s : sequences_->SquaresBefore(static_cast<int>(i))) {
      square->sequenceBeforeThisSquare.push_back(squaresArray[static_cast<std::size_t>(s)]);
    }
    const auto& chain = square->sequence;
    // True only when the whole chain is passable and holds an enter point, so a single hole or
    // undestroyable square anywhere along it, even below this square, makes it false. The value is
    // computed once here, and GetEmptySquares relies on it later.
    square->linkedEnterSquare = !chain.empty() && std::all_of(chain.begin(), chain.end(), [](const auto& s) {
      return !s->IsNone() && !s->undestroyable;
    }) && std::any_of(chain.begin(), chain.end(), [](const auto& s) { return s->isEnterPoint; });
  }
  const LevelData* level = LevelInPlay();
  const bool ingredientGoal = level && level->IsTargetByActionExist(CollectingTypes::ReachBottom);
  for (const auto& s : squaresArray) {
    if (!s->IsNone()) SetOutline(*s);
    CreateTeleports(*s);
    CreateSquareArrows(*s, ingredientGoal);
  }
  // Every board of a level is grouped with the count of the board in play when it is built.
  const FieldBoardM3* current = LevelManagerM3::THIS ? LevelManagerM3::THIS->field() : nullptr;
  std::vector<SquareM3*> squares;
  for (const auto& s : squaresArray) squares.push_back(s.get());
  DirectionCloudEffectM3::SetGroupSquares(squares, current ? current->enterPoints : enterPoints);
  // The pivot has to exist before SetPosY, which measures the shift from it. Without a pivot
  // GetPosition gives (0, 0), and the board would not be centred on y = 0.
  SetPivot();
  SetPosY(0);
  // The first fill must come before the clearing, which works on the items it finds. DeleteMatches
  // waits for the end of a frame in each pass, so it is still running when CreateField returns.
  GenerateNewItems(false);
  StartRoutine(DeleteMatches());
  LevelManagerM3* manager = LevelManagerM3::THIS.get();
  if (manager && manager->enableMarmalade()) CreateMarmalade();
}

void FieldBoardM3::CreateSquare(int col, int row, bool chessColor) {
  const std::size_t index = static_cast<std::size_t>(col + row * fieldData.maxCols);
  const SquareBlocks& sb = fieldData.levelSquares[index];
  // Rows grow downwards, so y falls as row rises. With a pitch of 1.2 and the first square at (0,
  // 0), column 2 of row 3 lies at (2.4, -3.6).
  const engine::Vector3 p{firstSquarePosition.x + squareWidth * col, firstSquarePosition.y - squareHeight * row, 0};
  engine::GameObject* copy = squarePrefab ? engine::Instantiate(squarePrefab.get(), GameField.get())
                                          : engine::GameObject::Create("Square", GameField.get());
  auto* renderer = copy->GetComponent<engine::SpriteRenderer>();
  if (chessColor && renderer) renderer->sprite = squareSprite1;
  copy->transform()->localPosition = p;
  auto* square = copy->GetComponent<SquareM3>();
  if (!square) square = copy->AddComponent<SquareM3>();
  squaresArray[index] = square;
  square->field = this;
  square->row = row;
  square->col = col;
  square->type = SquareTypesM3::EmptySquare;
  square->direction = sb.direction;
  square->isEnterPoint = sb.enterSquare;
  square->teleportDestinationCoord = sb.teleportCoordinatesLinked;
  // A hole still gets a square object, only unseen and of type NONE. The loops in CreateField
  // dereference every slot of squaresArray and depend on this.
  if (sb.IsHole()) {
    if (renderer) renderer->SetEnabled(false);
    square->type = SquareTypesM3::NONE;
  }
}

// Adds the wall as a child of the square, so it moves with it. The sprite is used unturned for the
// up and down sides and turned by 90 degrees for left and right.
void FieldBoardM3::SetBorderDirection(SquareM3* square, const engine::Vector2& dir) {
  engine::GameObject* wall = engine::GameObject::Create("Border", square->gameObject());
  auto* renderer = wall->AddComponent<engine::SpriteRenderer>();
  renderer->sortingOrder = 1;
  renderer->sprite = square->borderSprite;
  wall->transform()->localScale = {1, 1, 1};
  if (!SameDirection(dir, DIRECTION_DOWN) && !SameDirection(dir, DIRECTION_UP)) {
    wall->transform()->Rotate(engine::Vector3{0, 0, 1}, 90, engine::Space::Self);
  }
  LevelManagerM3* manager = LevelManagerM3::THIS.get();
  // The offset uses the level manager's square width, not this board's own, and applies it to
  // vertical sides too. With 1.2 and a direction of length 1 the wall sits 1.3 local units from
  // the square.
  const float width = manager ? manager->squareWidth : 1.2f;
  wall->transform()->localPosition = {dir.x * (width + 0.1f), dir.y * (width + 0.1f), 0};
}

void FieldBoardM3::SetPivot() {
  engine::GameObject* node = engine::GameObject::Create("Pivot", gameObject());
  const engine::Vector2 c = GetCenter();
  node->transform()->SetPosition({c.x, c.y, 0});
  pivot = node;
}

// ---- place ----

engine::Vector2 FieldBoardM3::GetPosition() const {
  if (!pivot) return {0, 0};
  const engine::Vector3 p = pivot->transform()->position();
  return {p.x, p.y};
}

// Moves the board so that its pivot, not its own origin, lands on y. With the pivot at -4.8 and y
// = 0 the board rises by 4.8, and the pivot, being its child, rises with it.
void FieldBoardM3::SetPosY(float y) {
  engine::Vector3 p = transform()->position();
  p.y += y - GetPosition().y;
  p.z = 0;
  transform()->SetPosition(p);
}

// Gives the middle of the box around all square positions, holes included, not their average. Nine
// unscaled rows of pitch 1.2 starting at y = 0 reach -9.6, so the centre is at -4.8.
engine::Vector2 FieldBoardM3::GetCenter() const {
  float minX = std::numeric_limits<float>::max(), minY = minX;
  // lowest() is the most negative float, whereas min() is the smallest positive one and would give
  // a wrong maximum for a board lying wholly at negative coordinates.
  float maxX = std::numeric_limits<float>::lowest(), maxY = maxX;
  bool any = false;
  for (const auto& s : squaresArray) {
    if (!s) continue;
    const engine::Vector3 p = s->transform()->position();
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
    any = true;
  }
  if (!any) return {0, 0};
  return {minX + (maxX - minX) / 2, minY + (maxY - minY) / 2};
}

// The height is taken as first minus last because y falls from row to row. The size runs between
// square positions, so nine unscaled columns of pitch 1.2 measure 9.6, one pitch less than nine
// widths.
engine::Rect FieldBoardM3::GetFieldRect() const {
  const SquareM3* first = GetSquare(0, 0);
  const SquareM3* last = GetSquare(fieldData.maxCols - 1, fieldData.maxRows - 1);
  if (!first || !last) return {};
  const engine::Vector3 a = first->transform()->position();
  const engine::Vector3 b = last->transform()->position();
  return {a.x, a.y, b.x - a.x, a.y - b.y};
}

// ---- lookups ----

SquareM3* FieldBoardM3::GetSquare(int col, int row, bool safe) const {
  const int cols = fieldData.maxCols;
  const int rows = fieldData.maxRows;
  // Also protects the clamps below, since std::clamp is undefined when its upper bound is under
  // its lower one.
  if (cols < 1 || rows < 1) return nullptr;
  if (safe) {
    col = std::clamp(col, 0, cols - 1);
    row = std::clamp(row, 0, rows - 1);
  } else if (col < 0 || col >= cols || row < 0 || row >= rows) {
    return nullptr;
  }
  const std::size_t index = static_cast<std::size_t>(col + row * cols);
  return index < squaresArray.size() ? squaresArray[index].get() : nullptr;
}

SquareM3* FieldBoardM3::GetSquare(const engine::Vector2& position) const {
  // nearbyint rounds halves to the even neighbour in the default rounding mode.
  const float col = std::nearbyint(position.x);
  const float row = std::nearbyint(position.y);
  // Converting a float that is not finite or does not fit an int is undefined, so such values are
  // refused before the casts.
  if (!std::isfinite(col) || !std::isfinite(row) || std::abs(col) > 1e6f || std::abs(row) > 1e6f) return nullptr;
  return GetSquare(static_cast<int>(col), static_cast<int>(row), false);
}

std::vector<SquareM3*> FieldBoardM3::GetSquares(bool) const {
  std::vector<SquareM3*> out;
  for (const auto& s : squaresArray) {
    if (s) out.push_back(s.get());
  }
  return out;
}

std::vector<ItemM3*> FieldBoardM3::GetItems(bool onlySimple, const std::vector<ItemM3*>* exceptItems,
                                            bool nonDestroying) const {
  std::vector<ItemM3*> out;
  for (const auto& s : squaresArray) {
    ItemM3* item = s ? s->Item() : nullptr;
    if (!item || std::find(out.begin(), out.end(), item) != out.end()) continue;
    if (exceptItems && std::find(exceptItems->begin(), exceptItems->end(), item) != exceptItems->end()) continue;
    // An item that is still plain but already has a next type set is on its way to becoming a
    // bonus, so it does not count as simple.
    if (onlySimple && (item->currentType != ItemsTypesM3::NONE || item->NextType() != ItemsTypesM3::NONE)) continue;
    if (nonDestroying && item->destroying) continue;
    out.push_back(item);
  }
  return out;
}

// Extends the list from startSquare along nextSquare, up to and including destSquare or up to the
// last free square before a blocked one. With A leading to B and B to a blocked C, an empty list
// becomes A, B. A null start, or a start equal to the destination, leaves the list as given.
std::vector<ItemM3::Waypoint> FieldBoardM3::GetWaypoints(SquareM3* startSquare, SquareM3* destSquare,
                                                         std::vector<SquareM3*> list) const {
  if (startSquare && startSquare != destSquare) {
    if (list.empty()) list.push_back(startSquare);
    SquareM3* current = startSquare;
    // No path is longer than the board, even on a flow that runs in a loop.
    for (std::size_t steps = 0; steps < squaresArray.size(); ++steps) {
      SquareM3* next = current->nextSquare.get();
      if (!next || !next->IsFree()) break;
      list.push_back(next);
      if (next == destSquare) break;
      current = next;
    }
  }
  std::vector<ItemM3::Waypoint> waypoints;
  for (SquareM3* s : list) waypoints.emplace_back(s->transform()->position(), s);
  return waypoints;
}

std::vector<std::vector<SquareM3*>> FieldBoardM3::GetSquareSequence() const {
  std::vector<std::vector<SquareM3*>> out;
  if (!sequences_) return out;
  for (const auto& chain : sequences_->sequences()) {
    auto& squares = out.emplace_back();
    for (int s : chain) squares.push_back(squaresArray[static_cast<std::size_t>(s)].get());
  }
  return out;
}

// ---- items ----

void FieldBoardM3::GenerateNewItems(bool falling) {
  // Once true this stays true, whatever a later call finds.
  IngredientsByEditor =
      IngredientsByEditor ||
      std::any_of(fieldData.levelSquares.begin(), fieldData.levelSquares.end(),
                  [](const SquareBlocks& sb) { return sb.item && sb.item->ItemType == ItemsTypesM3::INGREDIENT; });
  for (std::size_t i = 0; i < squaresArray.size(); ++i) {
    SquareM3* square = squaresArray[i].get();
    // Only the first fill puts items under solid squares. A falling refill skips them, because
    // nothing could drop in from above.
    if (!square || square->IsNone() || !square->CanGoInto() || square->Item() ||
        (falling && square->IsHaveSolidAbove())) {
      continue;
    }
    const std::optional<ItemForEditor>& preset = fieldData.levelSquares[i].item;
    // Level items belong to the first fill alone, and later refills ignore them. If GenItem
    // returns null, the square is still empty at the end and gets a plain item instead.
    if (!falling && preset && preset->IsPlaced()) {
      if (ItemM3* item = square->GenItem(false, preset->ItemType, preset->Color, &*preset)) {
        item->tutorialItem = true;
        item->itemForEditor = preset;
        square->SetItem(item);
      }
    }
    if (!square->Item()) GenSimpleItem(falling, square);
  }
}

void FieldBoardM3::GenSimpleItem(bool falling, SquareM3* square) {
  square->GenItem(falling, ItemsTypesM3::NONE, -1, nullptr);
}

// A new colour can complete another line, so one call does not prove the board clear, and
// DeleteMatches searches again after it.
void FieldBoardM3::ChangeFoundCombines(const std::vector<Combine>& combines) {
  for (const Combine& combine : combines) {
    for (ItemM3* item : combine.items) {
      if (!item->tutorialItem && item->colorableComponent) item->colorableComponent->RandomizeColor();
    }
  }
}

engine::Routine FieldBoardM3::DeleteMatches() {
  CombineManager local;
  CombineManager* inPlay = CombinesInPlay();
  // The local finder lives in the routine's frame, so the reference stays valid across the waits.
  CombineManager& finder = inPlay ? *inPlay : local;
  for (int pass = 1;; ++pass) {
    std::vector<Combine> all;
    std::vector<Combine> combs = finder.GetCombines(*this, all);
    ChangeFoundCombines(combs);
    ChangeFoundCombines(all);
    // This second search looks at the recoloured board, and its result decides whether another
    // pass is needed.
    combs = finder.GetCombines(*this, all);
    // A square of four of one colour would start play with a marmalade shape on the board.
    // Items the level places itself keep their colours, so their square does not count.
    std::vector<Combine> bonus;
    if (std::optional<Combine> block = GetMarmaladeCombines(*this);
        block && std::any_of(block->items.begin(), block->items.end(), [](ItemM3* i) { return !i->tutorialItem; })) {
      bonus.push_back(std::move(*block));
    }
    ChangeFoundCombines(bonus);
    co_await engine::EndOfFrame();
    // Combines without items do not count, as there is nothing in them to recolour.
    const bool anyItems = std::any_of(all.begin(), all.end(), [](const Combine& c) { return !c.items.empty(); });
    if (combs.empty() && !anyItems && bonus.empty()) break;
    if (pass >= MAX_CLEARING_PASSES) {
      // Items the level places itself are never recoloured, so their lines stay.
      engine::Log::Warning("FieldBoardM3: lines still on the board after " + std::to_string(pass) +
                           " passes; play starts with them");
      break;
    }
  }
  // Reached both when the board is clear and when the passes ran out, so the items are handled the
  // same way in either case.
  for (ItemM3* item : GetItems(false, nullptr, true)) item->Hide(false);
  // Named: a capturing lambda built inside the co_await is freed twice by this compiler.
  const auto anyFalling = KeepWaitingOn(std::make_shared<WaitWhileFall>(this));
  co_await engine::While(anyFalling);
  // The status moves on only after the fall has ended. The manager is looked up again because
  // frames have passed since the routine began.
  if (LevelManagerM3* current = LevelManagerM3::THIS.get()) current->SetGameStatus(GameStateM3::WaitForPopup);
}

// Turns up to two different plain items into marmalades. A pool of one gives one, and an empty
// pool gives none.
void FieldBoardM3::CreateMarmalade() {
  std::vector<ItemM3*> pool = GetItems(true, nullptr, true);
  std::erase_if(pool, [](ItemM3* item) { return item->tutorialItem; });
  if (pool.empty()) return;
  const std::size_t first = engine::Random::Pick(pool.size());
  ItemM3* chosen = pool[first];
  // Taken out of the pool so that the second draw cannot pick the same item.
  pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(first));
  // Made while the level is built, they hit no square: a hit would break the blocks and
  // spirals beside them before the player has seen them.
  chosen->SetNextType(ItemsTypesM3::MARMALADE);
  chosen->ChangeType(nullptr, false, false);
  // The pool was collected before the first change, so it is filtered again by the state the items
  // have now.
  std::erase_if(pool, [](ItemM3* item) { return item->currentType == ItemsTypesM3::MARMALADE || item->tutorialItem; });
  if (pool.empty()) return;
  ItemM3* second = pool[engine::Random::Pick(pool.size())];
  second->SetNextType(ItemsTypesM3::MARMALADE);
  second->ChangeType(nullptr, false, false);
}
