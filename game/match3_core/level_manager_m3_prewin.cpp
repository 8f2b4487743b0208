#include "game/match3_core/level_manager_m3.h"

engine::Routine LevelManagerM3::PreWinAnimationsCor() { co_return; }
engine::Routine LevelManagerM3::PreWinLoop(int) { co_return; }
