#include "game/small_games/in_hub_window.h"

#include "game/shared/ui_factory.h"

namespace game {
namespace {

const engine::Vector2 IN_HUB_WINDOW_SIZE{660, 1100};

}  // namespace

InHubWindow CreateInHubWindow(const std::string& rootName, engine::GameObject* canvas, const std::string& title,
                              const engine::Color& color) {
  engine::GameObject* root = ui::CreateStretched(rootName, canvas);
  // Off before anything is added, so nothing of the game wakes before the hub opens it.
  root->SetActive(false);
  ui::CreateBackdrop(rootName + "_Backdrop", root, engine::Color::Rgb(0, 0, 0, 150));
  engine::GameObject* window =
      ui::CreateCard(rootName + "_Window", root, color, {ui::CENTER, {0, 0}, IN_HUB_WINDOW_SIZE})->gameObject();
  ui::CreateLabel(rootName + "_Title", window, title, 44, {ui::TOP, {0, -60}, {600, 80}});
  return {root, window};
}

}  // namespace game
