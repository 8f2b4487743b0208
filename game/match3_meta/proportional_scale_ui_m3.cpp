/*
 * Sizes buttons by how many are shown and lays them out in a centred grid. ProportionalScaleUIM3
 * counts the shown children in Update and writes the cell size to the GridLayoutM3 on its own
 * object. That grid places the children in LateUpdate, so a button shown or hidden before Update
 * takes effect in the same frame.
 */
#include "game/match3_meta/proportional_scale_ui_m3.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace {

// Hidden children are left out and take up no cell, so the others close the gap.
std::vector<engine::RectTransform*> ShownChildren(const engine::Transform& parent) {
  std::vector<engine::RectTransform*> shown;
  for (int i = 0; i < parent.childCount(); ++i) {
    auto* child = dynamic_cast<engine::RectTransform*>(parent.GetChild(i));
    if (child && child->gameObject()->activeSelf()) shown.push_back(child);
  }
  return shown;
}

// Layout values are written only when they change: each write lays every canvas out anew.
void SetIfChanged(engine::LayoutVector& value, engine::Vector2 wanted) {
  if (value != wanted) value = wanted;
}

}  // namespace

void GridLayoutM3::LateUpdate() {
  auto* own = dynamic_cast<engine::RectTransform*>(transform());
  if (!own) return;
  const std::vector<engine::RectTransform*> shown = ShownChildren(*own);
  if (shown.empty()) return;
  const engine::Vector2 pitch = cellSize + spacing;
  // One spacing is added to the width because n cells have only n - 1 gaps: with cells of 100 and
  // spacing 10, a width of 320 gives 330 / 110 = 3 columns.
  const int fit = static_cast<int>(std::floor((own->rect().width + spacing.x) / pitch.x));
  // At least one column remains however narrow the rectangle is, and no more than there are
  // children, so a short row is still centred. The return on an empty list keeps the upper bound
  // at 1 or more.
  const int columns = std::clamp(fit, 1, static_cast<int>(shown.size()));
  // Rounds up: 5 children in 3 columns need 2 rows.
  const int rows = (static_cast<int>(shown.size()) + columns - 1) / columns;
  for (std::size_t i = 0; i < shown.size(); ++i) {
    const int column = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
    engine::RectTransform* child = shown[i];
    SetIfChanged(child->anchorMin, {0.5f, 0.5f});
    SetIfChanged(child->anchorMax, {0.5f, 0.5f});
    SetIfChanged(child->sizeDelta, cellSize);
    // Three columns at a pitch of 110 sit at -110, 0 and 110, and row 0 is on top. An incomplete
    // last row fills from the left.
    const engine::Vector2 at{(static_cast<float>(column) - static_cast<float>(columns - 1) / 2) * pitch.x,
                             (static_cast<float>(rows - 1) / 2 - static_cast<float>(row)) * pitch.y};
    if (child->anchoredPosition() != at) child->SetAnchoredPosition(at);
  }
}

float ProportionalScaleUIM3::SideFor(int shown) {
  if (shown == 3 || shown == 4) return 150;
  if (shown > 4) return 130;
  // With none shown the row keeps the size of one.
  return 280.0f / static_cast<float>(std::max(shown, 1));
}

void ProportionalScaleUIM3::Update() {
  side = SideFor(static_cast<int>(ShownChildren(*transform()).size()));
  if (rect) rect->cellSize = {side, side};
}
