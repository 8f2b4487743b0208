#include "game/match3_core/combine_manager.h"

#include "game/match3_core/field_board_m3.h"

namespace {

// Items that may join a line: resting, not being destroyed, matched by colour.
ItemM3* Candidate(SquareM3* square) {
  if (!square) return nullptr;
  ItemM3* item = square->Item();
  if (!item || item->destroying || item->falling) return nullptr;
  return item;
}

// The neighbour's item joins the line when both match by colour and the neighbour is
// neither an ingredient nor a multicolour item.
bool CheckColor(ItemM3* item, ItemM3* neighbour) {
  return neighbour && item->Combinable && neighbour->Combinable && item->color() == neighbour->color() &&
         neighbour->currentType != ItemsTypesM3::INGREDIENT && neighbour->currentType != ItemsTypesM3::MULTICOLOR;
}

}  // namespace

std::vector<Combine> CombineManager::GetCombines(const FieldBoardM3& field, std::vector<Combine>& allFound,
                                                 ItemsTypesM3) {
  allFound.clear();
  const int rows = field.fieldData.maxRows;
  const int cols = field.fieldData.maxCols;
  for (bool vertical : {false, true}) {
    const int lines = vertical ? cols : rows;
    const int length = vertical ? rows : cols;
    for (int line = 0; line < lines; ++line) {
      Combine run;
      for (int k = 0; k < length; ++k) {
        SquareM3* square = vertical ? field.GetSquare(line, k) : field.GetSquare(k, line);
        ItemM3* item = Candidate(square);
        if (!item) {
          if (run.IsMatch()) allFound.push_back(run);
          run = Combine();
          continue;
        }
        SquareM3* before = vertical ? square->GetNeighborTop(true) : square->GetNeighborLeft(true);
        if (run.items.empty() || !CheckColor(item, Candidate(before)) || run.items.back() != Candidate(before)) {
          if (run.IsMatch()) allFound.push_back(run);
          run = Combine();
          run.hCount = run.vCount = 1;
        } else {
          ++(vertical ? run.vCount : run.hCount);
        }
        run.items.push_back(item);
        run.color = item->color();
      }
      if (run.IsMatch()) allFound.push_back(run);
    }
  }
  return allFound;
}
