/*
 * Stores each level's star count as an integer preference under the key InitScriptM3 builds, so
 * both reach the same entry; a write or removal is saved at once, and an absent entry reads as 0.
 */
#include "game/match3_meta/map_progress_manager.h"

#include "engine/prefs/prefs.h"
#include "game/match3_meta/init_script_m3.h"

std::string PlayerPrefsMapProgressManager::GetLevelKey(int level) { return InitScriptM3::GetLevelKey(level); }

int PlayerPrefsMapProgressManager::LoadLevelStarsCount(int level) { return engine::Prefs::GetInt(GetLevelKey(level), 0); }

void PlayerPrefsMapProgressManager::SaveLevelStarsCount(int level, int stars) {
  engine::Prefs::SetInt(GetLevelKey(level), stars);
  engine::Prefs::Save();
}

void PlayerPrefsMapProgressManager::ClearLevelProgress(int level) {
  engine::Prefs::DeleteKey(GetLevelKey(level));
  engine::Prefs::Save();
}
