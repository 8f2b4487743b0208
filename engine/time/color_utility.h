#pragma once
// Colours as HTML hex text, the form content files and settings write them in.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace engine {

namespace ColorUtility {
// "#RRGGBB" (opaque) or "#RRGGBBAA", hex digits in either case; anything else is empty.
std::optional<Color> TryParseHtmlString(std::string_view text);
// "RRGGBBAA" in upper case, no '#'; channels are clamped to [0, 1] and rounded to 0-255.
std::string ToHtmlStringRGBA(const Color& color);
}  // namespace ColorUtility

}  // namespace engine
