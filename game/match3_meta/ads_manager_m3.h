#pragma once
// The match-3 game's own advertising and social hooks. All its ads go through the hub's
// services and its social features are off, so these are called and do nothing beyond
// keeping one copy each for the run.
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/reset_on_copy.h"
#include "engine/core/runtime_value.h"
#include "engine/core/subscription.h"
#include "game/match3_core/game_state_m3.h"

enum class AdTypeM3 { AdmobInterstitial = 0, OrrinAdsVideo = 1, ThirdNetwork = 2, FourthNetwork = 3 };

class AdsManagerM3 : public engine::Behaviour {
 public:
  static inline engine::RuntimeRef<AdsManagerM3> THIS;
  static engine::Event<>& OnRewardedShown();

  void CheckAdsEvents(GameStateM3) {}
  void CacheRewarded() {}
  void ShowRewardedAds() {}
  bool GetRewardedOrrinAdsReady() const { return false; }
  void ShowAdByType(AdTypeM3) {}
  void ShowVideo() {}
  void ShowAds(bool) {}

  void Awake() override;
  void OnDestroy() override;
};

class RewAdmobManagerM3 : public engine::Behaviour {
 public:
  static inline engine::RuntimeRef<RewAdmobManagerM3> THIS;

  bool IsRewardedAdIsLoaded() const { return false; }

  void Awake() override;
  void OnDestroy() override;
};

// Listens to the board's state events while enabled; every handler does nothing.
class EventsListenerM3 : public engine::Behaviour {
 public:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::ResetOnCopy<std::vector<engine::Subscription>> listening_;
};

class NetworkManagerM3 : public engine::Behaviour {
 public:
  static inline engine::RuntimeRef<NetworkManagerM3> THIS;
  static engine::Event<>& OnLoginEvent();
  static engine::Event<>& OnLogoutEvent();

  bool isLoggedIn() const { return isLoggedIn_; }
  void SetIsLoggedIn(bool value);

  void Start() override;
  void OnDestroy() override;

 private:
  bool isLoggedIn_ = false;
};

struct FriendData;

// The social layer: no service feeds it, so its friend list stays empty.
class FacebookManager : public engine::Behaviour {
 public:
  static inline engine::RuntimeRef<FacebookManager> Instance;
  static inline engine::RuntimeValue<std::vector<std::shared_ptr<FriendData>>> Friends;

  void Awake() override;
  void OnDestroy() override;
};

// Makes the hooks of one load of the match-3 scene; the copies of earlier loads stay.
void AddKitHooks();
