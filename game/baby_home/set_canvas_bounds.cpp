/*
 * Converts the safe area from pixels to anchors between 0 and 1 and gives every listed panel the
 * same ones.
 */
#include "game/baby_home/set_canvas_bounds.h"

#include "engine/core/screen.h"

namespace game {

void SetCanvasBounds::Update() {
  const engine::Rect area = engine::Screen::safeArea();
  if (area != lastSafeArea) ApplySafeArea(area);
}

void SetCanvasBounds::ApplySafeArea(const engine::Rect& area) {
  const float width = static_cast<float>(engine::Screen::width());
  const float height = static_cast<float>(engine::Screen::height());
  if (width > 0 && height > 0) {
    for (auto& panel : panels) {
      if (!panel) continue;
      // On a screen 2000 high, an area with y 100 and height 1800 gives anchors 0.05 and 0.95.
      panel->anchorMin = {area.x / width, area.y / height};
      panel->anchorMax = {(area.x + area.width) / width, (area.y + area.height) / height};
    }
  }
  lastSafeArea = area;
}

}  // namespace game
