/*
 * Holds what the target kinds have in common and passes board reports on to the goal counters. A
 * Target subscribes to the shared destruction event when built, and each raise reaches the kind
 * through the virtual DestroyEvent. The static Check calls touch no Target at all: they fetch the
 * counters of the level in play and forward the report.
 */
#include "game/match3_core/target.h"

#include "game/match3_core/item_m3.h"
#include "game/match3_core/level_data.h"
#include "game/match3_core/m3_context.h"
#include "game/match3_core/target_component.h"
#include "game/match3_core/target_counter.h"
#include "game/match3_core/target_kinds.h"

Target::Target() {
  // A goal read by a rule test has no scene whose pieces could be destroyed.
  if (engine::Runtime::Current())
    destroyed_ = TargetComponent::OnDestroyEvent().Add([this](engine::GameObject* obj) { DestroyEvent(obj); });
}

Target::~Target() = default;

int Target::GetCount(const std::string&) { return amount; }

// MakeEmpty supplies the concrete kind and runs the constructor, which gives the copy its own
// subscription. Fields that a kind adds itself are not copied here.
std::unique_ptr<Target> Target::DeepCopy() const {
  std::unique_ptr<Target> copy = MakeEmpty();
  copy->amount = amount;
  copy->destAmount = destAmount;
  copy->subTargetContainers = subTargetContainers;
  copy->description = description;
  return copy;
}

namespace {

// A copy of the list: a count reaching 0 may start the win check, which may change it.
std::vector<std::shared_ptr<TargetCounter>> Counters() {
  // Copying the shared pointers also keeps each counter alive until the caller's loop ends, even
  // if the level drops it meanwhile.
  LevelData* level = LevelInPlay();
  return level ? level->TargetCounters : std::vector<std::shared_ptr<TargetCounter>>{};
}

}  // namespace

void Target::CheckItems(const std::vector<ItemM3*>& items) {
  for (const auto& counter : Counters()) counter->CheckTarget(items);
}

void Target::CheckSquares(const std::vector<SquareM3*>& squares) {
  // The true is afterDestroy, which makes Clear goals ignore this report.
  for (const auto& counter : Counters()) counter->CheckTarget(squares, true);
}

void Target::CheckSquaresOfItems(const std::vector<engine::Object*>& items) {
  std::vector<SquareM3*> squares;
  // Null entries and objects that are not items fail the cast and are skipped; two items on one
  // square list that square twice.
  for (engine::Object* object : items)
    if (auto* item = dynamic_cast<ItemM3*>(object); item && item->square) squares.push_back(item->square.get());
  CheckSquares(squares);
}

void Target::CheckBottom() {
  for (const auto& counter : Counters())
    if (counter->collectingAction == CollectingTypes::ReachBottom) counter->CheckBottom();
}

// The match is exact and case-sensitive, and the names must stay in step with TARGET_KIND_NAMES.
std::unique_ptr<Target> MakeTarget(std::string_view kindName) {
  if (kindName == "CollectItems") return std::make_unique<CollectItems>();
  if (kindName == "Ingredients") return std::make_unique<Ingredients>();
  if (kindName == "JellyBlock") return std::make_unique<JellyBlock>();
  if (kindName == "SolidBlock") return std::make_unique<SolidBlock>();
  if (kindName == "Stars") return std::make_unique<Stars>();
  if (kindName == "SugarSquare") return std::make_unique<SugarSquare>();
  return nullptr;
}
