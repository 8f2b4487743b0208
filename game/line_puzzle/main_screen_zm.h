#pragma once
// The puzzle's home screen: a screen with no behaviour of its own.
#include "game/line_puzzle/framework/screen_zm.h"

namespace game {

class MainScreenZM : public ScreenZM {};

}  // namespace game
