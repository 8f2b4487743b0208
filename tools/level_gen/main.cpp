// Writes the shipped match-3 levels: every level file, its goal list and the shared
// target list, under <assets>/Levels. Each level is validated, and read back from
// the text written, before anything is replaced; stale level files past the last
// level are removed so the level count stays right.
#include <filesystem>
#include <fstream>
#include <iostream>

#include "game/match3_core/level_file_loader.h"
#include "game/match3_core/level_validator.h"
#include "tools/level_gen/level_builder.h"
#include "tools/common/write_file.h"

namespace fs = std::filesystem;

using tools::WriteFile;

namespace {

// The written text must load back and pass the validator on its own.
bool Check(int n, const std::string& levelText, const std::string& goalsText, const TargetEditorScriptable& shared) {
  auto level = LoadLevelContainer(n, levelText);
  auto goals = LoadTargetLevel(n, goalsText);
  if (!level || !goals) {
    std::cerr << (level ? goals.error() : level.error()) << "\n";
    return false;
  }
  const auto problems = ValidateLevel(n, level->levelData, goals.value(), shared);
  for (const auto& problem : problems) std::cerr << problem << "\n";
  return problems.empty();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 2 || (argc == 2 && argv[1][0] == '-')) {
    std::cerr << "usage: bimbly_level_gen [ASSETS_DIR]   (writes ASSETS_DIR/Levels; default: the source tree's assets)\n";
    return 2;
  }
  const fs::path assets = argc > 1 ? fs::path(argv[1]) : fs::path(BIMBLY_ASSETS_DIR);
  const fs::path levels = assets / "Levels";
  const TargetEditorScriptable shared = SharedTargets();
  const auto recipes = ShippedLevels();

  std::vector<std::pair<std::string, std::string>> texts;
  bool sound = true;
  for (std::size_t i = 0; i < recipes.size(); ++i) {
    const int n = static_cast<int>(i) + 1;
    try {
      BuiltLevel built = BuildLevel(n, recipes[i], shared);
      texts.emplace_back(WriteLevelContainer(LevelContainer{std::move(built.level)}), WriteTargetLevel(built.goals));
      sound = Check(n, texts.back().first, texts.back().second, shared) && sound;
    } catch (const std::invalid_argument& e) {
      std::cerr << "Level " << n << ": " << e.what() << "\n";
      sound = false;
    }
  }
  if (!sound) {
    std::cerr << "no file written\n";
    return 1;
  }

  bool written = WriteFile(levels / "TargetEditorScriptable.json", WriteTargetEditorScriptable(shared));
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const int n = static_cast<int>(i) + 1;
    written = WriteFile(levels / ("Level_" + std::to_string(n) + ".json"), texts[i].first) && written;
    written = WriteFile(levels / "Targets" / ("TargetLevel" + std::to_string(n) + ".json"), texts[i].second) && written;
  }
  for (int n = static_cast<int>(texts.size()) + 1; fs::exists(levels / ("Level_" + std::to_string(n) + ".json")); ++n) {
    fs::remove(levels / ("Level_" + std::to_string(n) + ".json"));
    fs::remove(levels / "Targets" / ("TargetLevel" + std::to_string(n) + ".json"));
  }
  if (!written) {
    std::cerr << "could not write under " << levels << "\n";
    return 1;
  }
  std::cout << "wrote " << texts.size() << " levels under " << levels << "\n";
  return 0;
}
