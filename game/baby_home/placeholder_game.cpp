/*
 * Builds a titled screen with one button and ties it to the hub. The button calls CloseGame, which
 * passes coinsOnLeaving to the game switcher, while Start tells the hub to take its loading screen
 * down.
 */
#include "game/baby_home/placeholder_game.h"

#include "game/baby_home/game_switcher.h"
#include "game/baby_home/main.h"
#include "game/shared/main_prefs.h"
#include "game/shared/ui_factory.h"

namespace game {
namespace {

GameSwitcher* FindSwitcher() {
  engine::GameObject* object = engine::GameObject::Find(MainPrefs::GAME_SWITCHER);
  return object ? object->GetComponent<GameSwitcher>() : nullptr;
}

}  // namespace

// Goes through Main, whose m_GameSwitcher is empty until the hub has been wired, so both steps are
// tested.
void PlaceholderGame::Start() {
  engine::GameObject* hub = engine::GameObject::Find(MainPrefs::CLASS_OBJECT);
  Main* main = hub ? hub->GetComponent<Main>() : nullptr;
  if (main && main->m_GameSwitcher) main->m_GameSwitcher->HideLoading();
}

void PlaceholderGame::CloseGame() {
  if (GameSwitcher* switcher = FindSwitcher()) switcher->CloseTheGame(coinsOnLeaving);
}

PlaceholderGame* BuildPlaceholderScreen(engine::GameObject* root, const std::string& title) {
  auto* game = root->AddComponent<PlaceholderGame>();
  ui::CreateBackdrop("Background", root, engine::Color::Rgb(120, 170, 220));
  ui::CreateLabel("Title", root, title, 48, {ui::CENTER, {0, 200}, {640, 120}});
  ui::CreateLabel("Soon", root, "Coming soon", 30, {ui::CENTER, {0, 80}, {640, 80}});
  engine::Button* close = ui::CreateControl(PlaceholderGame::BUTTON_CLOSE_GAME, root, "Back to the baby",
                                            engine::Color::Rgb(255, 190, 80), {ui::CENTER, {0, -160}, {360, 110}}, "🏠");
  // The handler keeps a plain pointer to the component, so it must not run after the component is
  // gone.
  close->onClick.Add(*game, [game](engine::GameObject*) { game->CloseGame(); });
  return game;
}

// The title is used twice, as the canvas name and as the visible text.
void BuildPlaceholderGameScene(engine::Scene&, const char* title) {
  BuildPlaceholderScreen(ui::CreateCanvas(title, nullptr, 0), title);
}

}  // namespace game
