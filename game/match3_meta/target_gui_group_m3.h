#pragma once
// A row of target slots: in the level panel every target of the level, in the continue
// offer (three levels under "PreFailed") only the targets not yet reached; with the
// level's target description beside it.
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/reset_on_copy.h"
#include "engine/routine/routine.h"
#include "engine/ui/text.h"
#include "game/match3_meta/target_gui.h"

class TargetGUIGroupM3 : public engine::Behaviour {
 public:
  // The row lays its shown slots out itself, side by side and centred between its
  // paddings, as a horizontal layout would.
  struct Layout {
    float paddingLeft = 10, paddingRight = 10, spacing = 0;
  };

  static constexpr float JELLY_SPACING = 50;
  static constexpr float PADDING = 10;
  static constexpr float DESCRIPTION_PADDING_LEFT = 58;
  static constexpr float DESCRIPTION_PADDING_RIGHT = 63;

  Layout hg;
  std::vector<engine::WeakRef<TargetGUI>> list;
  engine::WeakRef<engine::Text> description;
  bool levelLoaded = false;

  void OnLevelLoaded();
  void SetTargets();
  void SetDescription(const std::string& text);
  void ClearTargets();
  void DisableImages();

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  engine::Routine WaitForTargets();
  bool InContinueOffer() const;
  engine::ResetOnCopy<engine::Subscription> loaded_;
};
