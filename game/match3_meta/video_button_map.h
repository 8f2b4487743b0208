#pragma once
// The map's button that gives coins (gems) for watching a rewarded video.
#include "engine/core/component.h"
#include "engine/ui/button.h"

class VideoButtonMap : public engine::Behaviour {
 public:
  // The hub's reward type of match-3 gems.
  static constexpr int VIDEO_REWARD_TYPE = 2;

  engine::WeakRef<engine::Button> button;

  void ShowVideoAds();
  void Hide();

  void OnEnable() override;
};
