/*
 * Tracks what one goal still needs, up to the request for a win check. Board reports enter through
 * CheckTarget and CheckBottom, are sorted by collectingAction and mostly meet in OnCheckTarget,
 * which launches a flight whose arrival calls changeCount. Spread goals turn squares into jelly
 * instead. Goals with SetCount::FromLevel can also be recounted from the scene through
 * GetCountForSquares. Sprite names in extraObjects are the key by which both paths recognise what
 * counts.
 */
#include "game/match3_core/target_counter.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/log/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"
#include "engine/tween/tween.h"
#include "game/match3_core/animate_items.h"
#include "game/match3_core/level_manager_m3.h"
#include "game/match3_core/target_component.h"
#include "game/match3_meta/target_gui.h"

namespace {

// The sprite renderers that show a board object: an item's (its children's included),
// a square's layers (its own without layers), else the object's own.
std::vector<engine::SpriteRenderer*> RenderersOf(engine::GameObject* obj) {
  if (auto* item = obj->GetComponent<ItemM3>()) return item->GetSpriteRenderers();
  if (auto* square = obj->GetComponent<SquareM3>()) return square->GetSpriteRenderers();
  return obj->GetComponents<engine::SpriteRenderer>();
}

// An item off the board (pooled, or on its way there) is never at the bottom.
bool IsBottomOf(engine::GameObject* obj) {
  if (auto* item = obj->GetComponent<ItemM3>()) return item->IsBottom();
  if (auto* square = obj->GetComponent<SquareM3>()) return square->IsBottom();
  return false;
}

// NONE is static because a reference is returned; a missing renderer or sprite reads as the empty
// name, which Matches rejects.
const std::string& SpriteName(const engine::SpriteRenderer* renderer) {
  static const std::string NONE;
  return renderer && renderer->sprite ? renderer->sprite->name : NONE;
}


// The square a flight counts: a layer stands for the square that made it; a square
// without layers for itself.
int LinkHash(const SquareM3& square) { return square.hashCode != 0 ? square.hashCode : square.GetInstanceID(); }

}  // namespace

TargetCounter::TargetCounter(std::string prefab, int n, std::vector<std::string> sprites, int c, TargetContainer kind,
                             bool notFinishUntilMoveOut, const TargetObject& entry, const LevelData* level)
    : targetPrefab(std::move(prefab)), count(n), targetLevel(std::move(kind)) {
  // A star goal shown as score swaps the given count for a threshold: with CountDrawer.count 2 it
  // becomes level->star2. Any number outside 1 to 3, or no level, keeps n.
  if (targetLevel.IsStars() && entry.ShowTheScoreForStar.ShowTheScore) {
    showScores = true;
    if (level) {
      switch (entry.CountDrawer.count) {
        case 1:
          count = level->star1;
          break;
        case 2:
          count = level->star2;
          break;
        case 3:
          count = level->star3;
          break;
        default:
          break;
      }
    }
  }
  extraObjects = std::move(sprites);
  if (!extraObjects.empty()) {
    extraObject = extraObjects.front();
    // The first entry flagged uiSprite replaces the front of extraObjects as the header look. This
    // changes only the picture, not which looks count.
    for (const SpriteObject& sprite : entry.sprites)
      if (sprite.uiSprite) {
        extraObject = sprite.icon;
        break;
      }
  }
  collectingAction = targetLevel.collectAction;
  if (targetLevel.setCount == SetCount::FromLevel && collectingAction == CollectingTypes::Spread) {
    // Counters are made before their boards: each jelly layer the board makes adds 1.
    count = 0;
  } else {
    // The recount reads extraObjects and collectingAction, so both must be set before this point.
    // Kinds not counted from the level get count back unchanged.
    count = GetCountForSquares(false);
  }
  // Savecount keeps the starting value, from which star goals later subtract the score or stars
  // reached.
  Savecount = preCount = count;
  NotFinishUntilMoveOut = notFinishUntilMoveOut;
  color = c;
}

TargetCounter::~TargetCounter() {
  // The pulse repeats without end, so it has to be stopped here; without a current runtime the
  // cancel is skipped.
  if (engine::Runtime::Current() && pulse_.IsActive()) engine::Tween::Cancel(pulse_);
}

bool TargetCounter::Matches(const engine::SpriteRenderer* renderer) const {
  const std::string& name = SpriteName(renderer);
  return !name.empty() && std::find(extraObjects.begin(), extraObjects.end(), name) != extraObjects.end();
}

void TargetCounter::CheckTarget(const std::vector<ItemM3*>& items) {
  for (ItemM3* item : items)
    if (item) OnCheckTarget(item->gameObject());
}

void TargetCounter::CheckTarget(const std::vector<SquareM3*>& squares, bool afterDestroy) {
  switch (collectingAction) {
    // One square showing the goal's look is enough to turn the whole report into jelly: of three
    // reported squares with one match, all three get SetType.
    case CollectingTypes::Spread: {
      const bool showsGoal = std::any_of(squares.begin(), squares.end(), [&](SquareM3* square) {
        if (!square) return false;
        const auto renderers = square->GetSpriteRenderers();
        return std::any_of(renderers.begin(), renderers.end(), [&](auto* r) { return Matches(r); });
      });
      if (!showsGoal) return;
      for (SquareM3* square : squares)
        if (square) square->SetType(SquareTypesM3::JellyBlock, 1, SquareTypesM3::NONE, 1);
      return;
    }
    case CollectingTypes::Clear:
      // Clear goals ignore the reported squares and scan every marked layer in the scene, and only
      // on reports made before destruction.
      if (afterDestroy) return;
      for (TargetComponent* marked : engine::FindObjectsOfType<TargetComponent>()) {
        auto* layer = marked->GetComponent<SquareM3>();
        if (layer && Matches(marked->GetComponent<engine::SpriteRenderer>()) && layer->IsCleared())
          OnCheckTarget(marked->gameObject());
      }
      return;
    // Both actions share this path because OnCheckTarget does the bottom-row test itself.
    case CollectingTypes::Destroy:
    case CollectingTypes::ReachBottom:
      for (SquareM3* square : squares)
        if (square) OnCheckTarget(square->gameObject());
      return;
  }
}

void TargetCounter::CheckBottom() {
  FieldBoardM3* board = FieldInPlay();
  if (!board) return;
  // A square heading several chains stands once per chain; its item leaves at the first visit.
  for (SquareM3* square : board->GetBottomRow()) {
    ItemM3* item = square->Item();
    if (!item || item->falling) continue;
    const auto sprite = item->GetSprite();
    if (!sprite || std::find(extraObjects.begin(), extraObjects.end(), sprite->name) == extraObjects.end()) continue;
    // The hit test must precede the removal, since it takes the flight's picture and scale from
    // the item. The item is removed even when no flight starts, for example because count is
    // already 0.
    OnCheckTarget(item->gameObject());
    item->DestroyBehaviour();
  }
}

// Finds the matching renderer drawn on top, skips hits already in flight, then launches a flight
// to the header. Star goals additionally recompute their count from the level's progress, whether
// or not a look matched.
void TargetCounter::OnCheckTarget(engine::GameObject* obj) {
  if (!obj) return;
  if (collectingAction == CollectingTypes::ReachBottom && !IsBottomOf(obj)) return;
  engine::SpriteRenderer* shown = nullptr;
  for (engine::SpriteRenderer* r : RenderersOf(obj))
    if (Matches(r) && (!shown || r->sortingOrder > shown->sortingOrder)) shown = r;
  LevelManagerM3* manager = LevelManagerM3::THIS.get();
  // count falls only when a flight lands, so more flights than remaining hits can be under way;
  // changeCount absorbs the surplus by clamping at 0.
  if (shown && count >= 1 && manager) {
    engine::GameObject* picture = shown->gameObject();
    // A picture that carries a SquareM3 is a block layer and is tracked by hash; anything else is
    // tracked by object and start frame.
    SquareM3* square = picture->GetComponent<SquareM3>();
    const long frame = engine::Time::frameCount();
    for (const auto& flight : manager->animateItems) {
      if (!flight) continue;
      // A square is counted once while its flight is under way; an item reported twice in
      // one frame (it stood twice in one report) once.
      if (square && flight->linkObjectHash == LinkHash(*square)) return;
      if (!square && flight->linkObject.get() == obj && flight->startFrame == frame) return;
    }
    engine::GameObject* flightObject = engine::GameObject::Create("AnimateItems");
    auto* flight = flightObject->AddComponent<AnimateItems>();
    // Registering the flight is what lets the loop above recognise a repeated report of the same
    // hit.
    manager->animateItems.emplace_back(flight);
    flight->linkObject = square ? square->gameObject() : obj;
    if (square) flight->linkObjectHash = LinkHash(*square);
    flight->target = true;
    const engine::Vector2 to = TargetGUI::GetTargetGUIPosition(extraObject);
    flight->InitAnimation(picture, to, obj->transform()->localScale, [goal = weak_from_this()] {
      if (auto alive = goal.lock()) alive->changeCount(-1);
    });
  }
  // With Savecount 3 and 2 stars reached, 1 is left; a score goal subtracts the score in the same
  // way.
  if (IsTargetStars()) {
    const int reached = showScores ? LevelManagerM3::Score : (manager ? manager->stars : 0);
    count = std::max(Savecount - reached, 0);
  }
}

void TargetCounter::changeCount(int i) {
  const int v = count + i;
  count = preCount = std::max(v, 0);
  LevelManagerM3* manager = LevelManagerM3::THIS.get();
  // The test uses the unclamped sum, so a flight landing on a goal already at 0 (v = -1) asks for
  // the check again. While dragBlocked is set, no check is requested here.
  if (v <= 0 && manager && !manager->dragBlocked) {
    if (const auto& check = winCheck.value()) {
      check(*manager);
    } else {
      manager->CheckWinLose();
    }
  }
}

// With game false this is a recount, which for Destroy and Clear goals counted from the level also
// overwrites count. With game true, a Spread goal's count holds covered squares, so 40 available
// squares and a count of 12 give 28; countALlsquares must have been filled by an earlier spread
// count.
int TargetCounter::GetCount(bool game) {
  if (IsTargetStars()) return count;
  if (!game) return std::max(GetCountForSquares(false), 0);
  if (collectingAction == CollectingTypes::Spread) return countALlsquares - count;
  return count;
}

int TargetCounter::GetCountForSquares(bool subLevel) {
  if (targetLevel.setCount != SetCount::FromLevel) return count;
  switch (collectingAction) {
    case CollectingTypes::Destroy:
    case CollectingTypes::Clear:
      // Stores the result, so a call with subLevel true leaves count covering the current board
      // alone. The Spread case returns what is left without touching count, which has another
      // meaning there.
      count = GetSquareTargetCount(subLevel);
      return count;
    case CollectingTypes::Spread:
      return GetSquareSpreadCount(subLevel);
    case CollectingTypes::ReachBottom:
      return count;
  }
  return count;
}

int TargetCounter::GetSquareTargetCount(bool subLevel) {
  FieldBoardM3* current = FieldInPlay();
  std::vector<TargetComponent*> marks;
  // Without a current board, a sub-level count finds no marks and yields 0.
  if (!subLevel)
    marks = engine::FindObjectsOfType<TargetComponent>();
  else if (current)
    marks = current->GetTargetObjects();
  int n = 0;
  for (TargetComponent* marked : marks) {
    // Renderers are counted, not objects: an item with two matching renderers adds 2, and a name
    // listed twice in extraObjects counts twice.
    for (engine::SpriteRenderer* r : RenderersOf(marked->gameObject()))
      n += static_cast<int>(std::count(extraObjects.begin(), extraObjects.end(), SpriteName(r)));
  }
  return n;
}

int TargetCounter::GetSquareSpreadCount(bool subLevel) {
  LevelManagerM3* manager = LevelManagerM3::THIS.get();
  if (!manager) return 0;
  FieldBoardM3* current = manager->field();
  int allAvailable = 0;
  int available = 0;
  int covered = 0;
  for (const auto& board : manager->fieldBoards) {
    if (!board) continue;
    // Availability is summed over all boards even for a sub-level count, because GetCount
    // subtracts from that total. With 30 and 20 available squares and 12 covered on the current
    // first board, the result is 18 and countALlsquares becomes 50.
    const bool counted = !subLevel || board.get() == current;
    for (SquareM3* square : board->GetSquares()) {
      const int a = square->IsAvailable() ? 1 : 0;
      allAvailable += a;
      if (!counted) continue;
      available += a;
      auto renderers = square->GetSpriteRenderers();
      // Sorting by pointer lets unique drop a renderer listed more than once, which would
      // otherwise count as extra cover.
      std::sort(renderers.begin(), renderers.end());
      renderers.erase(std::unique(renderers.begin(), renderers.end()), renderers.end());
      for (engine::SpriteRenderer* r : renderers)
        covered += static_cast<int>(std::count(extraObjects.begin(), extraObjects.end(), SpriteName(r)));
    }
  }
  countALlsquares = allAvailable;
  return available - covered;
}

bool TargetCounter::IsTargetReachedSublevel() {
  if (targetLevel.CanSwithSublevel) return true;
  if (collectingAction == CollectingTypes::ReachBottom) {
    FieldBoardM3* board = FieldInPlay();
    // On such boards, having no ingredient left is enough, whatever count says.
    if (board && board->IngredientsByEditor) {
      const auto items = board->GetItems(false, nullptr, true);
      if (std::none_of(items.begin(), items.end(),
                       [](ItemM3* item) { return item->currentType == ItemsTypesM3::INGREDIENT; }))
        return true;
    }
  }
  return GetCountForSquares(true) < 1;
}

bool TargetCounter::IsTotalTargetReached() { return GetCountForSquares(false) < 1; }

void TargetCounter::BindGUI(TargetGUI* gui) {
  TargetGui = gui;
  if (!IsTargetStars() || showScores) return;
  // Stops the earlier pulse so that binding again does not leave two running.
  if (pulse_.IsActive()) engine::Tween::Cancel(pulse_);
  engine::GameObject* bar = engine::GameObject::Find("ProgressBar");
  engine::GameObject* stars = bar ? bar->FindChild("Stars") : nullptr;
  // Savecount is a star number from 1 and children are indexed from 0, so a goal of 3 stars pulses
  // child 2.
  const int index = Savecount - 1;
  if (!stars || index < 0 || index >= stars->childCount()) {
    if (stars) engine::Log::Warning("Star goal of " + std::to_string(Savecount) + ": no such star to pulse");
    return;
  }
  const engine::WeakRef<engine::GameObject> star = stars->GetChild(index);
  // The outer call repeats for good and holds the star weakly, so a vanished star is simply
  // skipped. Each round scales up and down twice, 4 loops of 0.4 s, and ends well within the
  // period.
  pulse_ = engine::Tween::DelayedCall(STAR_PULSE_PERIOD, [star] {
             if (star)
               engine::Tween::Scale(star.get(), {1.2f, 1.2f, 1.2f}, 0.4f).SetLoops(4, engine::LoopType::PingPong);
           }).SetLoops(-1);
}
