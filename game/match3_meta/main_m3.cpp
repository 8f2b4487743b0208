/*
 * Ties the match-3 scene to the hub by finding the hub's objects by name and doing without those
 * that are absent. Start hides the loading screen, keeps the hub's values, may ask for an ad and
 * fills the coin label, which Update then refreshes from the kept reference.
 */
#include "game/match3_meta/main_m3.h"

#include <string>

#include "engine/core/scene.h"
#include "game/ads_services/ad_mob_interstitial_ad.h"
#include "game/baby_home/game_switcher.h"
#include "game/baby_home/main.h"
#include "game/baby_home/values_scene_game.h"
#include "game/shared/game_scenes.h"
#include "game/shared/main_prefs.h"

namespace {

game::ValuesSceneGame* Values() {
  engine::GameObject* object = engine::GameObject::Find(game::MainPrefs::VALUES_SCENE_GAME);
  return object ? object->GetComponent<game::ValuesSceneGame>() : nullptr;
}

}  // namespace

void MainM3::Start() {
  HideLoading();
  values_ = Values();
  if (game::ValuesSceneGame* values = values_.get()) {
    // The flag is tested before it is set: a load that finds it false shows no ad but leaves it
    // true, so the next load asks for one.
    if (values->IsFirstTimeLoadGame) ShowAds();
    values->IsFirstTimeLoadGame = true;
  }
  UpdateTextBabyCoins();
}

void MainM3::HideLoading() {
  engine::GameObject* hub = engine::GameObject::Find(game::MainPrefs::CLASS_OBJECT);
  game::Main* main = hub ? hub->GetComponent<game::Main>() : nullptr;
  if (main && main->m_GameSwitcher) main->m_GameSwitcher->HideLoading();
}

void MainM3::ShowAds() {
  engine::GameObject* badge = engine::GameObject::Find(game::MainPrefs::BADGE_IMAGES);
  if (auto* interstitial = badge ? badge->GetComponent<game::AdMobInterstitialAd>() : nullptr)
    interstitial->ShowInterstitialAfterWhile(1);
}

void MainM3::UpdateTextBabyCoins() {
  if (!textBabyCoins) return;
  const game::ValuesSceneGame* values = values_.get();
  std::string text = std::to_string(values ? values->CoinsTemp : 0);
  // This runs every frame, so the label is written only when the number has changed.
  if (textBabyCoins->text != text) textBabyCoins->text = std::move(text);
}

void M3CandorelLoader::Awake() {
  // Additive loading leaves the scene that holds this loader in place.
  engine::SceneManager::LoadScene(game::GameScenes::SCENE_LEVELS_M3_CANDOREL, engine::LoadSceneMode::Additive);
}
