#include "game/match3_core/loading_manager.h"

#include <algorithm>
#include <cctype>

#include "engine/log/log.h"
#include "engine/resources/resources.h"
#include "game/match3_core/scriptable_level_manager.h"

std::optional<LevelData> LoadingManager::LoadlLevel(int currentLevel) {
  auto level = ScriptableLevelManager::LoadLevel(currentLevel);
  if (!level) return std::nullopt;
  level->CheckLayers();
  level->LoadTargetObject(SharedTargetList());
  return level;
}

std::optional<LevelData> LoadingManager::LoadForPlay(int currentLevel) {
  engine::Log::Info("Loaded " + std::to_string(currentLevel));
  auto stored = LoadlLevel(currentLevel);
  if (!stored) return std::nullopt;
  LevelData play = stored->DeepCopy(currentLevel);
  play.LoadTargetObject(SharedTargetList());
  // The level's goal counters and target object are made by the targets' own code.
  return play;
}

int LoadingManager::GetLastLevelNum() {
  constexpr std::string_view PREFIX = "Levels/Level_";
  const auto files = engine::Resources::ListFolder("Levels");
  return static_cast<int>(std::count_if(files.begin(), files.end(), [&](const std::string& path) {
    if (!path.starts_with(PREFIX) || path.size() == PREFIX.size()) return false;
    return std::all_of(path.begin() + static_cast<std::ptrdiff_t>(PREFIX.size()), path.end(),
                       [](unsigned char c) { return std::isdigit(c) != 0; });
  }));
}
