#pragma once
// The hub's ad objects on their own: "Ads", "Badge_Images" and the hub root "Class_Object"
// (kept inactive, so its Main does not wire a hub that is not there), started by the
// hub's ad chain against the simulated networks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/testing/test_runtime.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/ads_services/ad_mob_banner_ad.h"
#include "game/ads_services/ad_mob_gdpr.h"
#include "game/ads_services/ad_mob_interstitial_ad.h"
#include "game/ads_services/ads_lose_focus.h"
#include "game/ads_services/ads_orrin_initialize.h"
#include "game/ads_services/app_store.h"
#include "game/ads_services/video_ad.h"
#include "game/ads_services/video_reward_targets.h"
#include "game/baby_home/character_controller.h"
#include "game/baby_home/character_values.h"
#include "game/baby_home/shop_manager.h"
#include "game/baby_home/full_screen_reward_received.h"
#include "game/baby_home/hint.h"
#include "game/baby_home/main.h"
#include "game/shared/main_prefs.h"
#include "platform/ads_first/simulated_first_ads.h"
#include "platform/ads_second/simulated_second_ads.h"
#include "platform/common/full_screen_ad_host.h"

namespace game::testing {

class AdsTest : public ::testing::Test {
 protected:
  AdsTest()
      : first(platform::SimulatedFirstAds::Current()),
        second(platform::SimulatedSecondAds::Current()),
        host(platform::FullScreenAdHost::Current()) {
    // The test decides how each ad ends.
    host.SetAutoFinish(false);

    engine::GameObject* classObject = engine::GameObject::Create(MainPrefs::CLASS_OBJECT);
    classObject->SetActive(false);
    main = classObject->AddComponent<Main>();
    values = classObject->AddComponent<CharacterValues>();
    main->m_CharacterValues = values;
    // The toast runs routines, so it lives on an active object.
    engine::GameObject* toast = engine::GameObject::Create("Hint_Holder");
    hint = toast->AddComponent<Hint>();
    hint->hintText = engine::CreateUIObject("Hint_Text", toast)->AddComponent<engine::Text>();
    main->m_Hint = hint;
    main->m_ShopManager = classObject->AddComponent<ShopManager>();
    main->m_ShopManager->main = main;
    // The baby takes the sleep flask's reward; a bare one will do here.
    main->m_CharacterController = engine::GameObject::Create(MainPrefs::BABY_FBX)->AddComponent<CharacterController>();
    main->m_CharacterController->main = main;
    // The reward panels are made under their parent; a bare one will do here.
    engine::GameObject* rewards = engine::CreateUIObject("Full_Screen_Rewards", nullptr);
    rewardPanel = rewards->AddComponent<FullScreenRewardReceived>();
    rewardPanel->main = main;
    rewardPanel->parentRewardReceived = rewards;
    rewardPanel->prefabFullScreenRewardReceived = [](engine::GameObject&) {};
    main->fullScreenRewardReceived = rewardPanel;

    engine::GameObject* ads = engine::GameObject::Create(MainPrefs::ADS);
    video = ads->AddComponent<VideoAd>();
    orrin = ads->AddComponent<AdsOrrinInitialize>();
    gdpr = ads->AddComponent<AdMobGDPR>();
    loseFocus = ads->AddComponent<AdsLoseFocus>();
    appStore = ads->AddComponent<AppStore>();
    engine::GameObject* badgeImages = engine::GameObject::Create(MainPrefs::BADGE_IMAGES);
    interstitial = badgeImages->AddComponent<AdMobInterstitialAd>();
    banner = badgeImages->AddComponent<AdMobBannerAd>();

    main->videoAd = video;
    main->adsOrrinInitialize = orrin;
    main->adMobGDPR = gdpr;
    main->adsLoseFocus = loseFocus;
    main->appStore = appStore;
    main->interstitial = interstitial;
    main->banner = banner;
    video->appStore = appStore;
    interstitial->appStore = appStore;
    interstitial->videoAd = video;
    banner->appStore = appStore;
    loseFocus->banner = banner;
    loseFocus->interstitial = interstitial;
    loseFocus->video = video;
  }

  // The hub's ad chain for `store`, then time for the networks to answer and fill.
  void StartAds(StoresList store = StoresList::Default) {
    appStore->store = store;
    appStore->Initialize(main);
    main->InitAds();
    rt.Advance(1);
  }

  const std::string& ToastText() const { return hint->hintText->text; }

  // Finishes the ad on screen as the player would and lets the answers arrive.
  void FinishAd(bool watchedToEnd) {
    ASSERT_TRUE(host.IsShowing());
    host.Finish(watchedToEnd);
    rt.Advance(0.1);
  }

  engine::TestRuntime rt;
  platform::SimulatedFirstAds& first;
  platform::SimulatedSecondAds& second;
  platform::FullScreenAdHost& host;
  Main* main = nullptr;
  bool RewardPanelShown() const { return rewardPanel->parentRewardReceived->transform()->childCount() > 0; }
  void ClearRewardPanels() {
    engine::Transform* parent = rewardPanel->parentRewardReceived->transform();
    while (parent->childCount() > 0) engine::DestroyImmediate(parent->GetChild(0)->gameObject());
  }

  CharacterValues* values = nullptr;
  Hint* hint = nullptr;
  FullScreenRewardReceived* rewardPanel = nullptr;
  VideoAd* video = nullptr;
  AdsOrrinInitialize* orrin = nullptr;
  AdMobGDPR* gdpr = nullptr;
  AdsLoseFocus* loseFocus = nullptr;
  AppStore* appStore = nullptr;
  AdMobInterstitialAd* interstitial = nullptr;
  AdMobBannerAd* banner = nullptr;
};

// The games a rewarded video pays into, recording what they were given.
class FakeLinePuzzle : public engine::Behaviour, public HintsRewardTarget {
 public:
  void GiveHints(int count) override { calls.push_back("GiveHints(" + std::to_string(count) + ")"); }
  std::vector<std::string> calls;
};

class FakeMatch3 : public engine::Behaviour, public Match3EconomyRewardTarget, public Match3MenusRewardTarget {
 public:
  int RewardedGems() const override { return 7; }
  void ShowGemsReward(int amount) override { calls.push_back("ShowGemsReward(" + std::to_string(amount) + ")"); }
  void RestoreLifes() override { calls.push_back("RestoreLifes"); }
  void ShowLifeReward() override { calls.push_back("ShowLifeReward"); }
  void CloseGemsShop() override { calls.push_back("CloseGemsShop"); }
  void CloseLiveShop() override { calls.push_back("CloseLiveShop"); }
  void GoOnFailed() override { calls.push_back("GoOnFailed"); }
  std::vector<std::string> calls;
};

class FakeBonusSpin : public engine::Behaviour, public BonusSpinRewardTarget {
 public:
  void StartSpin() override { calls.push_back("StartSpin"); }
  std::vector<std::string> calls;
};

}  // namespace game::testing
