/*
 * Turns stored level and goal resources into a level ready to play. The stored level is converted
 * and given the shared targets first, then the goals are read, and only when both exist is a copy
 * made and its goal objects set up. A failure at either step comes back as an empty optional.
 */
#include "game/match3_core/loading_manager.h"

#include <algorithm>
#include <cctype>

#include "engine/log/log.h"
#include "engine/resources/resources.h"
#include "game/match3_core/level_file_loader.h"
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
  // A level without its goals would be won at its first turn: it is refused.
  auto goals = LoadTargets(currentLevel);
  if (!goals) return std::nullopt;
  // Goal setup is done on the copy, after the shared target list has been loaded into it.
  LevelData play = stored->DeepCopy(currentLevel);
  play.LoadTargetObject(SharedTargetList());
  play.InitTargetObjects(true, &*goals);
  return play;
}

std::optional<TargetLevel> LoadingManager::LoadTargets(int level) {
  const std::string path = TargetLevelResourcePath(level);
  auto text = engine::Resources::LoadText(path);
  if (!text) {
    engine::Log::Error("Level " + std::to_string(level) + ": no goal list " + path);
    return std::nullopt;
  }
  auto goals = LoadTargetLevel(level, *text);
  if (!goals) return std::nullopt;
  return std::move(goals.value());
}

int LoadingManager::GetLastLevelNum() {
  constexpr std::string_view PREFIX = "Levels/Level_";
  const auto files = engine::Resources::ListFolder("Levels");
  return static_cast<int>(std::count_if(files.begin(), files.end(), [&](const std::string& path) {
    // A bare prefix is dropped here because all_of is true for an empty range.
    if (!path.starts_with(PREFIX) || path.size() == PREFIX.size()) return false;
    // This counts files, not the highest number: Level_1, Level_2 and Level_5 give 3.
    return std::all_of(path.begin() + static_cast<std::ptrdiff_t>(PREFIX.size()), path.end(),
                       [](unsigned char c) { return std::isdigit(c) != 0; });
  }));
}
