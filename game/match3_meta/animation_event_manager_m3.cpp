/*
 * Runs the match-3 popups and banners: the object's name picks what an opening, the end of the
 * open animation, the main button and a close do. OnEnable prepares the popup and starts a timed
 * wait, after which OnFinished looks the name up in FINISHED; a press on the main button goes
 * through Play to PLAY. Many of these paths end in CloseMenu, which has name cases of its own, so
 * renaming an object changes its behaviour without any error. The board, the economy and the
 * sounds are singletons fetched at each use, and a missing one skips that step or ends the call.
 */
#include "game/match3_meta/animation_event_manager_m3.h"

#include <charconv>
#include <string>
#include <unordered_map>

#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/prefs/prefs.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ads_services/video_ad.h"
#include "game/baby_home/game_switcher.h"
#include "game/baby_home/hint.h"
#include "game/baby_home/main.h"
#include "game/match3_core/level_manager_m3.h"
#include "game/match3_core/restart_level.h"
#include "game/match3_meta/ads_manager_m3.h"
#include "game/match3_meta/boost_icon_m3.h"
#include "game/match3_meta/crossscene_data.h"
#include "game/match3_meta/gui_utils_m3.h"
#include "game/match3_meta/init_script_m3.h"
#include "game/match3_meta/main_gui_components_m3.h"
#include "game/match3_meta/map_switcher.h"
#include "game/match3_meta/menu_reference_m3.h"
#include "game/match3_meta/music_base_m3.h"
#include "game/match3_meta/pre_failed_m3.h"
#include "game/match3_meta/sound_base_m3.h"
#include "game/shared/game_scenes.h"
#include "game/shared/main_prefs.h"

namespace {

using Self = AnimationEventManagerM3;
using game::GameScenes;

LevelManagerM3* Board() { return LevelManagerM3::THIS.get(); }

// Without a board the request is dropped, so callers set the state while the board is still there.
void SetState(GameStateM3 state) {
  if (LevelManagerM3* board = Board()) board->SetGameStatus(state);
}

SoundBaseM3* Sound() { return SoundBaseM3::Instance.get(); }

void Click() {
  if (SoundBaseM3* sound = Sound()) sound->PlayOneShot(sound->click);
}

void Show(const engine::WeakRef<engine::GameObject>& popup) {
  if (popup) popup->SetActive(true);
}

MenuReferenceM3* Menus() { return MenuReferenceM3::THIS.get(); }

InitScriptM3* Economy() { return InitScriptM3::Instance.get(); }

void SetActive(engine::GameObject* root, const std::string& path, bool on) {
  if (engine::GameObject* child = root->FindChild(path)) child->SetActive(on);
}

// A missing child, or one without a Button, is passed over, so the call suits popups of different
// layouts.
void SetClickable(engine::GameObject* root, const std::string& path, bool on) {
  engine::GameObject* child = root->FindChild(path);
  if (auto* button = child ? child->GetComponent<engine::Button>() : nullptr) button->interactable = on;
}

bool IsNamed(const std::string& name, std::initializer_list<const char*> names) {
  for (const char* n : names)
    if (name == n) return true;
  return false;
}

// "MenuPause" and friends under "CanvasGlobal", found as the player sees them.
engine::GameObject* GlobalPopup(const char* name) {
  engine::GameObject* canvas = engine::GameObject::Find("CanvasGlobal");
  return canvas ? canvas->FindChild(name) : nullptr;
}

// The hub's rewarded video by the popup: gems, lives, the continue.
const std::unordered_map<std::string, std::uint8_t> VIDEO_TYPES = {{"GemsShop", 2}, {"LiveShop", 3}, {"PreFailed", 4}};

// The main button of each popup that has one.
const std::unordered_map<std::string, void (*)(Self&)> PLAY = {
    {"MenuPreGameOver",
     [](Self& self) {
       // The price is 12 gems: with 11 the gem shop opens and this popup stays active for another
       // try, with 12 the gems are spent and the board goes on.
       if (InitScriptM3::Gems < Self::PRE_GAME_OVER_COST) {
         self.BuyGems();
         return;
       }
       if (InitScriptM3* economy = Economy()) economy->SpendGems(Self::PRE_GAME_OVER_COST);
       SetState(GameStateM3::WaitAfterClose);
       // Hidden directly, because CloseMenu would take its "MenuPreGameOver" branch and show the
       // game over popup just after the player paid to go on.
       self.gameObject()->SetActive(false);
     }},
    {"MenuFailed", [](Self&) { SetState(GameStateM3::Map); }},
    {"MenuPlay",
     [](Self& self) {
       if (GUIUtilsM3* gui = GUIUtilsM3::THIS.get()) gui->StartGame();
       self.CloseMenu();
     }},
    {"MenuPause",
     [](Self& self) {
       // The close moves a paused board to WaitAfterClose; Playing is set after it, so that is the
       // state that stands.
       self.CloseMenu();
       SetState(GameStateM3::Playing);
     }},
};

// The end of each popup's open animation.
const std::unordered_map<std::string, void (*)(Self&)> FINISHED = {
    {"MenuComplete",
     [](Self& self) {
       // The two run side by side: the stars appear by the clock while the score counts up by
       // frames.
       self.StartRoutine(self.StarRoutine());
       self.StartRoutine(self.ScoreRoutine());
     }},
    {"MenuPlay",
     [](Self& self) {
       for (int i = 1; i <= 3; ++i) {
         engine::GameObject* icon = self.gameObject()->FindChild("Image/Boosters/Boost" + std::to_string(i));
         if (auto* boost = icon ? icon->GetComponent<BoostIconM3>() : nullptr) boost->InitBoost();
       }
     }},
    {"MenuPause",
     [](Self&) {
       // The animation's wait has passed since the popup opened, so the state is read now: a board
       // that is not in Playing at this moment is not pulled into Pause.
       if (M3Context::GetGameStatus() == GameStateM3::Playing) SetState(GameStateM3::Pause);
     }},
    {"MenuFailed",
     [](Self& self) {
       // The second target is ticked once the score reaches the first star's mark: with star1 at
       // 1000, a score of 1000 ticks it and 999 does not. With no level in play it stays unticked.
       const LevelData* level = LevelInPlay();
       self.TargetCheck(level && LevelManagerM3::Score >= level->star1, 2);
     }},
    {"PrePlay",
     [](Self& self) {
       // This banner closes itself when its animation ends. The close comes first, since it may
       // set WaitAfterClose, which Tutorial then replaces.
       self.CloseMenu();
       SetState(GameStateM3::Tutorial);
       const LevelData* level = LevelInPlay();
       SoundBaseM3* sound = Sound();
       if (sound && level && level->limitType == LIMIT::TIME) sound->PlayOneShot(sound->timeOut);
     }},
    {"PreFailed", [](Self& self) { self.WaitForGiveUp(); }},
};

}  // namespace

// The whole label must parse: "12" gives 12, while "12 gems", an empty label or a number too large
// for an int gives no value. Callers can therefore tell an unreadable price from a price of 0.
std::optional<int> PriceOf(engine::GameObject* button) {
  engine::GameObject* label = button ? button->FindChild("Price") : nullptr;
  auto* text = label ? label->GetComponent<engine::Text>() : nullptr;
  if (!text) return std::nullopt;
  int value = 0;
  const std::string& s = text->text;
  const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (error != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return value;
}

// Runs at each showing, not just the first, so whatever the last showing left behind is reset here
// before the open animation's wait starts.
void AnimationEventManagerM3::OnEnable() {
  held_ = false;
  engine::GameObject* self = gameObject();
  const std::string& name = self->name;
  if (MenuReferenceM3* menus = Menus()) menus->shown.push_back(name);
  if (name == "PreFailed") {
    // The offer starts with its video button hidden, and Buy is made clickable again because
    // BuyFailed switched it off at the last purchase.
    SetActive(self, "Banner/Buttons/Video", false);
    SetClickable(self, "Banner/Buttons/Buy", true);
  } else if (IsNamed(name, {"Settings", "MenuPause"})) {
    sound_switch_m3::Show(self, "Sound/Sound", "Sound");
    sound_switch_m3::Show(self, "Music/Music", "Music");
  } else if (name == "MenuComplete") {
    // The stars start hidden so that StarRoutine can reveal the earned ones one by one.
    for (int i = 1; i <= 3; ++i) SetActive(self, "Image/Star" + std::to_string(i), false);
  }
  RefreshVideoButton();
  StartRoutine(OpenAnimation());
}

// Puts "Image/Video" back to active for the next opening; the continue offer's video button lies
// on another path and is not touched.
void AnimationEventManagerM3::OnDisable() {
  if (engine::GameObject* video = gameObject()->FindChild("Image/Video")) video->SetActive(true);
}

// Escape closes just the popups listed here. Those that ask for a decision, such as "PreFailed",
// "MenuPause" or "MenuPreGameOver", wait for one of their buttons. For "Settings" the close also
// leaves the level or the game, as CloseMenu decides.
void AnimationEventManagerM3::Update() {
  if (!engine::Input::GetKeyUp(engine::KeyCode::Escape)) return;
  if (IsNamed(gameObject()->name, {"MenuPlay", "Settings", "BoostInfo", "GemsShop", "LiveShop", "BoostShop", "Reward"}))
    CloseMenu();
}

// The end of the animation is timed by this wait rather than reported by an animation, so
// OPEN_SECONDS has to match the length the player sees.
engine::Routine AnimationEventManagerM3::OpenAnimation() {
  co_await engine::Seconds(OPEN_SECONDS);
  OnFinished();
}

// The button lies on one of two paths, depending on the popup's layout. With no button or no ad
// service it is left as it was; otherwise one ready video source is enough to enable it, and the
// shared picture and the "no video" text follow the same answer.
void AnimationEventManagerM3::RefreshVideoButton() {
  engine::GameObject* video = gameObject()->FindChild("Image/Video");
  if (!video) video = gameObject()->FindChild("Banner/Buttons/Video");
  engine::GameObject* ads = engine::GameObject::Find(game::MainPrefs::ADS);
  auto* videoAd = ads ? ads->GetComponent<game::VideoAd>() : nullptr;
  if (!video || !videoAd) return;
  const bool available = videoAd->IsAdMobVideoAvailable() || videoAd->IsOrrinAdsLoaded;
  if (MainGUIComponentsM3* looks = MainGUIComponentsM3::Instance.get()) {
    if (engine::Image* image = looks->imageVideoAd.get()) image->ShowGlyph(available ? looks->buttonVideoEnabled : looks->buttonVideoDisabled);
    if (looks->textFreeCoinsNoVideoAvailable) looks->textFreeCoinsNoVideoAvailable->SetActive(!available);
  }
  if (auto* button = video->GetComponent<engine::Button>()) button->interactable = available;
}

// An exact name in FINISHED wins. Otherwise a banner whose name contains "Word" hides itself, so
// "gratzWord1" and "gratzWord2" both match, and "failed" hides its parent. A popup with none of
// these names stays open until a button closes it.
void AnimationEventManagerM3::OnFinished() {
  const std::string& name = gameObject()->name;
  if (const auto found = FINISHED.find(name); found != FINISHED.end()) {
    found->second(*this);
  } else if (name.find("gratzWord") != std::string::npos || name == "NoMoreMatches" ||
             name.find("Word") != std::string::npos) {
    gameObject()->SetActive(false);
  } else if (name == "failed" && gameObject()->parent()) {
    gameObject()->parent()->SetActive(false);
  }
}

// The name is copied rather than referenced, as it is compared again after calls that hide the
// popup or unload its scene.
void AnimationEventManagerM3::CloseMenu() {
  const std::string name = gameObject()->name;
  if (name == "MenuPreGameOver") ShowGameOver();
  if (name == "MenuComplete") {
    // The next level is stored before the map scene is requested, so it is in place when that
    // scene starts: after level 7 the value is 8.
    engine::Prefs::SetInt("OpenLevel", CurrentLevelInPlay() + 1);
    CrosssceneData::openNextLevel = true;
    MapSwitcher::UnloadGameScene();
    engine::SceneManager::LoadScene(MapSwitcher::GetSceneName(), engine::LoadSceneMode::Additive);
  }
  if (name == "MenuFailed") SetState(GameStateM3::Map);
  // The game's scene is loaded next to the hub, whose scene stays the active one: a
  // paused board is let go whichever scene is active, or it would stay paused for good.
  if (M3Context::GetGameStatus() == GameStateM3::Pause) SetState(GameStateM3::WaitAfterClose);
  // Closing the settings during a level returns to the map, and closing them on the map quits the
  // match-3 game.
  if (name == "Settings") {
    if (M3Context::GetGameStatus() != GameStateM3::Map)
      BackToMap();
    else
      QuitGame();
  }
  gameObject()->SetActive(false);
}

// A popup without an entry in PLAY just clicks.
void AnimationEventManagerM3::Play() {
  Click();
  if (const auto found = PLAY.find(gameObject()->name); found != PLAY.end()) found->second(*this);
}

void AnimationEventManagerM3::BuyGems() {
  Click();
  if (MenuReferenceM3* menus = Menus()) Show(menus->GemsShop);
}

// The shop opens only while there is a life to refill: with a cap of 5 it opens at 4 lives and
// stays shut at 5.
void AnimationEventManagerM3::BuyLifeShop() {
  Click();
  InitScriptM3* economy = Economy();
  MenuReferenceM3* menus = Menus();
  if (economy && menus && InitScriptM3::lifes < economy->CapOfLife) Show(menus->LiveShop);
}

// An unreadable price ends the call before anything is spent. When gems are short the gem shop
// opens and this popup stays, so the player can press again after buying.
void AnimationEventManagerM3::BuyLife(engine::GameObject* button) {
  Click();
  const std::optional<int> price = PriceOf(button);
  InitScriptM3* economy = Economy();
  if (!price || !economy) return;
  if (InitScriptM3::Gems < *price) {
    if (MenuReferenceM3* menus = Menus()) Show(menus->GemsShop);
    return;
  }
  economy->SpendGems(*price);
  economy->RestoreLifes();
  CloseMenu();
}

// The gems are checked before anything changes, so a refused press leaves the button clickable.
// After a payment the button is switched off before the offer continues, or a second press during
// the closing could pay twice; OnEnable switches it on again.
void AnimationEventManagerM3::BuyFailed(engine::GameObject* button) {
  LevelManagerM3* board = Board();
  InitScriptM3* economy = Economy();
  if (!board || !economy) return;
  if (InitScriptM3::Gems < board->FailedCost) {
    if (MenuReferenceM3* menus = Menus()) Show(menus->GemsShop);
    ShowHintNoCoins();
    return;
  }
  economy->SpendGems(board->FailedCost);
  if (auto* pressed = button ? button->GetComponent<engine::Button>() : nullptr) pressed->interactable = false;
  GoOnFailed();
}

// The continue and the refusal are both carried out by the PreFailedM3 on this same object; on a
// popup without one the call has no effect.
void AnimationEventManagerM3::GoOnFailed() {
  if (auto* offer = GetComponent<PreFailedM3>()) offer->Continue();
}

void AnimationEventManagerM3::GiveUp() {
  if (auto* offer = GetComponent<PreFailedM3>()) offer->Close();
}

// The callback may be empty. It runs after the boost is granted and before the popup closes, so
// the caller can update its display while the popup is still up.
void AnimationEventManagerM3::BuyBoost(BoostType boostType, int price, int count, std::function<void()> callback) {
  Click();
  InitScriptM3* economy = Economy();
  if (!economy) return;
  if (InitScriptM3::Gems < price) {
    BuyGems();
    ShowHintNoCoins();
    return;
  }
  economy->SpendGems(price);
  economy->BuyBoost(boostType, price, count);
  if (callback) callback();
  CloseMenu();
}

// The hint belongs to the hub, not to the match-3 scene, so it is reached through the hub's main
// object, and no hint appears when that is absent.
void AnimationEventManagerM3::ShowHintNoCoins() {
  engine::GameObject* hub = engine::GameObject::Find(game::MainPrefs::CLASS_OBJECT);
  game::Main* main = hub ? hub->GetComponent<game::Main>() : nullptr;
  if (main && main->m_Hint) main->m_Hint->StartCoroutineShowHint(main->m_Hint->iconCoinsM3, game::Hint::HINT_TEXT_M3_NOT_ENOUGH_COINS);
}

void AnimationEventManagerM3::Next() {
  Click();
  CloseMenu();
}

// The marker is created before the reload so that it exists when the level scene starts. CloseMenu
// is not used, as its name cases would send a failed or completed level to the map.
void AnimationEventManagerM3::Again() {
  Click();
  engine::GameObject::Create("RestartLevel")->AddComponent<RestartLevel>();
  MapSwitcher::UnloadGameScene();
  engine::SceneManager::LoadScene(GameScenes::SCENE_LEVELS_M3_CANDOREL, engine::LoadSceneMode::Additive);
}

void AnimationEventManagerM3::PlayTutorial() { SetState(GameStateM3::Playing); }

void AnimationEventManagerM3::Info() {
  // Switched off and on, so the tutorials start over even if they were already showing.
  if (MenuReferenceM3* menus = Menus(); menus && menus->Tutorials) {
    menus->Tutorials->SetActive(false);
    menus->Tutorials->SetActive(true);
  }
  // A toggle: one call shows this object and the next hides it.
  gameObject()->SetActive(!gameObject()->activeSelf());
}

void AnimationEventManagerM3::ShowInfo() {
  if (engine::GameObject* info = GlobalPopup("BoostInfo")) info->SetActive(true);
}

void AnimationEventManagerM3::SwishSound() {
  SoundBaseM3* sound = Sound();
  // The second clip is used, so a list of one stays silent.
  if (sound && sound->swish.size() > 1) sound->PlayOneShot(sound->swish[1]);
}

void AnimationEventManagerM3::SoundOff(engine::GameObject* marker) {
  sound_switch_m3::Press(marker, "SoundVolume", "Sound");
}

void AnimationEventManagerM3::MusicOff(engine::GameObject* marker) {
  sound_switch_m3::Press(marker, "MusicVolume", "Music");
}

// This popup is hidden even if "MenuGameOver" is not found under "Canvas".
void AnimationEventManagerM3::ShowGameOver() {
  SoundBaseM3* sound = Sound();
  if (sound && sound->gameOver.size() > 1) sound->PlayOneShot(sound->gameOver[1]);
  engine::GameObject* canvas = engine::GameObject::Find("Canvas");
  if (engine::GameObject* over = canvas ? canvas->FindChild("MenuGameOver") : nullptr) over->SetActive(true);
  gameObject()->SetActive(false);
}

// The time scale is global and outlives the scene, so it goes back to 1 before the map loads. The
// state is set before the unload because SetState needs the board.
void AnimationEventManagerM3::BackToMap() {
  engine::Time::SetTimeScale(1);
  gameObject()->SetActive(false);
  SetState(GameStateM3::Map);
  MapSwitcher::UnloadGameScene();
  engine::SceneManager::LoadScene(MapSwitcher::GetSceneName(), engine::LoadSceneMode::Additive);
}

void AnimationEventManagerM3::QuitGame() {
  engine::GameObject* object = engine::GameObject::Find(game::MainPrefs::GAME_SWITCHER);
  auto* switcher = object ? object->GetComponent<game::GameSwitcher>() : nullptr;
  // Checked before the music and the scene go, so that without a switcher the game stays as it is.
  if (!switcher) return;
  // The player itself: the settings popup's own switch is named "Music" too.
  if (MusicBaseM3* music = MusicBaseM3::Instance.get()) engine::Destroy(music->gameObject());
  MapSwitcher::UnloadGameScene();
  switcher->CloseTheGame(0);
}

// The two marks are opposites: for n = 2 and a met target, "TargetCheck2" shows and
// "TargetUnCheck2" hides.
void AnimationEventManagerM3::TargetCheck(bool check, int n) {
  SetActive(gameObject(), "Image/TargetCheck" + std::to_string(n), check);
  SetActive(gameObject(), "Image/TargetUnCheck" + std::to_string(n), !check);
}

// The banner is held only when the board has left Playing. The flag then stays set until the next
// OnEnable.
void AnimationEventManagerM3::WaitForGiveUp() {
  if (gameObject()->name == "PreFailed" && M3Context::GetGameStatus() != GameStateM3::Playing) held_ = true;
}

// A popup listed in VIDEO_TYPES asks for its own video kind first and then closes, except for kind
// 4; an unlisted popup simply closes.
void AnimationEventManagerM3::ShowAds() {
  const auto found = VIDEO_TYPES.find(gameObject()->name);
  if (found != VIDEO_TYPES.end()) {
    engine::GameObject* ads = engine::GameObject::Find(game::MainPrefs::ADS);
    if (auto* videoAd = ads ? ads->GetComponent<game::VideoAd>() : nullptr) {
      videoAd->PlayVideoAd(found->second);
    } else if (AdsManagerM3* hooks = AdsManagerM3::THIS.get()) {
      hooks->ShowRewardedAds();
    }
    // The continue offer stays open until its answer: a video not watched to the end
    // would leave the level with no way on.
    if (found->second == 4) return;
  }
  CloseMenu();
}

// Reveals at most three stars. With 2 earned, the first shows at once, the second after half a
// second, and the routine ends half a second later. A star without a clip of its own appears
// silently.
engine::Routine AnimationEventManagerM3::StarRoutine() {
  engine::GameObject* image = gameObject()->FindChild("Image");
  const int stars = Board() ? Board()->stars : 0;
  for (int i = 1; i <= 3 && i <= stars; ++i) {
    if (image) SetActive(image, "Star" + std::to_string(i), true);
    SoundBaseM3* sound = Sound();
    if (sound && static_cast<int>(sound->star.size()) >= i) sound->PlayOneShot(sound->star[static_cast<std::size_t>(i - 1)]);
    co_await engine::Seconds(STAR_SECONDS);
  }
}

// Counts in steps of 500, one per frame, so the time taken depends on the score and the frame
// rate. The last line sets the exact value, which the steps can miss: 1200 runs 0, 500, 1000 and
// then 1200.
engine::Routine AnimationEventManagerM3::ScoreRoutine() {
  engine::GameObject* label = gameObject()->FindChild("Image/Score");
  auto* text = label ? label->GetComponent<engine::Text>() : nullptr;
  if (!text) co_return;
  const int score = LevelManagerM3::Score;
  for (int shown = 0; shown <= score; shown += SCORE_STEP) {
    text->text = std::to_string(shown);
    co_await engine::NextFrame();
  }
  text->text = std::to_string(score);
}
