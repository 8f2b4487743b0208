#pragma once
// The root of the match-3 popups ("CanvasGlobal"), holding each popup by its role. When
// created it hides every popup; on its first frame it decides whether the daily reward
// opens. The hub's rewarded videos reach the popups through it.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/reset_on_copy.h"
#include "engine/core/runtime_value.h"
#include "engine/core/subscription.h"
#include "game/ads_services/video_reward_targets.h"

class MenuReferenceM3 : public engine::Behaviour, public game::Match3MenusRewardTarget {
 public:
  static inline engine::RuntimeRef<MenuReferenceM3> THIS;

  engine::WeakRef<engine::GameObject> PrePlay, PreCompleteBanner, MenuPlay, MenuComplete, MenuFailed, PreFailed,
      BonusSpin, BoostShop, LiveShop, GemsShop, Reward, Daily, Tutorials, Settings, MenuPause;
  // Names of the popups switched on, oldest first.
  std::vector<std::string> shown;

  // Every direct child off but the settings button, the tutorials, the orientation
  // layouts, the tutorial manager and the rate prompts.
  void HideAll();
  // Opens the economy's daily reward on the map once a day, by the server date.
  static void ShowDailyReward();

  void ShowLifeReward() override;
  void CloseGemsShop() override;
  void CloseLiveShop() override;
  void GoOnFailed() override;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
};

// Builds the menu root named "CanvasGlobal" with every popup, all hidden.
MenuReferenceM3* CreateMenus();
