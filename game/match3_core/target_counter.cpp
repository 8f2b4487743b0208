#include "game/match3_core/target_counter.h"

#include <algorithm>

#include "game/match3_core/level_manager_m3.h"

TargetCounter::TargetCounter(std::string prefab, int count, std::vector<std::string> sprites, int color,
                             TargetContainer kind, bool notFinishUntilMoveOut, const TargetObject& entry)
    : targetPrefab(std::move(prefab)),
      count(count),
      color(color),
      targetLevel(std::move(kind)),
      NotFinishUntilMoveOut(notFinishUntilMoveOut) {
  extraObjects = std::move(sprites);
  if (!extraObjects.empty()) {
    extraObject = extraObjects.front();
    for (const SpriteObject& sprite : entry.sprites)
      if (sprite.uiSprite) {
        extraObject = sprite.icon;
        break;
      }
  }
  Savecount = preCount = this->count;
  collectingAction = targetLevel.collectAction;
}

void TargetCounter::CheckTarget(const std::vector<ItemM3*>&) {}
void TargetCounter::CheckTarget(const std::vector<SquareM3*>&, bool) {}
void TargetCounter::CheckBottom() {}
void TargetCounter::OnCheckTarget(engine::GameObject*) {}

void TargetCounter::changeCount(int i) {
  const int v = count + i;
  count = preCount = std::max(v, 0);
  LevelManagerM3* manager = LevelManagerM3::THIS.get();
  if (v <= 0 && manager && !manager->dragBlocked) manager->CheckWinLose();
}

int TargetCounter::GetCount(bool) { return std::max(count, 0); }
int TargetCounter::GetCountForSquares(bool) { return count; }
int TargetCounter::GetSquareTargetCount(bool) { return 0; }
int TargetCounter::GetSquareSpreadCount(bool) { return 0; }
bool TargetCounter::IsTargetReachedSublevel() { return targetLevel.CanSwithSublevel || GetCountForSquares(true) < 1; }
bool TargetCounter::IsTotalTargetReached() { return GetCountForSquares(false) < 1; }
void TargetCounter::BindGUI(TargetGUI* gui) { TargetGui = gui; }
