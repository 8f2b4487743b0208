#pragma once
// Fits panels to the screen's safe area, each frame the area changes (the first frame
// always applies).
#include <vector>

#include "engine/ui/rect_transform.h"

namespace game {

class SetCanvasBounds : public engine::Behaviour {
 public:
  void Update() override;
  void ApplySafeArea(const engine::Rect& area);

  std::vector<engine::WeakRef<engine::RectTransform>> panels;
  engine::Rect lastSafeArea{0, 0, 0, 0};
};

}  // namespace game
