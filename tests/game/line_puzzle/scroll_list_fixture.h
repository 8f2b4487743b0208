#pragma once
// A scroll view 400 wide with a content that grows down from its top, and an inactive row
// template of the given height with a picture and a button, for the puzzle's list tests.
#include <numeric>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/scroll_rect.h"
#include "game/shared/ui_factory.h"

namespace game::testing {

struct ScrollListFixture {
  engine::ScrollRect* scroll = nullptr;
  engine::RectTransform* content = nullptr;
  engine::GameObject* row = nullptr;

  ScrollListFixture(float viewportHeight, float rowHeight) {
    engine::GameObject* canvas = ui::CreateCanvas("Canvas", nullptr, 0);
    engine::GameObject* view = ui::CreateElement("Scroll", canvas, {ui::CENTER, {0, 0}, {400, viewportHeight}});
    view->AddComponent<engine::RectMask2D>();
    scroll = view->AddComponent<engine::ScrollRect>();
    scroll->horizontal = false;
    content = ui::RectOf(ui::CreateElement("Content", view, {ui::TOP, {0, 0}, {400, 0}}));
    content->pivot = {0.5f, 1};
    content->SetAnchoredPosition({0, 0});
    scroll->content = content;
    row = ui::CreateElement("Row", canvas, {ui::CENTER, {0, 0}, {400, rowHeight}});
    row->AddComponent<engine::Image>();
    row->AddComponent<engine::Button>();
    row->SetActive(false);
  }
};

// from, from + 1, ..., to.
inline std::vector<int> Range(int from, int to) {
  std::vector<int> out(static_cast<std::size_t>(to - from + 1));
  std::iota(out.begin(), out.end(), from);
  return out;
}

}  // namespace game::testing
