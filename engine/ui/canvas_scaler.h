#pragma once
// Sets a root canvas's scale factor from the screen size, so one layout serves every
// screen: with a reference resolution the layout is made for, and which side to match.
#include <memory>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class CanvasScaler : public Behaviour {
 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
  enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

  ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
  // ConstantPixelSize: screen pixels per canvas unit.
  float scaleFactor = 1;
  // ScaleWithScreenSize: the screen size, in pixels, the layout is made for.
  Vector2 referenceResolution{800, 600};
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  // 0 matches the width, 1 the height, values between blend them (logarithmically).
  float matchWidthOrHeight = 0;

  // The canvas's scale factor for a screen of this size, in pixels; always positive.
  float ComputeScaleFactor(Vector2 screenSize) const;

  void OnEnable() override;
  void OnDisable() override;
  std::unique_ptr<Component> Clone() const override { return std::make_unique<CanvasScaler>(*this); }
};

}  // namespace engine
