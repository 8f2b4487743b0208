#include "game/match3_core/level_manager_m3.h"

BoostIconM3* LevelManagerM3::ActivatedBoost() const { return nullptr; }
void LevelManagerM3::SetActivatedBoost(BoostIconM3*) {}
void LevelManagerM3::LockBoosts() {}
void LevelManagerM3::UnLockBoosts() {}
void LevelManagerM3::SetPreBoosts() {}
SquareM3* LevelManagerM3::GetSquare(int col, int row, bool safe) const {
  FieldBoardM3* board = field();
  return board ? board->GetSquare(col, row, safe) : nullptr;
}
std::vector<SquareM3*> LevelManagerM3::GetRowSquare(int) const { return {}; }
std::vector<SquareM3*> LevelManagerM3::GetColumnSquare(int) const { return {}; }
std::vector<ItemM3*> LevelManagerM3::GetRow(int) const { return {}; }
std::vector<ItemM3*> LevelManagerM3::GetColumn(int) const { return {}; }
std::vector<SquareM3*> LevelManagerM3::GetSquaresAroundSquare(SquareM3*) const { return {}; }
std::vector<ItemM3*> LevelManagerM3::GetItemsAround8(SquareM3*) const { return {}; }
std::vector<ItemM3*> LevelManagerM3::GetItemsAround9(SquareM3*) const { return {}; }
void LevelManagerM3::DestroyItems(bool) {}
void LevelManagerM3::StripedShow(engine::GameObject*, bool) {}
void LevelManagerM3::ShowPopupScore(int, engine::Vector3, int) {}
