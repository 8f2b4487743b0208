/*
 * Turns a level number into level data in three steps: StoredLevel finds and parses the record,
 * the shared target list is attached to it, and a deep copy is returned. A failure in the first
 * step ends the load with no value.
 */
#include "game/match3_core/scriptable_level_manager.h"

#include "engine/log/log.h"
#include "engine/resources/resources.h"
#include "game/match3_core/level_file_loader.h"

namespace {

std::optional<LevelData> StoredLevel(int level) {
  if (auto text = engine::Resources::LoadText(LevelResourcePath(level))) {
    // A damaged file is refused rather than replaced by the list's entry.
    auto container = LoadLevelContainer(level, *text);
    if (!container) return std::nullopt;
    return std::move(container->levelData);
  }
  if (auto text = engine::Resources::LoadText(std::string(LEVEL_LIST_RESOURCE_PATH))) {
    auto list = LoadLevelScriptable(*text);
    // Levels count from 1 and the list from 0, so level 1 reads entry 0. Testing level >= 1 first
    // keeps the cast from turning a negative index into a huge one.
    if (list && level >= 1 && list->levels.size() > static_cast<std::size_t>(level - 1)) {
      return std::move(list->levels[static_cast<std::size_t>(level - 1)]);
    }
  }
  engine::Log::Error("Level " + std::to_string(level) + ": no stored level");
  return std::nullopt;
}

}  // namespace

std::shared_ptr<const TargetEditorScriptable> SharedTargetList() {
  // A static initialiser runs once, so the loader is registered a single time and before the first
  // Load below.
  static const bool registered = [] {
    engine::Resources::RegisterLoader<TargetEditorScriptable>(
        [](const std::string& path) -> std::shared_ptr<TargetEditorScriptable> {
          auto text = engine::Resources::LoadText(path);
          if (!text) {
            engine::Log::Error(path + ": the shared target list is missing");
            return nullptr;
          }
          auto list = LoadTargetEditorScriptable(*text);
          if (!list) return nullptr;
          return std::make_shared<TargetEditorScriptable>(std::move(list.value()));
        });
    return true;
  }();
  (void)registered;
  return engine::Resources::Load<TargetEditorScriptable>(std::string(TARGET_EDITOR_RESOURCE_PATH));
}

std::optional<LevelData> ScriptableLevelManager::LoadLevel(int level) {
  auto stored = StoredLevel(level);
  if (!stored) return std::nullopt;
  // The targets are attached before the copy is made, so DeepCopy works on a record that already
  // has them.
  stored->LoadTargetObject(SharedTargetList());
  return stored->DeepCopy(level);
}
