#pragma once
// Which bonus kind a matched group's shape earns: the group, drawn on a 5 by 5 grid, is
// compared with the bonus patterns (turned and cropped once, when they are loaded) in
// priority order, and the first pattern that fits decides.
#include <array>
#include <glm/vec2.hpp>
#include <vector>

#include "game/match3_core/combine_group.h"
#include "game/match3_core/level_data_enums.h"

// One cell of a grid; `itemRef` is the group's cell on the board, none in pattern cells.
struct ItemTemplate {
  glm::ivec2 position{0, 0};  // column, row
  bool item = false;          // the cell belongs to the shape
  CellPos itemRef;
};

// One 5 by 5 pattern; the cell of column c and row r at index 5 * r + c.
struct ItemTemplates {
  std::array<ItemTemplate, 25> items;
};

// The patterns a bonus kind is made from; lower priorities are tried first.
struct ItemCombineBehaviour {
  ItemsTypesM3 itemType = ItemsTypesM3::NONE;
  int priority = 0;
  std::vector<ItemTemplates> matrix;
};

class BonusItemCombiner {
 public:
  static constexpr int maxCols = 5;
  static constexpr int maxRows = 5;

  // A cropped grid: width * height cells in row-major order, positions from (0, 0).
  struct Matrix {
    std::vector<ItemTemplate> matrix;
    glm::ivec2 nodeItem{0, 0};
  };
  struct TypeMatrix {
    ItemsTypesM3 itemType = ItemsTypesM3::NONE;
    std::vector<Matrix> matrices;  // the turned variants, in search order
  };

  explicit BonusItemCombiner(const std::vector<ItemCombineBehaviour>& templates);

  // (Re)builds the prepared patterns from the templates' patterns.
  void FillPatterns(const std::vector<ItemCombineBehaviour>& templates);

  // The kind the group's shape earns, NONE when no pattern fits; `matched` gets the group's
  // cells the pattern covered (empty when none fits).
  ItemsTypesM3 GetBonusCombine(const CombineGroup& combine, std::vector<CellPos>& matched,
                               ItemsTypesM3 prioritiseItem = ItemsTypesM3::NONE) const;

  const std::vector<TypeMatrix>& Patterns() const { return bonusCombinesPatterns; }

  // Grid steps, exposed for their tests.
  static std::array<ItemTemplate, 25> ConvertCombine(const CombineGroup& combine);
  static Matrix SimplifyArray(const std::vector<ItemTemplate>& grid);
  static glm::ivec2 GetBaseNode(const std::vector<ItemTemplate>& cropped);
  static std::vector<ItemTemplate> GetLinearMatrix(const std::vector<ItemTemplate>& grid, bool axisX);
  static bool CompareMatrix(const std::vector<ItemTemplate>& group, std::vector<ItemTemplate> pattern,
                            std::vector<ItemTemplate>& matched);
  static std::vector<Matrix> RotatePatternMatrices(const ItemTemplates& pattern, ItemsTypesM3 kind);

 private:
  std::vector<TypeMatrix> bonusCombinesPatterns;
};

// A pattern drawn as five rows of five characters, 'x' for a shape cell.
ItemTemplates PatternFromRows(const std::array<const char*, 5>& rows);
