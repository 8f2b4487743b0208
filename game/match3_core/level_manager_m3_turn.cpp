#include "game/match3_core/level_manager_m3.h"

void LevelManagerM3::FindMatches() {}
engine::Routine LevelManagerM3::FallingDown() { co_return; }
engine::Routine LevelManagerM3::FindMatchDelay() { co_return; }
void LevelManagerM3::SetDragBlocked(bool value) { dragBlocked = value; }
void LevelManagerM3::NoMatches() {}
engine::Routine LevelManagerM3::NoMatchesCor() { co_return; }
void LevelManagerM3::ReGenLevel() {}
engine::Routine LevelManagerM3::RegenMatches(bool) { co_return; }
engine::Routine LevelManagerM3::IdleItemsDirection() { co_return; }
void LevelManagerM3::HandleInput() {}
