#pragma once
// The racing screens' canvas: the start, race, pause and game-over screens with their
// panels (settings, timed reward, share, tutorial) and the car selection screen.
#include "game/small_games/racing/ui_manager_racing.h"

namespace game {

UIManagerRacing* BuildRacingScreens();
// The car selection: its own canvas and the carousel of cars with its camera; starts off.
engine::GameObject* BuildCharacterSelection(UIManagerRacing& screens);

}  // namespace game
