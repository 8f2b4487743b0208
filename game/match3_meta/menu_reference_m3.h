#pragma once
// The root of the match-3 popups, holding each popup by its role. Least form: the popups
// the board shows and answers (pre-play, complete banner, complete, failed, continue
// offer, pause, reward) and a record of every popup shown; the shops, the daily reward,
// the settings and the popups' art come with the menus' own code.
#include <string>
#include <vector>

#include "engine/core/runtime_value.h"
#include "engine/core/component.h"
#include "game/ads_services/video_reward_targets.h"

class MenuReferenceM3 : public engine::Behaviour, public game::Match3MenusRewardTarget {
 public:
  static inline engine::RuntimeRef<MenuReferenceM3> THIS;

  engine::WeakRef<engine::GameObject> PrePlay, PreCompleteBanner, MenuComplete, MenuFailed, PreFailed, MenuPause,
      Reward, GemsShop, LiveShop;
  // Names of the popups switched on, oldest first.
  std::vector<std::string> shown;

  // The reward popup (life picture) switched on.
  void ShowLifeReward() override;
  void CloseGemsShop() override;
  void CloseLiveShop() override;
  // Continues the failed level while the continue offer is open; a late reward for an
  // offer already answered does nothing.
  void GoOnFailed() override;

  void Awake() override;
  void OnDestroy() override;
};

// Builds the menu root named "CanvasGlobal" with the least popups, every popup off.
MenuReferenceM3* CreateMenus();
