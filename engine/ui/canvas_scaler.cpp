/*
 * Works out a canvas's scale factor and refits the canvas when the scaler is switched on or off.
 */
#include "engine/ui/canvas_scaler.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/canvas.h"

namespace engine {

float CanvasScaler::ComputeScaleFactor(Vector2 screenSize) const {
  float factor = scaleFactor;
  if (uiScaleMode == ScaleMode::ScaleWithScreenSize) {
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screenSize.x <= 0 || screenSize.y <= 0)
      return 1;
    float w = screenSize.x / referenceResolution.x;
    float h = screenSize.y / referenceResolution.y;
    switch (screenMatchMode) {
      case ScreenMatchMode::MatchWidthOrHeight: {
        float t = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
        // Blending logarithms lets opposite ratios cancel: w = 2 and h = 0.5 at t = 0.5 give
        // exp2(0.5 - 0.5) = 1, where a plain average would give 1.25.
        factor = std::exp2(std::log2(w) * (1 - t) + std::log2(h) * t);
        break;
      }
      case ScreenMatchMode::Expand:
        factor = std::min(w, h);
        break;
      case ScreenMatchMode::Shrink:
        factor = std::max(w, h);
        break;
    }
  }
  // Also covers a zero, negative or non-finite scaleFactor set by hand.
  return std::isfinite(factor) && factor > 0 ? factor : 1;
}

void CanvasScaler::OnEnable() {
  if (auto* c = GetComponent<Canvas>()) c->FitToScreen();
}

void CanvasScaler::OnDisable() {
  if (auto* c = GetComponent<Canvas>()) {
    // Set back before fitting, which divides the screen size by it.
    c->scaleFactor = 1;
    c->FitToScreen();
  }
}

}  // namespace engine
