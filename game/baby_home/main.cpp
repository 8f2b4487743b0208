/*
 * Gathers the hub's components into Main's weak references, hands each one that needs it a way
 * back to Main, then starts the platform side. Initialize runs in three stages that must keep
 * their order: look everything up, wire the components, then set up the screen, store, consent
 * message, permission and ads. Control passes from Initialize through CheckForAndroidDevice to
 * InitAds, which ends with the how-to-play and rating check. Components share no other state here;
 * they reach each other through the Main pointer they are given.
 */
#include "game/baby_home/main.h"

#include "engine/core/screen.h"
#include "game/ads_services/ad_mob_banner_ad.h"
#include "game/ads_services/ad_mob_gdpr.h"
#include "game/ads_services/ad_mob_interstitial_ad.h"
#include "game/ads_services/ads_lose_focus.h"
#include "game/ads_services/ads_orrin_initialize.h"
#include "game/ads_services/app_store.h"
#include "game/ads_services/badge.h"
#include "game/ads_services/child_directed_ads.h"
#include "game/ads_services/ios_local_notification.h"
#include "game/ads_services/notifications_register.h"
#include "game/ads_services/u_native_lib_notification.h"
#include "game/ads_services/video_ad.h"
#include "game/baby_home/audio_player.h"
#include "game/baby_home/bath_style_manager.h"
#include "game/baby_home/blend_manager.h"
#include "game/baby_home/bonus_room_timer.h"
#include "game/baby_home/character_controller.h"
#include "game/baby_home/character_values.h"
#include "game/baby_home/events_manager.h"
#include "game/baby_home/forms.h"
#include "game/baby_home/free_card_manager.h"
#include "game/baby_home/free_card_timer.h"
#include "game/baby_home/full_screen_question_manager.h"
#include "game/baby_home/full_screen_reward_received.h"
#include "game/baby_home/game_achievements.h"
#include "game/baby_home/game_switcher.h"
#include "game/baby_home/games_manager.h"
#include "game/baby_home/hint.h"
#include "game/baby_home/indicator_system.h"
#include "game/baby_home/main_scene_switcher.h"
#include "game/baby_home/rating_manager.h"
#include "game/baby_home/rec.h"
#include "game/baby_home/screen_capture.h"
#include "game/baby_home/shop_manager.h"
#include "game/baby_home/soap_movement.h"
#include "game/baby_home/values_scene_game.h"
#include "game/shared/main_prefs.h"
#include "platform/services.h"

namespace game {
namespace {

// Searches by object name on every call, so it belongs in start-up code. A missing object gives
// null, which the weak reference then holds.
template <class T>
T* FromObject(const char* name) {
  engine::GameObject* object = engine::GameObject::Find(name);
  return object ? object->GetComponent<T>() : nullptr;
}

}  // namespace

void Main::Initialize() {
  if (initialized_) return;
  // Set before the work begins, so a call that comes back here during wiring returns at once
  // instead of wiring twice.
  initialized_ = true;

  // Every lookup comes before the first component is handed this object, so an Initialize below
  // can already reach its siblings through the m_ members.
  m_CharacterValues = GetComponent<CharacterValues>();
  m_CharacterController = FromObject<CharacterController>(MainPrefs::BABY_FBX);
  m_ShopManager = GetComponent<ShopManager>();
  m_BathStyleManager = GetComponent<BathStyleManager>();
  m_IndicatorSystem = GetComponent<IndicatorSystem>();
  m_FreeCardManager = GetComponent<FreeCardManager>();
  m_FreeCardTimer = GetComponent<FreeCardTimer>();
  m_BonusRoomTimer = GetComponent<BonusRoomTimer>();
  m_BlendManager = GetComponent<BlendManager>();
  m_MainSceneSwitcher = GetComponent<MainSceneSwitcher>();
  m_Recording = GetComponent<Rec>();
  m_Forms = GetComponent<Forms>();
  m_Hint = GetComponent<Hint>();
  m_iOSLocalNotification = FromObject<iOSLocalNotification>(MainPrefs::ADS);
  m_AndroidNotification = FromObject<UNativeLibNotification>(MainPrefs::ADS);
  m_NotificationsRegister = FromObject<NotificationsRegister>(MainPrefs::ADS);
  m_GameAchievements = GetComponent<GameAchievements>();
  // Replaces whatever the reference held, even with null when the object is not found; audioPlayer
  // below is filled the same way.
  badge = FromObject<Badge>(MainPrefs::BADGE_IMAGES);
  m_EventManager = GetComponent<EventsManager>();
  m_GameSwitcher = FromObject<GameSwitcher>(MainPrefs::GAME_SWITCHER);
  audioPlayer = FromObject<AudioPlayer>(MainPrefs::AUDIO_PLAYER);
  m_ScreenCapture = GetComponent<ScreenCapture>();
  m_RatingManager = GetComponent<RatingManager>();
  m_GamesManager = GetComponent<GamesManager>();
  m_ValuesSceneGame = FromObject<ValuesSceneGame>(MainPrefs::VALUES_SCENE_GAME);

  // From here on, references used without a test must have been found above, so the hub scene has
  // to carry those components. The tested ones may be missing.
  m_BlendManager->Initialize(this);
  m_ShopManager->main = this;
  m_ShopManager->InitGradientColors();
  m_BathStyleManager->main = this;
  m_FreeCardManager->main = this;
  m_FreeCardTimer->Initialize(this);
  m_IndicatorSystem->main = this;
  m_CharacterController->Initialize(this);
  m_CharacterValues->Initialize(this);
  m_BonusRoomTimer->Initialize(this);
  m_GameSwitcher->Initialize(this);
  m_Recording->main = this;
  if (soapMovement) soapMovement->main = this;
  m_ScreenCapture->main = this;
  m_RatingManager->Initialize(this);
  if (m_NotificationsRegister) m_NotificationsRegister->main = this;
  m_GamesManager->main = this;
  m_ValuesSceneGame->Initialize(this);
  if (fullScreenQuestionManager) fullScreenQuestionManager->main = this;
  if (fullScreenRewardReceived) fullScreenRewardReceived->main = this;

  NeverSleep();
  if (appStore) {
    appStore->Initialize(this);
    // The badge starts only when the store check returns true; without an appStore neither step
    // runs.
    if (appStore->CheckForDefaultStore() && badge) badge->Initialize();
  }
  // Called ahead of CheckForAndroidDevice because that call goes straight on to the ads.
  if (adMobGDPR) adMobGDPR->InitGDPRMessage();
  CheckForAndroidDevice();
}

void Main::NeverSleep() { engine::Screen::SetNeverSleep(true); }

// Makes no platform test of its own, and it is the step that leads from Initialize to the ads, so
// removing it would also stop InitAds.
void Main::CheckForAndroidDevice() {
  platform::Device& device = platform::Services::Device();
  // Nothing waits for the answer: the reminders are scheduled either way.
  if (!device.HasPermission(POST_NOTIFICATIONS)) device.RequestPermission(POST_NOTIFICATIONS, nullptr);
  InitAds();
}

// Has no run-once guard, so a second call runs every step again. Each ad component is tested on
// its own, and a missing one does not hold back the rest.
void Main::InitAds() {
  RequestAdsChildConfiguration();
  if (adsOrrinInitialize) adsOrrinInitialize->InitOrrinAds();
  if (banner) banner->Initialize();
  if (interstitial) interstitial->Initialize();
  if (adsOrrinInitialize) adsOrrinInitialize->InitOrrinAds();
  if (videoAd) videoAd->Initialize(this);
  if (adsLoseFocus) adsLoseFocus->Initialize(this);
  // Comes last, so the dialogs are considered after the ad components have been started. On
  // repeated calls the manager's own checked_ flag stops a second prompt.
  if (m_RatingManager) m_RatingManager->CheckRatingAndHowToplay();
}

// The argument is fixed, so the request made here does not depend on stored values.
void Main::RequestAdsChildConfiguration() { RequestFirstNetworkChildConfiguration(false); }

}  // namespace game
