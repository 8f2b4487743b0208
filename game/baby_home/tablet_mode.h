#pragma once
// A wider layout of the hub canvas on tablets: a device model containing "ipad" or
// "amazon" (in lower case) widens the scalers' reference resolution to 1100 and moves the
// activity controls apart. The model comes from the setting "device.model"; the hub
// checks it once, on its first frame.
#include <string>
#include <vector>

#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"

namespace game {

class TabletMode : public engine::Behaviour {
 public:
  static constexpr float TABLET_REFERENCE_WIDTH = 1100;

  void Start() override { CheckForTablet(); }
  void CheckForTablet();
  static bool IsTabletModel(std::string model);

  std::vector<engine::WeakRef<engine::CanvasScaler>> scallers;
  engine::WeakRef<engine::RectTransform> rectVideo, rectGames, rectMilk, rectFun, rectSleep, rectRec, rectHintNoMilk;
};

}  // namespace game
