#pragma once
// Block colours by value: the hue runs from red (1) to cyan (50 and above).
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/runtime_value.h"

namespace game::runner {

// Hue, saturation, brightness and alpha, all 0 to 1 (hue as a share of the circle).
struct HSBColor {
  float h = 0, s = 0, b = 0, a = 1;

  HSBColor() = default;
  HSBColor(float h, float s, float b, float a = 1) : h(h), s(s), b(b), a(a) {}

  // The hexcone conversion; a hue above the full circle gives black.
  static engine::Color HSB2RGB(const HSBColor& hsbColor);
};

class BlockColorManager : public engine::Behaviour {
 public:
  static inline engine::RuntimeRef<BlockColorManager> Instance;

  float a = 1;
  // Saturation and brightness, 0 to 255.
  float s = 210, b = 210;
  int blockValueBegin = 1, blockValueEnd = 50;
  // Degrees.
  float hBegin = 0, hEnd = 180;

  engine::Color GetBlockColor(int blockValue) const;

  void Awake() override;
};

}  // namespace game::runner
