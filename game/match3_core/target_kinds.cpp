/*
 * Sets up each goal kind from the level data and answers how much of it is open during play.
 * Collecting goals sum their sub-targets into amount, while block goals count matching stored
 * squares over every field and write the total to the first sub-target. CountTarget of the jelly
 * and block kinds scans the live objects on each call, so no counter has to be kept in step with
 * the board. The star goal keeps nothing itself and compares the shared score with the level in
 * play.
 */
#include "game/match3_core/target_kinds.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "game/match3_core/field_board_m3.h"
#include "game/match3_core/level_data.h"
#include "game/match3_core/m3_context.h"
#include "game/match3_core/target_component.h"

namespace {

int SumOfCounts(const std::vector<SubTargetContainer>& subs) {
  int sum = 0;
  for (const auto& sub : subs) sum += sub.count;
  return sum;
}

// Stored squares of all fields for which `stored` holds.
template <class Pred>
int StoredSquares(const LevelData& level, Pred stored) {
  int n = 0;
  for (const FieldData& field : level.fields)
    n += static_cast<int>(std::count_if(field.levelSquares.begin(), field.levelSquares.end(), stored));
  return n;
}

// Writes count and preCount together so both start equal; a goal without sub-targets is left as it
// is.
void SetFirstCount(std::vector<SubTargetContainer>& subs, int count) {
  if (!subs.empty()) subs.front().count = subs.front().preCount = count;
}

}  // namespace

// Adds to amount instead of replacing it, so it must run once per object: counts 5 and 7 on an
// amount of 0 give 12.
void CollectItems::InitTarget(const LevelData&) { amount += SumOfCounts(subTargetContainers); }

int CollectItems::GetCount(const std::string& spriteName) {
  // The first sub-target with this look wins, so later duplicates are not added in.
  for (const auto& sub : subTargetContainers)
    if (sub.extraObject == spriteName) return sub.count;
  return amount;
}

void Ingredients::InitTarget(const LevelData& level) {
  amount += SumOfCounts(subTargetContainers);
  // Keeps the starting total apart from amount, which CountTarget reports.
  destAmount = amount;
  fulledCountPerLevel.assign(level.fields.size(), 0);
}

void JellyBlock::InitTarget(const LevelData& level) {
  description = "Spread the jelly everywhere";
  SetFirstCount(subTargetContainers,
                StoredSquares(level, [](const SquareBlocks& s) { return s.block == SquareTypesM3::JellyBlock; }));
}

int JellyBlock::CountTarget() {
  int left = 0;
  for (FieldBoardM3* board : FieldBoardsInPlay()) {
    // Counts what is missing, not what is covered: of 72 available squares with 30 jellied, 42 are
    // left.
    for (SquareM3* square : board->GetSquares())
      if (square->IsAvailable() && !square->IsTypeExist(SquareTypesM3::JellyBlock)) ++left;
  }
  return left;
}

void SolidBlock::InitTarget(const LevelData& level) {
  // A square matches on its block or its obstacle, and counts once even when both are solid.
  SetFirstCount(subTargetContainers, StoredSquares(level, [](const SquareBlocks& s) {
                  return s.block == SquareTypesM3::SolidBlock || s.obstacle == SquareTypesM3::SolidBlock;
                }));
}

int SolidBlock::CountTarget() {
  // Marked objects that carry no SquareM3 are left out. SugarSquare inherits this tally.
  const auto marked = engine::FindObjectsOfType<TargetComponent>();
  return static_cast<int>(std::count_if(marked.begin(), marked.end(),
                                        [](TargetComponent* c) { return c->GetComponent<SquareM3>() != nullptr; }));
}

void SugarSquare::InitTarget(const LevelData& level) {
  SetFirstCount(subTargetContainers,
                StoredSquares(level, [](const SquareBlocks& s) { return s.block == SquareTypesM3::SugarSquare; }));
}

int Stars::CountTarget() {
  const LevelData* level = LevelInPlay();
  return level ? level->star1 : 0;
}

void Stars::DestroyEvent(engine::GameObject* obj) {
  if (obj) engine::Log::Info(obj->name);
}

bool Stars::IsTotalTargetReached() {
  const LevelData* level = LevelInPlay();
  // Reaching the third star's score exactly is enough; with no level in play the goal is not
  // reached.
  return level && M3Context::Score >= level->star3;
}
