#include "game/baby_home/hub_scene.h"

#include <string>
#include <vector>

#include "engine/core/transform.h"
#include "game/baby_home/audio_character.h"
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
#include "game/baby_home/main.h"
#include "game/baby_home/main_scene_switcher.h"
#include "game/baby_home/pending_ads/ad_mob_banner_ad.h"
#include "game/baby_home/pending_ads/ad_mob_child_request.h"
#include "game/baby_home/pending_ads/ad_mob_gdpr.h"
#include "game/baby_home/pending_ads/ad_mob_interstitial_ad.h"
#include "game/baby_home/pending_ads/ads_lose_focus.h"
#include "game/baby_home/pending_ads/ads_orrin_initialize.h"
#include "game/baby_home/pending_ads/app_store.h"
#include "game/baby_home/pending_ads/badge.h"
#include "game/baby_home/pending_ads/ios_local_notification.h"
#include "game/baby_home/pending_ads/notifications_register.h"
#include "game/baby_home/pending_ads/u_native_lib_notification.h"
#include "game/baby_home/pending_ads/video_ad.h"
#include "game/baby_home/rating_manager.h"
#include "game/baby_home/rec.h"
#include "game/baby_home/screen_capture.h"
#include "game/baby_home/shop_manager.h"
#include "game/baby_home/soap_movement.h"
#include "game/baby_home/values_scene_game.h"
#include "game/shared/main_prefs.h"

namespace game {
namespace {

using engine::GameObject;

GameObject* Node(const char* name, GameObject* parent = nullptr, bool active = true) {
  GameObject* g = GameObject::Create(name, parent);
  g->SetActive(active);
  return g;
}

// Dialogs 0-9 in the order of the Forms constants.
const char* const FORM_NAMES[] = {"Form_Games", "Form_Rec",   "Form_Level_Up", "Form_About",        "Form_Rate",
                                  "Form_Exit",  "Form_Shop", "Form_Share",    "Form_How_To_Play", "Form_Bath_Style"};

}  // namespace

void BuildHubScene(engine::Scene&) {
  Node(MainPrefs::MAIN_CAMERA);

  // The wiring root and the hub's own components.
  GameObject* classObject = Node(MainPrefs::CLASS_OBJECT);
  Main* main = classObject->AddComponent<Main>();
  CharacterValues* values = classObject->AddComponent<CharacterValues>();
  classObject->AddComponent<ShopManager>();
  classObject->AddComponent<BathStyleManager>();
  IndicatorSystem* indicators = classObject->AddComponent<IndicatorSystem>();
  classObject->AddComponent<FreeCardManager>();
  classObject->AddComponent<FreeCardTimer>();
  classObject->AddComponent<BonusRoomTimer>();
  classObject->AddComponent<BlendManager>();
  MainSceneSwitcher* roomSwitcher = classObject->AddComponent<MainSceneSwitcher>();
  classObject->AddComponent<Rec>();
  Forms* forms = classObject->AddComponent<Forms>();
  Hint* hint = classObject->AddComponent<Hint>();
  classObject->AddComponent<GameAchievements>();
  classObject->AddComponent<EventsManager>();
  classObject->AddComponent<ScreenCapture>();
  classObject->AddComponent<RatingManager>();
  classObject->AddComponent<GamesManager>();

  GameSwitcher* switcher = Node(MainPrefs::GAME_SWITCHER)->AddComponent<GameSwitcher>();
  Node(MainPrefs::VALUES_SCENE_GAME)->AddComponent<ValuesSceneGame>();

  GameObject* ads = Node(MainPrefs::ADS);
  main->videoAd = ads->AddComponent<VideoAd>();
  ads->AddComponent<iOSLocalNotification>();
  ads->AddComponent<UNativeLibNotification>();
  ads->AddComponent<NotificationsRegister>();
  main->adsOrrinInitialize = ads->AddComponent<AdsOrrinInitialize>();
  main->adMobGDPR = ads->AddComponent<AdMobGDPR>();
  main->adMobChildRequest = ads->AddComponent<AdMobChildRequest>();
  main->adsLoseFocus = ads->AddComponent<AdsLoseFocus>();
  main->appStore = ads->AddComponent<AppStore>();

  GameObject* badgeImages = Node(MainPrefs::BADGE_IMAGES);
  main->interstitial = badgeImages->AddComponent<AdMobInterstitialAd>();
  main->banner = badgeImages->AddComponent<AdMobBannerAd>();
  badgeImages->AddComponent<Badge>();

  Node(MainPrefs::AUDIO_PLAYER)->AddComponent<AudioPlayer>();
  main->audioCharacter = Node(MainPrefs::AUDIO_CHARACTER)->AddComponent<AudioCharacter>();

  // Everything the hub shows; hidden while a scene game runs.
  GameObject* mainGame = Node("Main_Game");
  switcher->mainGame = mainGame;
  GameObject* mainRoom = Node("Main_Scene", mainGame);
  GameObject* bathroom = Node("Bathroom_Scene", mainGame, false);
  GameObject* gradient = Node("Wall_Gradient", mainRoom);
  main->soapMovement = Node("Soap", bathroom)->AddComponent<SoapMovement>();
  GameObject* baby = Node(MainPrefs::BABY_FBX, mainGame);
  baby->AddComponent<CharacterController>();
  baby->transform()->localPosition = roomSwitcher->positionMainScene;
  roomSwitcher->transformBaby = baby->transform();
  roomSwitcher->mainScene = mainRoom;
  roomSwitcher->bathroomScene = bathroom;
  roomSwitcher->gradientObj = gradient;

  GameObject* canvas = Node(MainPrefs::CANVAS_MAIN, mainGame);
  values->sleepButtonVideoAdObj = Node(MainPrefs::BUTTON_SLEEP_VIDEO_AD, canvas, false);
  values->objHintNoMilk = Node("Hint_No_Milk", canvas, false);
  values->diaperSmellObj = Node("Diaper_Smell", baby, false);
  indicators->indicatorGames = Node("Indicator_Games", canvas, false);
  indicators->indicatorBonusRoom = Node("Indicator_Bonus_Room", canvas, false);
  main->fullScreenQuestionManager = Node("Full_Screen_Question", canvas, false)->AddComponent<FullScreenQuestionManager>();
  main->fullScreenRewardReceived =
      Node(MainPrefs::FULL_SCREEN_REWARD_RECEIVED, canvas, false)->AddComponent<FullScreenRewardReceived>();

  forms->formBackground = Node(MainPrefs::PANEL_FORM_BACKGROUND, canvas, false);
  for (const char* name : FORM_NAMES) forms->forms.push_back(Node(name, canvas, false));

  // The in-hub games, by GameSwitcher's game index: number guessing, tic-tac-toe, slots.
  GameObject* inHubGames = Node("In_Hub_Games");
  for (const char* name : {"Game_Brain_Game", "Game_Tic_Tac_Toe", "Game_Slots"})
    switcher->games.push_back(Node(name, inHubGames, false));

  // Above every game: the toast and the loading screen.
  GameObject* overlay = Node("Canvas_Overlay");
  hint->hint = Node("Hint", overlay, false);
  switcher->loading = Node("Loading", overlay, false);
}

}  // namespace game
