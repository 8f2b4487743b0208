/*
 * Assembles the whole hub scene in code, from bare objects to wired components. BuildHubScene
 * first puts the hub's components on one object and notes the shared ones in a HubRefs, which then
 * travels through the builders for the room, canvas, looks, in-hub games and overlay. Some
 * builders also write to it, so their order matters: the room supplies the baby's controller, and
 * the canvas supplies the TabletMode that later canvases register with. Components not listed in
 * HubRefs are fetched from Main's object by type.
 */
#include "game/baby_home/hub_scene.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "game/ads_services/ad_mob_banner_ad.h"
#include "game/ads_services/ad_mob_child_request.h"
#include "game/ads_services/ad_mob_gdpr.h"
#include "game/ads_services/ad_mob_interstitial_ad.h"
#include "game/ads_services/ad_placeholder_screen.h"
#include "game/ads_services/ads_lose_focus.h"
#include "game/ads_services/ads_orrin_initialize.h"
#include "game/ads_services/app_store.h"
#include "game/ads_services/badge.h"
#include "game/ads_services/ios_local_notification.h"
#include "game/ads_services/notifications_register.h"
#include "game/ads_services/u_native_lib_notification.h"
#include "game/ads_services/video_ad.h"
#include "game/baby_home/audio_player.h"
#include "game/baby_home/bath_style_manager.h"
#include "game/baby_home/blend_manager.h"
#include "game/baby_home/bonus_room_timer.h"
#include "game/baby_home/character_values.h"
#include "game/baby_home/events_manager.h"
#include "game/baby_home/forms.h"
#include "game/baby_home/free_card_manager.h"
#include "game/baby_home/free_card_timer.h"
#include "game/baby_home/game_achievements.h"
#include "game/baby_home/game_switcher.h"
#include "game/baby_home/games_manager.h"
#include "game/baby_home/hint.h"
#include "game/baby_home/hub_refs.h"
#include "game/baby_home/indicator_system.h"
#include "game/baby_home/leaderboard_overlay.h"
#include "game/baby_home/main.h"
#include "game/baby_home/main_scene_switcher.h"
#include "game/baby_home/rating_manager.h"
#include "game/baby_home/rec.h"
#include "game/baby_home/screen_capture.h"
#include "game/baby_home/shop_manager.h"
#include "game/baby_home/values_scene_game.h"
#include "game/shared/main_prefs.h"

namespace game {
namespace {

using engine::GameObject;

// The six interface sounds, from assets/audio/.
void BuildAudioPlayer() {
  // Created without a parent, so it stays active when Main_Game is hidden.
  GameObject* object = GameObject::Create(MainPrefs::AUDIO_PLAYER);
  auto* player = object->AddComponent<AudioPlayer>();
  player->audioSource = object->AddComponent<engine::AudioSource>();
  player->audioClick = engine::AudioClip::Load("ui_click");
  player->audioFormX = engine::AudioClip::Load("ui_form_close");
  player->audioCamera = engine::AudioClip::Load("camera_shutter");
  player->audioCardFlip = engine::AudioClip::Load("card_flip");
  player->audioExplosionStars = engine::AudioClip::Load("explosion_stars");
  player->audioFullScreenReward = engine::AudioClip::Load("full_screen_reward");
}

// "Ads" and "Badge_Images" with the ad components and their references to each other.
void BuildHubAds(Main* main) {
  GameObject* ads = GameObject::Create(MainPrefs::ADS);
  // Kept in a local, like several components below, because the references between them are set at
  // the end, once both objects exist.
  VideoAd* video = ads->AddComponent<VideoAd>();
  main->videoAd = video;
  ads->AddComponent<iOSLocalNotification>();
  ads->AddComponent<UNativeLibNotification>();
  ads->AddComponent<NotificationsRegister>();
  main->adsOrrinInitialize = ads->AddComponent<AdsOrrinInitialize>();
  main->adMobGDPR = ads->AddComponent<AdMobGDPR>();
  AdMobChildRequest* childRequest = ads->AddComponent<AdMobChildRequest>();
  // The link runs both ways: the request knows Main, and Main knows the request.
  childRequest->main = main;
  main->adMobChildRequest = childRequest;
  AdsLoseFocus* loseFocus = ads->AddComponent<AdsLoseFocus>();
  main->adsLoseFocus = loseFocus;
  AppStore* appStore = ads->AddComponent<AppStore>();
  main->appStore = appStore;
  ads->AddComponent<AdPlaceholderScreen>();

  // The interstitial, banner and badge live on this second object, apart from the video ad and the
  // store on the first.
  GameObject* badgeImages = GameObject::Create(MainPrefs::BADGE_IMAGES);
  AdMobInterstitialAd* interstitial = badgeImages->AddComponent<AdMobInterstitialAd>();
  main->interstitial = interstitial;
  AdMobBannerAd* banner = badgeImages->AddComponent<AdMobBannerAd>();
  main->banner = banner;
  main->badge = badgeImages->AddComponent<Badge>();

  // The video, interstitial and banner ads all share the one AppStore.
  video->appStore = appStore;
  interstitial->appStore = appStore;
  interstitial->videoAd = video;
  banner->appStore = appStore;
  // This component gets all three kinds of ad, so it can be wired only after the banner and
  // interstitial are made.
  loseFocus->banner = banner;
  loseFocus->interstitial = interstitial;
  loseFocus->video = video;
}

}  // namespace

// Components come first, then Main_Game and its contents, and the canvases above it last. Moving a
// builder earlier can leave it reading a reference that is still null.
void BuildHubScene(engine::Scene&) {
  // The wiring root and the hub's own components.
  GameObject* classObject = GameObject::Create(MainPrefs::CLASS_OBJECT);
  // Starts with every pointer null. Most are filled just below; `baby` and `tablet` stay null
  // until BuildHubRoom and BuildHubCanvas set them.
  HubRefs refs;
  refs.main = classObject->AddComponent<Main>();
  refs.values = classObject->AddComponent<CharacterValues>();
  // Not kept in `refs`: BuildLookFixtures gets this and BathStyleManager through Main's
  // GetComponent, so they must stay on the same object as Main.
  classObject->AddComponent<ShopManager>();
  classObject->AddComponent<BathStyleManager>();
  refs.indicators = classObject->AddComponent<IndicatorSystem>();
  classObject->AddComponent<FreeCardManager>();
  classObject->AddComponent<FreeCardTimer>();
  classObject->AddComponent<BonusRoomTimer>();
  classObject->AddComponent<BlendManager>();
  refs.rooms = classObject->AddComponent<MainSceneSwitcher>();
  classObject->AddComponent<Rec>();
  refs.forms = classObject->AddComponent<Forms>();
  refs.hint = classObject->AddComponent<Hint>();
  classObject->AddComponent<GameAchievements>();
  classObject->AddComponent<LeaderboardOverlay>();
  refs.events = classObject->AddComponent<EventsManager>();
  classObject->AddComponent<ScreenCapture>();
  classObject->AddComponent<RatingManager>();
  refs.gamesManager = classObject->AddComponent<GamesManager>();
  Main* main = refs.main;

  // The switcher has an object of its own, outside the Main_Game tree that it hides, so it remains
  // active to bring the hub back.
  refs.switcher = GameObject::Create(MainPrefs::GAME_SWITCHER)->AddComponent<GameSwitcher>();
  GameObject::Create(MainPrefs::VALUES_SCENE_GAME)->AddComponent<ValuesSceneGame>();

  BuildHubAds(main);

  BuildAudioPlayer();

  // Everything the hub shows; hidden while a scene game runs.
  GameObject* mainGame = GameObject::Create("Main_Game");
  refs.switcher->mainGame = mainGame;
  // The order is fixed: the room sets `refs.baby` and makes the objects that BuildLookFixtures
  // searches for by name, so the looks come after it.
  BuildHubRoom(refs, mainGame);
  BuildHubCanvas(refs, mainGame);
  BuildLookFixtures(refs, mainGame);

  // Both calls create canvases that add their scalers to `refs.tablet`, so they must follow
  // BuildHubCanvas. These canvases have no parent and do not vanish with Main_Game; the overlay's
  // sorting order of 100 keeps it above the games' 10.
  BuildInHubGames(refs);
  BuildHubOverlay(refs);
}

}  // namespace game
