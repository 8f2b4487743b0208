/*
 * Turns a character into the sprite to show, by way of the font engine, and gives the fill share
 * held within 0 to 1.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/font.h"

namespace engine {

bool Image::ShowGlyph(std::string_view utf8) {
  std::shared_ptr<Sprite> picture = Fonts::Current().Picture(utf8);
  if (!picture) return false;
  sprite = std::move(picture);
  preserveAspect = true;
  return true;
}

float Image::shownFillAmount() const { return std::isnan(fillAmount) ? 0 : std::clamp(fillAmount, 0.0f, 1.0f); }

}  // namespace engine
