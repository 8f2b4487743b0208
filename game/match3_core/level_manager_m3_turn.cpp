// The turn loop, the input block, touch input and the shuffle of a board without moves.
#include <algorithm>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/physics/colliders_2d.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/resources.h"
#include "engine/time/random.h"
#include "engine/tween/tween.h"
#include "game/match3_core/ai_m3.h"
#include "game/match3_core/animate_items.h"
#include "game/match3_core/board_templates.h"
#include "game/match3_core/boost_animation.h"
#include "game/match3_core/boost_templates.h"
#include "game/match3_core/direction_cloud_effect_m3.h"
#include "game/match3_core/field_board_m3.h"
#include "game/match3_core/item_wait_conditions.h"
#include "game/match3_core/move_patterns.h"
#include "game/match3_core/level_manager_m3.h"
#include "game/match3_core/linq_utils.h"
#include "game/match3_core/square_m3.h"
#include "game/match3_core/target_counter.h"
#include "game/match3_core/wait_conditions.h"
#include "game/match3_meta/boost_icon_m3.h"
#include "game/match3_meta/init_script_m3.h"
#include "game/match3_meta/sound_base_m3.h"

namespace {

// Longest time in seconds that a drag block holds when no move is made meanwhile; ReleaseDragBlock
// waits this long before it looks again.
constexpr double RELEASE_BLOCK_SECONDS = 3;
constexpr int BOOST_SORTING_ORDER = 4;

// The clip comes as a pointer to member, so it is read from the sound object only after that
// object is known to exist; without one the call does nothing.
void Play(SoundBaseM3::Clip SoundBaseM3::*clip) {
  if (SoundBaseM3* sound = SoundBaseM3::Instance.get()) sound->PlayOneShot(sound->*clip);
}

// A weak reference turns false once its object is gone, so finished flights may stay in the list;
// an empty list counts as no flight.
bool AnyFlight(const std::vector<engine::WeakRef<AnimateItems>>& flights) {
  return std::any_of(flights.begin(), flights.end(), [](const auto& f) { return static_cast<bool>(f); });
}

bool PointerPressed() {
  if (engine::Input::GetMouseButtonDown(0)) return true;
  for (int i = 0; i < engine::Input::touchCount(); ++i)
    if (engine::Input::GetTouch(i).phase == engine::TouchPhase::Began) return true;
  return false;
}

// A cancelled touch counts as a release too; otherwise an item would stay in its dragging state
// after the system took the touch away.
bool PointerReleased() {
  if (engine::Input::GetMouseButtonUp(0)) return true;
  for (int i = 0; i < engine::Input::touchCount(); ++i) {
    const engine::TouchPhase phase = engine::Input::GetTouch(i).phase;
    if (phase == engine::TouchPhase::Ended || phase == engine::TouchPhase::Canceled) return true;
  }
  return false;
}

// With everything landed and squares still empty, an item that nothing moves but that lies
// away from its square (a swap cut short under it) would never fall: a square lets only an
// item lying on it fall out. It is put on its square, and falls on from there.
void SettleStrayItems(const FieldBoardM3& board) {
  for (ItemM3* item : board.GetItems()) {
    // Items that are moving, about to move, going off or held by the player are left to whatever
    // handles them now.
    if (item->falling || item->needFall || item->destroying || item->dragThis || !item->square) continue;
    const engine::Vector3 at = item->transform()->position();
    const engine::Vector3 home = item->square->transform()->position();
    // Depth is left out of the distance, because an item and its square may differ in z while
    // lying on the same spot.
    if (glm::distance(engine::Vector2(at.x, at.y), engine::Vector2(home.x, home.y)) <= FALL_OUT_DISTANCE) continue;
    item->transform()->SetPosition(InFront(home));
    item->CheckSquareBelow();
  }
}

// Without a main camera the raw screen position is returned, so callers still get a usable vector
// instead of a null access.
engine::Vector3 PointerWorld() {
  const engine::Vector2 screen = engine::Input::mousePosition();
  engine::Camera* camera = engine::Camera::main();
  return camera ? camera->ScreenToWorldPoint({screen.x, screen.y, 0}) : engine::Vector3{screen.x, screen.y, 0};
}

}  // namespace

// ---- the turn loop ----

void LevelManagerM3::FindMatches() {
  // While a loop is running the request is only noted, so two loops never start from here side by
  // side; the running loop then makes another pass instead of ending.
  if (findMatchesStarted)
    checkMatchesAgain = true;
  else
    StartRoutine(FallingDown());
}

// Each pass destroys the items marked by the pass before, waits until destroying, falling and
// collecting are over, and then looks for new combines. It ends when a pass finds no combine, no
// empty square and no new request. The waits span frames, so the board is fetched anew after them
// and a missing board leaves the loop.
engine::Routine LevelManagerM3::FallingDown() {
  findMatchesStarted = true;
  thrivingBlockDestroyed = false;
  combo = 0;
  destLoopIterations = 0;
  for (;;) {
    // Cleared before the waits, so a FindMatches call made during any of them is still seen by the
    // end condition of this same pass.
    checkMatchesAgain = false;
    ++destLoopIterations;
    FieldBoardM3* board = field();
    if (!board) break;
    std::vector<engine::Object*> marked;
    for (ItemM3* item : board->GetItems())
      if (item->destroyNext) marked.push_back(item);
    if (!marked.empty()) {
      const auto destroyed = KeepWaitingOn(std::make_shared<WaitWhileDestroyPipeline>(marked, Delays{}));
      co_await engine::While(destroyed);
    }
    const auto destroying = KeepWaitingOn(std::make_shared<WaitWhileDestroying>(field()));
    co_await engine::While(destroying);
    const auto held = [this] { return StopFall(); };
    co_await engine::While(held);
    const auto falling = KeepWaitingOn(std::make_shared<WaitWhileFall>(field()));
    co_await engine::While(falling);
    const auto collecting = KeepWaitingOn(std::make_shared<WaitWhileCollect>());
    co_await engine::While(collecting);

    board = field();
    if (!board) break;
    if (!board->GetEmptySquares().empty()) SettleStrayItems(*board);
    std::vector<Combine> combines = CombineManager().GetCombines(*board);
    // An empty combine would keep the loop from ending and would give NextRandom no item to pick
    // from.
    std::erase_if(combines, [](const Combine& c) { return c.items.empty(); });
    // No item kind has a destroy of its own that outlasts its item, so destroying items
    // are all seen by the waits above.
    if (combines.empty() && board->GetEmptySquares().empty() && !checkMatchesAgain) {
      // The praise word needs a combo of at least 3: with 2 nothing is shown, with 3 one random
      // word is switched on and the combo starts again from 0.
      if (combo > 2 && GameStatus == GameStateM3::Playing) {
        std::vector<engine::GameObject*> words;
        for (const auto& word : gratzWords)
          if (word) words.push_back(word.get());
        if (!words.empty()) words[engine::Random::Pick(words.size())]->SetActive(true);
        combo = 0;
        OnCombo().Raise();
      }
      SetDragBlocked(false);
      // Cleared before the search for possible moves and the wait for flights, so a FindMatches
      // call made from then on starts a new loop instead of setting a flag that nobody reads.
      // PreWinLoop also waits for this flag to drop.
      findMatchesStarted = checkMatchesAgain = false;
      // Outside a turn no pass is running; hits then must not count as part of one.
      destLoopIterations = 0;
      // In other states, such as the pre-win animations, the loop stops here: no move is looked
      // for, no turn end is raised and no win or loss is decided.
      if (GameStatus != GameStateM3::Playing) co_return;
      AIM3::CheckPossibleCombines();
      if (GameStatus == GameStateM3::Playing) {
        // The turn ends only after the flights in animateItems are gone, so the win check does not
        // run while one is still under way.
        const auto landing = [this] { return AnyFlight(animateItems); };
        co_await engine::While(landing);
        OnTurnEnd().Raise();
        CheckWinLose();
      }
      co_return;
    }
    // Combines found in the first pass are only seen, not marked. If they are still there in pass
    // 2 they are marked, and the start of pass 3 destroys them.
    if (destLoopIterations >= 2) {
      for (const Combine& combine : combines) {
        // One item with this flag spares its whole combine for this pass, not just itself.
        const bool kept = std::any_of(combine.items.begin(), combine.items.end(),
                                      [](const ItemM3* item) { return item->dontDestroyForThisCombine; });
        if (kept) continue;
        // One random item of the combine carries the next type, and it is marked for destruction
        // together with the rest.
        NextRandom(combine.items)->SetNextType(combine.nextType);
        for (ItemM3* item : combine.items) item->destroyNext = true;
      }
    }
    if (!AnyFlight(animateItems) && levelData) {
      for (const auto& counter : levelData->TargetCounters)
        if (counter) counter->GetCount(false);
    }
  }
  // The board went away under the loop (the level was left).
  findMatchesStarted = checkMatchesAgain = false;
  destLoopIterations = 0;
}

engine::Routine LevelManagerM3::FindMatchDelay() {
  co_await engine::Seconds(0.2);
  // The manager is looked up again after the delay, and nothing happens if it is gone by then.
  if (LevelManagerM3* manager = THIS.get()) manager->FindMatches();
}

// ---- input block ----

void LevelManagerM3::SetDragBlocked(bool value) {
  // Each call starts a timer of its own, also when the block is lifted; a timer that finds no
  // block set changes nothing.
  dragBlocked = value;
  StartRoutine(ReleaseDragBlock());
}

// The move number is kept across the wait to tell whether the player has moved since. If it was 7
// and is still 7 after the wait, the block is lifted; if it is 8, the block stays.
engine::Routine LevelManagerM3::ReleaseDragBlock() {
  const int move = moveID;
  co_await engine::Seconds(RELEASE_BLOCK_SECONDS);
  // A move made meanwhile keeps the block: its own turn releases it.
  if (moveID == move && dragBlocked) dragBlocked = false;
}

// ---- touch input ----

void LevelManagerM3::HandleInput() {
  const bool pressed = PointerPressed();
  if (GameStatus == GameStateM3::PreWinAnimations) {
    // Only the flag is set here. PreWinLoop reads it between its steps and returns, after which
    // PreWinAnimationsCor adds the skip bonus.
    if (pressed) skipWin = true;
    return;
  }
  if (GameStatus != GameStateM3::Playing && GameStatus != GameStateM3::Tutorial) return;
  if (pressed) {
    const engine::Vector3 at = PointerWorld();
    const int mask = engine::LayerMask::GetMask({std::string(ITEM_PHYSICS_LAYER)});
    engine::Collider2D* hit = engine::Physics2D::OverlapPoint({at.x, at.y}, mask);
    if (ItemM3* item = hit ? hit->GetComponent<ItemM3>() : nullptr) PressItem(item);
  }
  // Handled after the press, so a press and release within one frame leaves the item not dragging,
  // and DragTouchedItem below ignores it.
  if (PointerReleased()) {
    if (ItemM3* item = lastTouchedItem.get()) {
      item->dragThis = false;
      item->switchDirection = {0, 0, 0};
    }
  }
  DragTouchedItem();
}

// A press passes several gates before it does anything: the tutorial, the drag block and the move
// limit. Then it either fires the armed boost at the item or starts a drag. The item is remembered
// even when a gate refuses the press, but only dragThis lets it be dragged.
void LevelManagerM3::PressItem(ItemM3* item) {
  lastTouchedItem = item;
  if (tutorialTime && !item->tutorialUsableItem) return;
  if (dragBlocked) return;
  // With the last move made, the turn's decision is still to come; no move beyond the limit.
  if (levelData && levelData->limitType == LIMIT::MOVES && levelData->limit <= 0) return;
  OnStartPlay().Raise();
  tutorialTime = false;
  const BoostIconM3* armed = ActivatedBoost();
  const BoostType boost = armed ? armed->type : BoostType::None;
  // With any other boost, or on a multicolour or ingredient, the boost is not fired and the press
  // goes on as a normal drag.
  const bool fires = (boost == BoostType::ExplodeArea || boost == BoostType::Bomb) &&
                     item->currentType != ItemsTypesM3::MULTICOLOR && item->currentType != ItemsTypesM3::INGREDIENT;
  if (fires) {
    const bool area = boost == BoostType::ExplodeArea;
    Play(area ? &SoundBaseM3::boostBomb : &SoundBaseM3::boostColorReplace);
    SetDragBlocked(true);
    const std::string path(area ? AREA_EXPLOSION_TEMPLATE : SIMPLE_EXPLOSION_TEMPLATE);
    if (engine::GameObject* prefab = engine::Resources::LoadPrefab(path)) {
      engine::GameObject* made =
          engine::Instantiate(prefab, item->transform()->position(), item->transform()->rotation());
      if (auto* renderer = made->GetComponent<engine::SpriteRenderer>()) renderer->sortingOrder = BOOST_SORTING_ORDER;
      if (auto* boostAnimation = made->GetComponent<BoostAnimation>()) boostAnimation->square = item->square;
    }
    // A boost that fired is used up, in a tutorial too, where disarming spends nothing.
    if (GameStatus != GameStateM3::Playing)
      if (InitScriptM3* economy = InitScriptM3::Instance.get()) economy->SpendBoost(boost);
    SetActivatedBoost(nullptr);
    return;
  }
  if (item->square && item->square->CanGoOut()) {
    item->dragThis = true;
    // Kept in world coordinates, the same space DragTouchedItem measures in.
    dragStart_ = PointerWorld();
  }
}

void LevelManagerM3::DragTouchedItem() {
  ItemM3* item = lastTouchedItem.get();
  // A drag begun while matches are being resolved is not dropped: dragThis stays set, so it can
  // take its direction once the loop is over.
  if (!item || !item->dragThis || findMatchesStarted) return;
  // The direction is offered until one has been set, then stays until release. The vector runs
  // from the pointer back to the press: pressed at (2, 1) and now at (3, 1) gives (-1, 0, 0) for a
  // move to the right.
  if (item->switchDirection == engine::Vector3{0, 0, 0}) item->SwitchDirection(dragStart_ - PointerWorld());
}

// ---- no move left ----

void LevelManagerM3::NoMatches() {
  FieldBoardM3* board = field();
  // Boards with noRegenLevel set are never shuffled from here.
  if (!board || board->fieldData.noRegenLevel) return;
  StartRoutine(NoMatchesCor());
}

engine::Routine LevelManagerM3::NoMatchesCor() {
  if (GameStatus != GameStateM3::Playing) co_return;
  SetDragBlocked(true);
  Play(&SoundBaseM3::noMatch);
  if (NoMoreMatches) NoMoreMatches->SetActive(true);
  // This state makes HandleInput ignore presses and makes RegenMatches pause briefly before it
  // changes the items; RegenMatches sets Playing again at its end.
  SetGameStatus(GameStateM3::RegenLevel);
  co_await engine::Seconds(1);
  ReGenLevel();
}

void LevelManagerM3::ReGenLevel() {
  SetDragBlocked(true);
  StartRoutine(RegenMatches(false));
  // Raised as soon as the routine has been started, without waiting for the shuffle to finish.
  OnLevelLoaded().Raise();
}

// Gives the board items without ready-made lines. The items are hidden, those in a line are
// recoloured pass after pass until no line is left, and then they grow into view. With fallingOnly
// the present items are kept instead of being regenerated, and the drag block is left as it is.
engine::Routine LevelManagerM3::RegenMatches(bool fallingOnly) {
  if (GameStatus == GameStateM3::RegenLevel) co_await engine::Seconds(0.5);
  FieldBoardM3* board = field();
  if (!board) co_return;
  if (fallingOnly)
    onlyFalling = true;
  else
    board->RegenItems();
  for (ItemM3* item : board->GetItems()) item->Hide(true);
  co_await engine::FixedStep();
  for (int pass = 1;; ++pass) {
    const auto falling = KeepWaitingOn(std::make_shared<WaitWhileFall>(field()));
    co_await engine::While(falling);
    board = field();
    if (!board) co_return;
    std::vector<std::vector<ItemM3*>> lists = CombineManager().GetCombinedItems(*board);
    // The marmalade block is looked for separately from the lines and added to them, so that its
    // items are recoloured as well.
    if (std::optional<Combine> block = GetMarmaladeCombines(*board)) lists.push_back(std::move(block->items));
    co_await engine::EndOfFrame();
    if (lists.empty()) break;
    // Passes count from 1, so MAX_CLEARING_PASSES rounds of recolouring are made before the next
    // check gives up.
    if (pass > FieldBoardM3::MAX_CLEARING_PASSES) {
      // Play goes on with the lines left rather than leaving the board hidden for good.
      engine::Log::Warning("Shuffle: lines still on the board after " + std::to_string(pass) + " passes");
      break;
    }
    for (const auto& list : lists)
      for (ItemM3* item : list) item->GenColor();
  }
  SetPreBoosts();
  if (!fallingOnly) SetDragBlocked(false);
  onlyFalling = false;
  if (GameStatus == GameStateM3::RegenLevel) SetGameStatus(GameStateM3::Playing);
  co_await engine::EndOfFrame();
  board = field();
  if (!board) co_return;
  for (ItemM3* item : board->GetItems()) {
    engine::GameObject* object = item->gameObject();
    // Each item's own scale is read before it is set to zero, so the tween ends at that size. The
    // item is unhidden only after that, so it does not flash up at full size first.
    const engine::Vector3 size = object->transform()->localScale;
    object->transform()->localScale = {0, 0, 0};
    engine::Tween::Scale(object, size, 0.3f);
    item->Hide(false);
  }
}

// ---- idle direction display ----

engine::Routine LevelManagerM3::IdleItemsDirection() {
  FieldBoardM3* board = field();
  if (!board) co_return;
  std::vector<engine::Vector2> directions;
  for (SquareM3* square : board->GetSquares())
    if (std::find(directions.begin(), directions.end(), square->direction) == directions.end())
      directions.push_back(square->direction);
  // With a single fall direction there is nothing to tell apart, and the routine ends for good.
  if (directions.size() < 2) co_return;
  for (;;) {
    co_await engine::Seconds(IDLE_DIRECTION_AFTER);
    // A busy board costs one more second and then the full idle time again, so the display does
    // not start right after a turn.
    if (GameStatus != GameStateM3::Playing || findMatchesStarted) {
      co_await engine::Seconds(1);
      continue;
    }
    board = field();
    if (!board) co_return;
    // The groups nearest the chains' heads go first.
    std::vector<std::pair<const SquaresGroup*, std::vector<engine::WeakRef<ItemM3>>>> groups;
    std::vector<int> heads;
    for (ItemM3* item : board->GetItems()) {
      // Items without a square share one group under the null key.
      const SquaresGroup* group = item->square ? item->square->squaresGroup.get() : nullptr;
      auto at = std::find_if(groups.begin(), groups.end(), [group](const auto& g) { return g.first == group; });
      if (at == groups.end()) {
        groups.push_back({group, {}});
        heads.push_back(item->square ? item->square->orderInSequence : 0);
        at = groups.end() - 1;
      }
      at->second.emplace_back(item);
      int& head = heads[static_cast<std::size_t>(at - groups.begin())];
      // A group ranks by the highest orderInSequence among its items. Heads of 2, 5 and 5 give the
      // order 1, 2, 0; the stable sort keeps equal groups in the order they were found.
      if (item->square) head = std::max(head, item->square->orderInSequence);
    }
    std::vector<std::size_t> order(groups.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return heads[a] > heads[b]; });
    for (std::size_t i : order) {
      // One flag is shared by the group's items, so the first item to call back lets the next
      // group begin. It is held by shared pointer because animations may outlast this round of the
      // loop.
      auto called = std::make_shared<bool>(false);
      for (const auto& item : groups[i].second)
        if (item && !item->destroying) item->StartRoutine(item->DirectionAnimation([called] { *called = true; }));
      const std::function<bool()> nudged = [called] { return *called; };
      if (!groups[i].second.empty()) co_await engine::Until(nudged);
    }
    co_await engine::Seconds(1);
  }
}
