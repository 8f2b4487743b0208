#pragma once
// A component with one tint colour (UI graphics, sprite renderers): what tweens and
// animation colour tracks change.
#include "engine/core/math.h"

namespace engine {

class Colorable {
 public:
  virtual ~Colorable() = default;
  virtual Color GetColor() const = 0;
  virtual void SetColor(const Color& color) = 0;
};

}  // namespace engine
