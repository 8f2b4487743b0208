#include "game/small_games/racing/ui_manager_racing.h"

#include <string>

#include "engine/render/render_settings.h"
#include "game/baby_home/care_rooms/care_room_hub.h"
#include "game/shared/main_prefs.h"
#include "game/small_games/racing/game_manager_racing.h"
#include "game/small_games/racing/score_manager_racing.h"
#include "game/small_games/racing/sound_manager_racing.h"

namespace game {

void UIManagerRacing::Start() {
  if (engine::GameObject::Find(MainPrefs::CLASS_OBJECT)) {
    engine::RenderSettings::SetFog(true);
    engine::RenderSettings::SetFogDensity(0.011f);
    engine::RenderSettings::SetFogColor(fogColor);
    engine::RenderSettings::SetAmbientSkyColor(ambientHDR);
    engine::RenderSettings::SetAmbientEquatorColor(equatorHDR);
    engine::RenderSettings::SetAmbientGroundColor(groundHDR);
  }
  state_changed_ = GameManagerRacing::GameStateChanged->Add([this](GameState now, GameState) { Show(now); });
  if (GameManagerRacing* race = GameManagerRacing::Instance.get()) Show(race->gameState());
}

void UIManagerRacing::Show(GameState state) {
  if (playBtn) playBtn->SetActive(state == GameState::Prepare);
  if (restartBtn) restartBtn->SetActive(state == GameState::GameOver);
}

void UIManagerRacing::Update() {
  Kestrum::ScoreManagerRacing* scores = Kestrum::ScoreManagerRacing::Instance.get();
  if (engine::Text* label = score.get(); label && scores) label->text = std::to_string(scores->Score);
}

void UIManagerRacing::StartGame() {
  Kestrum::ButtonClickSound();
  if (GameManagerRacing* race = GameManagerRacing::Instance.get()) race->StartGame();
}

void UIManagerRacing::RestartGame() {
  Kestrum::ButtonClickSound();
  if (GameManagerRacing* race = GameManagerRacing::Instance.get()) race->RestartGame(0.2f);
}

void UIManagerRacing::GoHome() {
  if (Kestrum::SoundManagerRacing* sounds = Kestrum::SoundManagerRacing::Instance.get()) sounds->StopMusic();
  game::GoHome(0);
}

}  // namespace game
