/*
 * Turns a block's number into a colour by sliding the hue between two ends and converting the
 * result to RGB. GetBlockColor scales the manager's degrees and 0 to 255 settings down to the 0 to
 * 1 shares that HSB2RGB works in.
 */
#include "game/small_games/runner/block_color_manager.h"

#include <algorithm>
#include <cmath>

#include "game/small_games/runner/runner_singleton.h"

namespace game::runner {

engine::Color HSBColor::HSB2RGB(const HSBColor& hsb) {
  const float v = hsb.b;
  if (hsb.s == 0) return {std::clamp(v, 0.0f, 1.0f), std::clamp(v, 0.0f, 1.0f), std::clamp(v, 0.0f, 1.0f), hsb.a};
  const float degrees = hsb.h * 360;
  float r = 0, g = 0, bl = 0;
  if (degrees <= 360) {
    // 360 degrees wraps to 0, so the sector stays from 0 up to but not including 6.
    const float sector = std::fmod(degrees, 360.0f) / 60;
    const float c = v * hsb.s;
    const float x = c * (1 - std::abs(std::fmod(sector, 2.0f) - 1));
    const float m = v - c;
    switch (static_cast<int>(sector)) {
      case 0: r = c, g = x; break;
      case 1: r = x, g = c; break;
      case 2: g = c, bl = x; break;
      case 3: g = x, bl = c; break;
      case 4: r = x, bl = c; break;
      default: r = c, bl = x; break;
    }
    r += m, g += m, bl += m;
  }
  return {std::clamp(r, 0.0f, 1.0f), std::clamp(g, 0.0f, 1.0f), std::clamp(bl, 0.0f, 1.0f), hsb.a};
}

void BlockColorManager::Awake() { RegisterSingleton(Instance, this); }

engine::Color BlockColorManager::GetBlockColor(int blockValue) const {
  float t = 0;
  // Equal ends would divide by zero; t then stays 0 and every value gets hBegin.
  if (blockValueBegin != blockValueEnd)
    t = std::clamp(static_cast<float>(blockValue - blockValueBegin) / static_cast<float>(blockValueEnd - blockValueBegin),
                   0.0f, 1.0f);
  // With the default settings, value 25 gives t = 24/49, about 0.49, and a hue near 88 degrees.
  const float hue = hBegin + t * (hEnd - hBegin);
  return HSBColor::HSB2RGB({hue / 360, s / 255, b / 255, a});
}

}  // namespace game::runner
