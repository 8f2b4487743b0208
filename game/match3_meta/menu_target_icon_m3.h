#pragma once
// The pre-level popup's row of target pictures and the level's target description, for
// the level the popup opens.
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

class MenuTargetIconM3 : public engine::Behaviour {
 public:
  static constexpr float SLOT_SPACING = 120;  // pixels between the centres of the pictures
  engine::WeakRef<engine::Text> description;
  std::vector<engine::WeakRef<engine::Image>> images;  // one per child, in order

  void Awake() override;
  void OnEnable() override;
};
