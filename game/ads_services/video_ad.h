#pragma once
// The rewarded video, on "Ads". PlayVideoAd(type) shows a first-network video when one is
// loaded, else the second network's, else the no-video toast; a video watched to the end
// pays the reward of its type. On the HuaweiAppGallery build only the second network is
// used.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/routine/routine.h"
#include "platform/ads_first/first_ads.h"
#include "platform/ads_second/second_ads.h"

namespace game {

class AppStore;
class Main;

class VideoAd : public engine::Behaviour, public platform::SecondAdsListener {
 public:
  // Engine references (WeakRef) read the component's life, not the listener's.
  using engine::Behaviour::life;

  static constexpr float REQUEST_AD_DELAY = 20.0f;

  // Reward types.
  static constexpr int AD_TYPE_FREE_COINS = 0;
  static constexpr int AD_TYPE_FREE_ZM_HINT = 1;
  static constexpr int AD_TYPE_FREE_M3_COINS = 2;
  static constexpr int AD_TYPE_FREE_M3_LIFES = 3;
  static constexpr int AD_TYPE_FREE_M3_PRE_FAILED = 4;
  static constexpr int AD_TYPE_FREE_M3_WHEEL_SPIN = 5;
  static constexpr int AD_TYPE_SLEEP_FLASK = 6;

  // What the hub's two offers give.
  static constexpr int REWARD_COINS_VALUE = 25;
  static constexpr int REWARD_SLEEP_VALUE = 25;

  static constexpr const char* GAME_MANAGER_ZM = "GameManagerZM";
  static constexpr const char* BONUS_SPIN = "BonusSpin";

  VideoAd();

  void Initialize(Main* main);
  void RequestRewardAd();
  void PlayVideoAd(std::uint8_t type);
  // A first-network rewarded ad is loaded and can show.
  bool IsAdMobVideoAvailable() const;
  // Pays the reward of RewardType.
  void GiveReward();
  void InitializeOrrinAds();

  void Update() override;

  void OnOrrinAdsAdLoaded(const std::string& placementId) override;
  void OnOrrinAdsFailedToLoad(const std::string&, platform::SecondAdsLoadError, const std::string&) override {}
  void OnOrrinAdsShowFailure(const std::string& placementId, platform::SecondAdsShowError error,
                             const std::string& message) override;
  void OnOrrinAdsShowStart(const std::string&) override {}
  void OnOrrinAdsShowClick(const std::string&) override {}
  void OnOrrinAdsShowComplete(const std::string& placementId, platform::SecondAdsCompletionState state) override;

  std::string adUnitId;
  std::string adUnitIdOrrin;
  // The reward type of the video being shown.
  std::uint8_t RewardType = 0;
  std::shared_ptr<platform::FirstRewardedAd> rewardedAd;
  bool IsAdInitialized = false;
  // The second network has the rewarded placement loaded; a show uses it up, so a button
  // that reads it never offers a video that is not there.
  bool IsOrrinAdsLoaded = false;
  bool CanShowInterstital = false;
  float timerRequest = 0;
  engine::WeakRef<Main> main;
  engine::WeakRef<AppStore> appStore;

 private:
  bool IsHuawei() const;
  engine::Routine IAdvertisementOrrinInit();
  engine::Routine IRequestRewardAdAtEndOfFrame();
  void ShowNoVideoHint();
  void LoadOrrinAds();

  engine::RoutineHandle orrinWait_;
};

}  // namespace game
