#pragma once
// Builders of the line puzzle's screens and popups, used by its scene builder.
#include "engine/core/game_object.h"
#include "engine/ui/button.h"

namespace game {

class GameGridZM;
class GameManagerZM;
class PopupZM;
class ScreenZM;
class SettingsPopupZM;

// Every control of the puzzle plays the click sound.
engine::Button* WithClickSound(engine::Button* button);

// The area of the screens, under the top bar.
engine::GameObject* BuildTopBar(engine::GameObject* canvas);
ScreenZM* BuildMainScreen(engine::GameObject* screens);
ScreenZM* BuildBundleScreen(engine::GameObject* screens);
ScreenZM* BuildLevelListScreen(engine::GameObject* screens);
// The game screen with its board; the manager's buttons are wired to it.
ScreenZM* BuildGameScreen(engine::GameObject* screens, GameManagerZM& manager);

SettingsPopupZM* BuildSettingsPopup(engine::GameObject* canvas);
PopupZM* BuildLevelCompletePopup(engine::GameObject* canvas);
PopupZM* BuildNotEnoughHintsPopup(engine::GameObject* canvas);
PopupZM* BuildPackLockedPopup(engine::GameObject* canvas);

}  // namespace game
