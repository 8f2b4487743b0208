#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Image::shownFillAmount() const { return std::isnan(fillAmount) ? 0 : std::clamp(fillAmount, 0.0f, 1.0f); }

}  // namespace engine
