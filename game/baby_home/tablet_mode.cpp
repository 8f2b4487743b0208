#include "game/baby_home/tablet_mode.h"

#include <algorithm>
#include <cctype>

#include "platform/services.h"

namespace game {
namespace {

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
  if (!rectVideo) return;
  MoveX(rectVideo, -445);
  MoveX(rectGames, -445);
  MoveX(rectMilk, -224);
  MoveX(rectFun, 224);
  MoveX(rectSleep, 445);
  MoveX(rectRec, 445);
  MoveX(rectHintNoMilk, -111);
}

}  // namespace game
