#pragma once
// A game scene's header adjuster that asks through the scene's GameSwitcherOperations:
// once the banner has loaded, every header gets the height `headerY`. It gives up after a
// minute of game time; a banner that loads later leaves the headers as they are.
#include <vector>

#include "engine/core/component.h"
#include "engine/routine/routine.h"
#include "engine/ui/rect_transform.h"

namespace game {

class GameSwitcherOperations;

class BannerPositionMiniGame : public engine::Behaviour {
 public:
  static constexpr float ONE_MIN_VALUE = 60.0f;

  void OnEnable() override;
  void ResizeGUIForBannerAd();
  void AddBannerSpace();

  engine::WeakRef<GameSwitcherOperations> gameSwitcherOperations;
  std::vector<engine::WeakRef<engine::RectTransform>> rectHeaders;
  float headerY = 0;
  engine::RoutineHandle iEnumCheckIsBannerAdLoaded;

 private:
  bool IsBannerAdLoaded() const;
  engine::Routine ICheckIsBannerAdLoaded();
  engine::Routine IStopCheckAfterOneMinute();
};

}  // namespace game
