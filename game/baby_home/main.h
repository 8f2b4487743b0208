/*
 * Serves as the shared directory through which hub components find one another. The references are
 * weak, so Main owns none of the components and code using them has to allow for an empty one.
 * Start leads to Initialize, which fills the m_ members, badge and audioPlayer; the other
 * references come from the scene. Until Initialize has run, the m_ members are empty.
 */
#pragma once
// The hub's wiring root on "Class_Object": takes every hub component once, from its own
// object and the named hub objects, and starts them in a fixed order on the first frame.
// Game scenes reach the hub through its m_ properties.
#include "engine/core/component.h"

namespace game {

// Declarations are enough for the references below and keep this header light. A file that calls
// into a component includes that component's own header, as main.cpp does.
class iOSLocalNotification;
class UNativeLibNotification;
class NotificationsRegister;
class GameAchievements;
class EventsManager;
class Forms;
class Hint;
class GameSwitcher;
class CharacterValues;
class CharacterController;
class ShopManager;
class BathStyleManager;
class IndicatorSystem;
class FreeCardManager;
class FreeCardTimer;
class BonusRoomTimer;
class BlendManager;
class MainSceneSwitcher;
class RatingManager;
class ScreenCapture;
class Rec;
class GamesManager;
class ValuesSceneGame;
class SoapMovement;
class FullScreenQuestionManager;
class FullScreenRewardReceived;
class AudioCharacter;
class AdsOrrinInitialize;
class AdMobGDPR;
class AdMobChildRequest;
class AdMobInterstitialAd;
class AdMobBannerAd;
class VideoAd;
class AdsLoseFocus;
class Badge;
class AudioPlayer;
class AppStore;

class Main : public engine::Behaviour {
 public:
  template <class T>
  using Ref = engine::WeakRef<T>;

  // Asked at launch, without waiting for the answer.
  static constexpr const char* POST_NOTIFICATIONS = "android.permission.POST_NOTIFICATIONS";

  // Initialize is public, so other code may wire the hub before the first frame; this call then
  // finds initialized_ set and does nothing.
  void Start() override { Initialize(); }
  // Wires and starts the hub; runs once.
  void Initialize();
  void NeverSleep();
  void CheckForAndroidDevice();
  void CheckForAppleDevice() {}
  // Can be called again after launch, unlike Initialize, and then starts the ad components once
  // more.
  void InitAds();
  void RequestAdsChildConfiguration();

  // These accessors return plain pointers without passing on ownership, null when the reference is
  // empty, so callers test the result.
  AdMobInterstitialAd* GetInterstitialAd() const { return interstitial.get(); }
  AdMobBannerAd* GetBannerAd() const { return banner.get(); }
  VideoAd* GetVideoAd() const { return videoAd.get(); }
  AudioPlayer* GetAudioPlayer() const { return audioPlayer.get(); }
  AudioCharacter* GetAudioCharacter() const { return audioCharacter.get(); }
  Badge* GetBadge() const { return badge.get(); }
  engine::Component* GetAudioListener() const { return mainScreneAudioListener.get(); }

  // The three notification references are looked up on the object named by MainPrefs::ADS and stay
  // empty when it is absent.
  Ref<iOSLocalNotification> m_iOSLocalNotification;
  Ref<UNativeLibNotification> m_AndroidNotification;
  Ref<NotificationsRegister> m_NotificationsRegister;
  Ref<GameAchievements> m_GameAchievements;
  Ref<EventsManager> m_EventManager;
  Ref<Forms> m_Forms;
  Ref<Hint> m_Hint;
  Ref<GameSwitcher> m_GameSwitcher;
  Ref<CharacterValues> m_CharacterValues;
  Ref<CharacterController> m_CharacterController;
  Ref<ShopManager> m_ShopManager;
  Ref<BathStyleManager> m_BathStyleManager;
  Ref<IndicatorSystem> m_IndicatorSystem;
  Ref<FreeCardManager> m_FreeCardManager;
  Ref<FreeCardTimer> m_FreeCardTimer;
  Ref<BonusRoomTimer> m_BonusRoomTimer;
  Ref<BlendManager> m_BlendManager;
  Ref<MainSceneSwitcher> m_MainSceneSwitcher;
  Ref<RatingManager> m_RatingManager;
  Ref<ScreenCapture> m_ScreenCapture;
  Ref<Rec> m_Recording;
  Ref<GamesManager> m_GamesManager;
  Ref<ValuesSceneGame> m_ValuesSceneGame;

  // Set in the hub scene.
  Ref<SoapMovement> soapMovement;
  Ref<FullScreenQuestionManager> fullScreenQuestionManager;
  Ref<FullScreenRewardReceived> fullScreenRewardReceived;
  Ref<AudioCharacter> audioCharacter;
  Ref<AdsOrrinInitialize> adsOrrinInitialize;
  Ref<AdMobGDPR> adMobGDPR;
  Ref<AdMobChildRequest> adMobChildRequest;
  Ref<AdMobInterstitialAd> interstitial;
  Ref<AdMobBannerAd> banner;
  Ref<VideoAd> videoAd;
  Ref<AdsLoseFocus> adsLoseFocus;
  // Initialize overwrites this one and audioPlayer with its own lookups, so a value set in the
  // scene does not last.
  Ref<Badge> badge;
  Ref<AudioPlayer> audioPlayer;
  Ref<engine::Component> mainScreneAudioListener;
  Ref<AppStore> appStore;

 private:
  // Not reset anywhere in Main, so one object wires the hub a single time in its life.
  bool initialized_ = false;
};

}  // namespace game
