/*
 * Moves the player between the hub and its small games, which come in two kinds: scenes loaded
 * next to the hub, and object trees switched on in place. LastPlayedGame holds the scene number or
 * the tree index, depending on hideMainGame at opening. A scene game ends through
 * CloseTheGame(coins), which unloads it, restores lighting and fog, then runs the shared
 * CloseTheGame() and pays the coins. Initialize must run before a game changes the render
 * settings, because it records the values restored later.
 */
#include "game/baby_home/game_switcher.h"

#include "engine/core/scene.h"
#include "engine/render/render_settings.h"
#include "engine/resources/resources.h"
#include "game/ads_services/ad_mob_interstitial_ad.h"
#include "game/baby_home/character_controller.h"
#include "game/baby_home/character_values.h"
#include "game/baby_home/indicator_system.h"
#include "game/baby_home/main.h"
#include "game/baby_home/values_scene_game.h"
#include "game/shared/main_prefs.h"

namespace game {

void GameSwitcher::Initialize(Main* m) {
  main = m;
  InitEnvironmentSettings();
}

void GameSwitcher::OpenTheGame(int game, bool hideMainGame) { StartRoutine(IOpenTheGame(game, hideMainGame)); }

engine::Routine GameSwitcher::IOpenTheGame(int game, bool hideMainGame) {
  if (hideMainGame && loading) loading->SetActive(true);
  // Lets the frame with the loading cover finish before the scene load begins, so the cover can be
  // seen.
  co_await engine::EndOfFrame();
  if (main && main->m_CharacterValues) main->m_CharacterValues->SavePrefs();
  IsSmallGameOpened = true;
  LastPlayedGame = game;
  if (hideMainGame) {
    if (mainGame) mainGame->SetActive(false);
    engine::SceneManager::LoadScene(game, engine::LoadSceneMode::Additive);
    co_return;
  }
  for (auto& tree : games)
    if (tree) tree->SetActive(false);
  // The index is checked after the trees are turned off, so with three trees a game of 3 leaves
  // none showing.
  if (game >= 0 && game < static_cast<int>(games.size()) && games[game]) games[game]->SetActive(true);
}

void GameSwitcher::HideLoading() {
  if (loading) loading->SetActive(false);
}

void GameSwitcher::CloseTheGame(int coins) {
  engine::SceneManager::UnloadScene(LastPlayedGame);
  ResetEnvironmentLightning();
  ResetFog();
  CloseTheGame();
  UpdateCoins(coins);
  if (engine::GameObject* badgeImages = engine::GameObject::Find(MainPrefs::BADGE_IMAGES))
    if (auto* interstitial = badgeImages->GetComponent<AdMobInterstitialAd>()) interstitial->ShowInterstitialAfterWhile(1);
}

void GameSwitcher::CloseTheGame() {
  if (mainGame) mainGame->SetActive(true);
  for (auto& tree : games)
    if (tree) tree->SetActive(false);
  IsSmallGameOpened = false;
  engine::Resources::UnloadUnusedAssets();
  if (!main) return;
  CharacterValues* values = main->m_CharacterValues.get();
  CharacterController* controller = main->m_CharacterController.get();
  if (values && controller) {
    // Sleep wins over crying and dirt: the cry check runs only when awake, and idle is forced only
    // if that check reports nothing.
    if (values->SleepStatus)
      controller->ForceSleeping();
    else if (!values->CheckForCryDirtyEvents())
      controller->ForceSetIdleState();
  }
  if (IndicatorSystem* indicators = main->m_IndicatorSystem.get()) {
    indicators->ShowIndicators();
    // Comes after ShowIndicators so that the diaper check has the last word on this indicator.
    if (indicators->indicatorGames && values) indicators->indicatorGames->SetActive(values->CheckDiaperPercent());
  }
  if (main->m_ValuesSceneGame) main->m_ValuesSceneGame->ResetValues();
}

void GameSwitcher::ReloadCurrentGame() {
  // Suits scene games only, as LastPlayedGame is used as a scene number here; the hub's visibility
  // and the coins are left as they are.
  engine::SceneManager::UnloadScene(LastPlayedGame);
  engine::SceneManager::LoadScene(LastPlayedGame, engine::LoadSceneMode::Additive);
}

void GameSwitcher::InitEnvironmentSettings() {
  skyColor = engine::RenderSettings::ambientSkyColor();
  equatorColor = engine::RenderSettings::ambientEquatorColor();
  groundColor = engine::RenderSettings::ambientGroundColor();
  isFog = engine::RenderSettings::fog();
  fogDensity = engine::RenderSettings::fogDensity();
}

void GameSwitcher::ResetEnvironmentLightning() {
  engine::RenderSettings::SetAmbientSkyColor(skyColor);
  engine::RenderSettings::SetAmbientEquatorColor(equatorColor);
  engine::RenderSettings::SetAmbientGroundColor(groundColor);
}

void GameSwitcher::ResetFog() {
  engine::RenderSettings::SetFog(isFog);
  engine::RenderSettings::SetFogDensity(fogDensity);
}

void GameSwitcher::UpdateCoins(int coins) {
  if (main && main->m_CharacterValues) main->m_CharacterValues->UpdateCoins(coins, true);
}

}  // namespace game
