/*
 * Lowers the model name, looks for two substrings in it and, on a match, changes scalers first and
 * control positions second.
 */
#include "game/baby_home/tablet_mode.h"

#include <algorithm>
#include <cctype>

#include "platform/services.h"

namespace game {
namespace {

// Keeps y and sets z to 0; an empty rect is skipped.
void MoveX(engine::RectTransform* rect, float x) {
  if (!rect) return;
  rect->localPosition = {x, rect->localPosition.y, 0};
}

}  // namespace

bool TabletMode::IsTabletModel(std::string model) {
  std::transform(model.begin(), model.end(), model.begin(), [](unsigned char c) { return std::tolower(c); });
  return model.find("ipad") != std::string::npos || model.find("amazon") != std::string::npos;
}

void TabletMode::CheckForTablet() {
  if (!IsTabletModel(platform::Services::Device().ModelName())) return;
  for (auto& scaler : scallers)
    if (scaler) scaler->referenceResolution = {TABLET_REFERENCE_WIDTH, scaler->referenceResolution.y};
  // rectVideo decides for the whole set: without it no control moves, though the scalers are
  // already widened.
  if (!rectVideo) return;
  MoveX(rectVideo.get(), -445);
  MoveX(rectGames.get(), -445);
  MoveX(rectMilk.get(), -224);
  MoveX(rectFun.get(), 224);
  MoveX(rectSleep.get(), 445);
  MoveX(rectRec.get(), 445);
  MoveX(rectHintNoMilk.get(), -111);
}

}  // namespace game
