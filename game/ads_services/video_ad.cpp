/*
 * Brings the videos of two ad networks to one payout. PlayVideoAd stores the reward type and shows
 * a video; the first network's reward callback or the second's completed show then calls
 * GiveReward, which reads the type back and looks for the receiver at that moment. Both paths go
 * on to load another video. The second network's first load waits until that network reports that
 * it is initialised.
 */
#include "game/ads_services/video_ad.h"

#include "engine/log/log.h"
#include "engine/time/time.h"
#include "game/ads_services/app_store.h"
#include "game/ads_services/video_reward_targets.h"
#include "game/baby_home/full_screen_reward_received.h"
#include "game/baby_home/hint.h"
#include "game/baby_home/main.h"
#include "platform/services.h"

namespace game {

namespace {

// Gives null both when the object is missing and when it lacks the component, so callers need a
// single check.
template <class T>
T* FindOn(const char* objectName) {
  engine::GameObject* object = engine::GameObject::Find(objectName);
  return object ? object->GetComponent<T>() : nullptr;
}

void DropReward(int type, const std::string& why) {
  engine::Log::Info("VideoAd: reward " + std::to_string(type) + " dropped: " + why);
}

}  // namespace

VideoAd::VideoAd()
    : adUnitId(platform::FirstAdUnits::FromSettings().rewarded),
      adUnitIdOrrin(platform::SecondAdPlacements::FromSettings().rewarded) {}

// Without an AppStore reference the answer is false, and both networks are used.
bool VideoAd::IsHuawei() const { return appStore && appStore->IsHuaweiAppGallery(); }

void VideoAd::Initialize(Main* m) {
  main = m;
  CanShowInterstital = true;
  InitializeOrrinAds();
  if (!IsHuawei()) RequestRewardAd();
  IsAdInitialized = true;
}

void VideoAd::RequestRewardAd() {
  // The old ad is destroyed and its pointer cleared before the request, so IsAdMobVideoAvailable
  // stays false until the callback stores the new ad.
  if (rewardedAd) rewardedAd->Destroy();
  rewardedAd.reset();
  // The load may finish after this component is gone; the weak reference then reads empty and
  // nothing is stored.
  engine::WeakRef<VideoAd> self(this);
  platform::Services::AdsFirst().LoadRewarded(
      adUnitId, platform::AdRequest{},
      [self](std::shared_ptr<platform::FirstRewardedAd> ad) {
        if (self) self->rewardedAd = std::move(ad);
      },
      nullptr);
}

bool VideoAd::IsAdMobVideoAvailable() const { return rewardedAd && rewardedAd->CanShow(); }

void VideoAd::PlayVideoAd(std::uint8_t type) {
  // Neither network's callback hands the type back, so it waits here until GiveReward reads it.
  RewardType = type;
  if (!IsHuawei() && IsAdMobVideoAvailable()) {
    engine::WeakRef<VideoAd> self(this);
    rewardedAd->Show({}, [self](const platform::Reward&) {
      if (!self) return;
      self->GiveReward();
      // A request made right here would destroy the ad whose own callback is still running, so it
      // is put off to the end of the frame.
      self->StartRoutine(self->IRequestRewardAdAtEndOfFrame());
    });
    return;
  }
  // The toast needs both conditions: on the HuaweiAppGallery build the show is tried whether or
  // not a load was reported.
  if (!IsHuawei() && !IsOrrinAdsLoaded) return ShowNoVideoHint();
  IsOrrinAdsLoaded = false;
  platform::Services::AdsSecond().Show(adUnitIdOrrin, this);
}

engine::Routine VideoAd::IRequestRewardAdAtEndOfFrame() {
  co_await engine::EndOfFrame();
  RequestRewardAd();
}

void VideoAd::ShowNoVideoHint() {
  Hint* hint = main ? main->m_Hint.get() : nullptr;
  if (!hint) {
    engine::Log::Info(Hint::HINT_TEXT_NO_VIDEO);
    return;
  }
  hint->StartCoroutineShowHint(hint->iconVideo, Hint::HINT_TEXT_NO_VIDEO);
}

// A receiver that cannot be found costs the player the reward and leaves a log line; a type
// without a case pays nothing and logs nothing.
void VideoAd::GiveReward() {
  const int type = RewardType;
  switch (type) {
    case AD_TYPE_FREE_COINS:
    case AD_TYPE_SLEEP_FLASK: {
      FullScreenRewardReceived* panel = main ? main->fullScreenRewardReceived.get() : nullptr;
      if (!panel) return DropReward(type, "the hub's reward panel is missing");
      panel->ShowFullScreenReward();
      return;
    }
    case AD_TYPE_FREE_ZM_HINT: {
      auto* puzzle = FindOn<HintsRewardTarget>(GAME_MANAGER_ZM);
      if (!puzzle) return DropReward(type, "the line puzzle is not loaded");
      puzzle->GiveHints(1);
      return;
    }
    case AD_TYPE_FREE_M3_COINS:
    case AD_TYPE_FREE_M3_LIFES:
    case AD_TYPE_FREE_M3_PRE_FAILED: {
      // The match-3 scene may have been left while the video played.
      auto* economy = engine::FindObjectOfType<Match3EconomyRewardTarget>();
      auto* menus = engine::FindObjectOfType<Match3MenusRewardTarget>();
      // All three types need the menus, but the economy is used for coins and lives alone.
      // Continuing a failed level (type 4) therefore still works when no economy is found.
      if (!menus || (type != AD_TYPE_FREE_M3_PRE_FAILED && !economy))
        return DropReward(type, "the match-3 game is not loaded");
      if (type == AD_TYPE_FREE_M3_COINS) {
        economy->ShowGemsReward(economy->RewardedGems());
        menus->CloseGemsShop();
      } else if (type == AD_TYPE_FREE_M3_LIFES) {
        menus->ShowLifeReward();
        economy->RestoreLifes();
        menus->CloseLiveShop();
      } else {
        menus->GoOnFailed();
      }
      return;
    }
    case AD_TYPE_FREE_M3_WHEEL_SPIN: {
      auto* wheel = FindOn<BonusSpinRewardTarget>(BONUS_SPIN);
      if (!wheel) return DropReward(type, "the match-3 bonus wheel is not loaded");
      wheel->StartSpin();
      return;
    }
    default: return;
  }
}

void VideoAd::InitializeOrrinAds() {
  // Calling this again ends the earlier wait, so two waits never run side by side and load twice.
  if (orrinWait_) StopRoutine(orrinWait_);
  orrinWait_ = StartRoutine(IAdvertisementOrrinInit());
}

engine::Routine VideoAd::IAdvertisementOrrinInit() {
  // Waits without a time limit; while the network stays uninitialised, this routine loads nothing.
  co_await engine::Until([] { return platform::Services::AdsSecond().IsInitialized(); });
  LoadOrrinAds();
}

void VideoAd::LoadOrrinAds() { platform::Services::AdsSecond().Load(adUnitIdOrrin, this); }

void VideoAd::Update() {
  // Time adds up only while the flag is down. The sum must pass 20 s, not just reach it: 19.99 s
  // plus a frame of 0.02 s raises the flag and sets the sum back to 0.
  if (CanShowInterstital) return;
  timerRequest += engine::Time::deltaTime();
  if (timerRequest > REQUEST_AD_DELAY) {
    CanShowInterstital = true;
    timerRequest = 0;
  }
}

void VideoAd::OnOrrinAdsAdLoaded(const std::string&) { IsOrrinAdsLoaded = true; }

// A show that failed or ended, watched or not, used the loaded video up: load the next,
// so the second network keeps a video ready.
void VideoAd::OnOrrinAdsShowFailure(const std::string& placementId, platform::SecondAdsShowError, const std::string&) {
  if (placementId == adUnitIdOrrin) LoadOrrinAds();
}

void VideoAd::OnOrrinAdsShowComplete(const std::string& placementId, platform::SecondAdsCompletionState state) {
  // The end of another placement's show neither pays a reward nor starts a load here.
  if (placementId != adUnitIdOrrin) return;
  if (state == platform::SecondAdsCompletionState::Completed) GiveReward();
  LoadOrrinAds();
}

}  // namespace game
