#pragma once
// The window an in-hub game is played in: its root covers the hub with a dimming backdrop
// that keeps the hub's controls out of reach, and holds a titled panel in the middle.
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/math.h"

namespace game {

struct InHubWindow {
  engine::GameObject* root;    // switched off; the hub switches it on
  engine::GameObject* window;  // the panel the game's content goes in
};

// A game tree named `rootName` under the hub's in-hub games canvas.
InHubWindow CreateInHubWindow(const std::string& rootName, engine::GameObject* canvas, const std::string& title,
                              const engine::Color& color);

}  // namespace game
