#include "game/baby_home/placeholder_game.h"

#include "game/baby_home/game_switcher.h"
#include "game/baby_home/main.h"
#include "game/shared/main_prefs.h"

namespace game {

void PlaceholderGame::Start() {
  engine::GameObject* hub = engine::GameObject::Find(MainPrefs::CLASS_OBJECT);
  Main* main = hub ? hub->GetComponent<Main>() : nullptr;
  if (main && main->m_GameSwitcher) main->m_GameSwitcher->HideLoading();
}

void PlaceholderGame::CloseGame() {
  engine::GameObject* object = engine::GameObject::Find(MainPrefs::GAME_SWITCHER);
  if (GameSwitcher* switcher = object ? object->GetComponent<GameSwitcher>() : nullptr) switcher->CloseTheGame(0);
}

void BuildPlaceholderGameScene(engine::Scene&, const char* title) {
  engine::GameObject* root = engine::GameObject::Create(title);
  root->AddComponent<PlaceholderGame>();
}

}  // namespace game
