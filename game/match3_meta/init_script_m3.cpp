/*
 * Holds lives, gems and the life timer in static values that other classes read directly, and
 * mirrors them in the preference store. Awake loads them, the changing methods write them back,
 * and StoreExit records the timer, lives and date when the object is disabled, paused or quit. Map
 * events, subscribed while enabled, lead to OpenMenuPlay, which stores the chosen level, has the
 * board load it and shows the pre-level popup.
 */
#include "game/match3_meta/init_script_m3.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/screen.h"
#include "engine/log/log.h"
#include "engine/prefs/prefs.h"
#include "game/match3_core/level_manager_m3.h"
#include "game/match3_core/loading_manager.h"
#include "game/match3_meta/ads_manager_m3.h"
#include "game/match3_meta/crossscene_data.h"
#include "game/match3_meta/levels_map.h"
#include "game/match3_meta/menu_reference_m3.h"
#include "game/match3_meta/reward_icon_m3.h"
#include "game/match3_meta/server_time_m3.h"
#include "game/match3_meta/sound_base_m3.h"

namespace {

// The text of a default date counts as no date, just like an empty one.
bool IsNoDate(const std::string& text) { return text.empty() || text == engine::DateTime().ToString(); }

void Show(engine::GameObject* popup) {
  if (popup) popup->SetActive(true);
}

}  // namespace

float InitScriptM3::LifePeriod() const {
  return TotalTimeForRestLifeHours * 3600 + TotalTimeForRestLifeMin * 60 + TotalTimeForRestLifeSec;
}

void InitScriptM3::Awake() {
  engine::Application::SetTargetFrameRate(60);
  Instance = this;
  RestLifeTimer = engine::Prefs::GetFloat("RestLifeTimer", 0);
  DateOfExit = engine::Prefs::GetString("DateOfExit", "");
  if (IsNoDate(DateOfExit)) DateOfExit = ServerTimeM3::CurrentDate().ToString();
  Gems = engine::Prefs::GetInt("Gems", 0);
  lifes = engine::Prefs::GetInt("Lifes", 0);
  // The key's spelling is part of the saved data: under another spelling, existing players would
  // count as new and have their lives and gems reset.
  if (engine::Prefs::GetInt("Lauched", 0) == 0) {
    lifes = CapOfLife;
    Gems = FirstGems;
    engine::Prefs::SetInt("Lifes", lifes);
    engine::Prefs::SetInt("Gems", Gems);
    engine::Prefs::SetInt("Music", 1);
    engine::Prefs::SetInt("Sound", 1);
    engine::Prefs::SetInt("Lauched", 1);
    engine::Prefs::Save();
  }
  // Looked up only while still 0, so a later Awake in the same run keeps the count.
  if (CrosssceneData::totalLevels == 0) CrosssceneData::totalLevels = LoadingManager::GetLastLevelNum();
  if (!RewAdmobManagerM3::THIS) engine::GameObject::Create("AdmobRewarded")->AddComponent<RewAdmobManagerM3>();
}

void InitScriptM3::Start() {
  // The reward popup comes after the economy in the scene: it is set up once here.
  MenuReferenceM3* menus = MenuReferenceM3::THIS.get();
  // Switching the popup on and off lets it run its own set-up; one that is already open is left
  // alone, as this would close it.
  if (menus && menus->Reward && !menus->Reward->activeSelf()) {
    menus->Reward->SetActive(true);
    menus->Reward->SetActive(false);
  }
}

void InitScriptM3::OnEnable() {
  levelSelected_ = LevelsMap::LevelSelected().Add([this](int number) { OnLevelClicked(number); });
  levelReached_ = LevelsMap::OnLevelReached().Add([this] { OnLevelReached(); });
  // Leaving the map for a level is an exit of the life clock's label: the time from here
  // on is the level's, not an absence.
  enterGame_ = LevelManagerM3::OnEnterGame().Add([] {
    if (ServerTimeM3::Received()) DateOfExit = ServerTimeM3::CurrentDate().ToString();
  });
}

void InitScriptM3::OnDisable() {
  // The callbacks hold a plain pointer to this object, so they are dropped when it is switched
  // off.
  levelSelected_->Reset();
  levelReached_->Reset();
  enterGame_->Reset();
  StoreExit(true);
}

void InitScriptM3::OnDestroy() {
  if (Instance.get() == this) Instance.reset();
}

void InitScriptM3::OnApplicationPause(bool paused) {
  if (paused) StoreExit(false);
}

void InitScriptM3::OnApplicationQuit() { StoreExit(false); }

void InitScriptM3::StoreExit(bool timerAlways) {
  // On pause or quit a timer at 0 is not written and the stored one stays; on disable it is
  // written whatever its value.
  if (timerAlways || RestLifeTimer > 0) engine::Prefs::SetFloat("RestLifeTimer", RestLifeTimer);
  engine::Prefs::SetInt("Lifes", lifes);
  // Before the first answer there is no date to store: the last exit stays.
  if (ServerTimeM3::Received()) DateOfExit = ServerTimeM3::CurrentDate().ToString();
  engine::Prefs::SetString("DateOfExit", DateOfExit.value());
  engine::Prefs::Save();
}

void InitScriptM3::StoreLives() {
  engine::Prefs::SetInt("Lifes", lifes);
  engine::Prefs::Save();
}

void InitScriptM3::AddLife(int count) {
  // With a cap of 5, adding 3 to 4 lives gives 5.
  lifes = std::min(lifes + count, CapOfLife);
  StoreLives();
}

void InitScriptM3::SpendLife(int count) {
  if (lifes <= 0) return;
  // Taking 2 from 1 life gives 0, not -1.
  lifes = std::max(lifes - count, 0);
  StoreLives();
}

void InitScriptM3::RestoreLifes() {
  lifes = CapOfLife;
  StoreLives();
}

int InitScriptM3::GetLife() {
  // Covers lives that were loaded or set above the cap without passing through AddLife.
  if (lifes > CapOfLife) {
    lifes = CapOfLife;
    StoreLives();
  }
  return lifes;
}

void InitScriptM3::SetGems(int count) {
  Gems = count;
  engine::Prefs::SetInt("Gems", Gems);
  engine::Prefs::Save();
}

void InitScriptM3::AddGems(int count) { SetGems(Gems + count); }

void InitScriptM3::SpendGems(int count) {
  if (SoundBaseM3* sound = SoundBaseM3::Instance.get()) sound->PlayOneShot(sound->cash);
  SetGems(Gems - count);
}

// Changes only the stock of the boost: the price goes unused, so the gems have to be taken
// separately. A negative count lowers the stock, which is how SpendBoost works.
void InitScriptM3::BuyBoost(BoostType boostType, int, int count) {
  const std::string key(BoostTypeName(boostType));
  engine::Prefs::SetInt(key, engine::Prefs::GetInt(key, 0) + count);
  engine::Prefs::Save();
}

void InitScriptM3::SpendBoost(BoostType boostType) { BuyBoost(boostType, 0, -1); }

void InitScriptM3::ShowGemsReward(int amount) {
  MenuReferenceM3* menus = MenuReferenceM3::THIS.get();
  if (menus && menus->Reward) {
    // The picture is chosen before the popup appears. The gems are added below even when there is
    // no popup to show.
    if (auto* icon = menus->Reward->GetComponent<RewardIconM3>()) icon->SetIconSprite(0);
    menus->Reward->SetActive(true);
  }
  AddGems(amount);
}

std::string InitScriptM3::GetLevelKey(int number) {
  char key[48];
  // Level 7 gives "Level.007.StarsCount"; the padding is a minimum, so level 1000 keeps its four
  // digits. Changing the format would lose sight of stars already stored.
  std::snprintf(key, sizeof key, "Level.%03d.StarsCount", number);
  return key;
}

void InitScriptM3::SaveLevelStarsCount(int level, int stars) {
  engine::Log::Info("Stars count " + std::to_string(stars) + " of level " + std::to_string(level) + " saved.");
  // Replaces the stored count, even a higher one.
  engine::Prefs::SetInt(GetLevelKey(level), stars);
}

void InitScriptM3::OpenMenuPlay(int num) {
  // Stored before the board is told to load, because LoadLevel is given no number.
  engine::Prefs::SetInt("OpenLevel", num);
  engine::Prefs::Save();
  if (LevelManagerM3* board = LevelManagerM3::THIS.get()) {
    board->MenuPlayEvent();
    board->LoadLevel();
  }
  openLevel = num;
  // The request is used up here, so a later arrival on the map does not open the popup again by
  // itself.
  CrosssceneData::openNextLevel = false;
  if (MenuReferenceM3* menus = MenuReferenceM3::THIS.get()) Show(menus->MenuPlay.get());
}

void InitScriptM3::OnLevelClicked(int number) {
  engine::GameObject* canvas = engine::GameObject::Find("CanvasGlobal");
  for (const char* name : {"MenuPlay", "GemsShop", "LiveShop"}) {
    // A tap on the map is ignored while one of these popups is open; they are looked up by name,
    // so a renamed popup would no longer block it.
    engine::GameObject* popup = canvas ? canvas->FindChild(name) : nullptr;
    if (popup && popup->activeSelf()) return;
  }
  if (SoundBaseM3* sound = SoundBaseM3::Instance.get()) sound->PlayOneShot(sound->click);
  OpenMenuPlay(number);
}

void InitScriptM3::OnLevelReached() {
  const int n = engine::Prefs::GetInt("OpenLevel", 0);
  // With 50 levels, a stored level of 51 opens nothing, so the walk past the last level ends
  // without a popup.
  if (CrosssceneData::openNextLevel && CrosssceneData::totalLevels >= n) OpenMenuPlay(n);
}

void InitScriptM3::delayedCall(float seconds, std::function<void()> action) {
  // On an inactive object the action is dropped, not postponed.
  if (isActiveAndEnabled()) StartRoutine(DelayedCall(seconds, std::move(action)));
}

// The action is taken by value so that the routine owns it through the wait; a reference could
// outlive the caller's object.
engine::Routine InitScriptM3::DelayedCall(float seconds, std::function<void()> action) {
  co_await engine::Seconds(seconds);
  if (action) action();
}
