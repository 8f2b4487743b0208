// Feeds arbitrary text to every match-3 level file loader. Whatever a loader accepts
// must write back to text that loads to the same text, and must survive the layered
// conversion and the validator; nothing may crash, hang or leak on the way.
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string_view>

#include "engine/log/log.h"
#include "game/match3_core/level_file_loader.h"
#include "game/match3_core/level_validator.h"

namespace {

TargetEditorScriptable g_shared;

void Require(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::SetSink([](engine::LogLevel, const std::string&) {});
  std::ifstream in(BIMBLY_ASSETS_DIR "/Levels/TargetEditorScriptable.json", std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  if (auto shared = LoadTargetEditorScriptable(text.str())) g_shared = shared.value();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  TargetLevel goals;
  if (auto loaded = LoadTargetLevel(1, text)) {
    const std::string written = WriteTargetLevel(loaded.value());
    auto again = LoadTargetLevel(1, written);
    Require(again.ok() && WriteTargetLevel(again.value()) == written);
    goals = loaded.value();
  }
  if (auto loaded = LoadTargetEditorScriptable(text)) {
    const std::string written = WriteTargetEditorScriptable(loaded.value());
    auto again = LoadTargetEditorScriptable(written);
    Require(again.ok() && WriteTargetEditorScriptable(again.value()) == written);
  }
  if (auto loaded = LoadLevelScriptable(text)) {
    Require(LoadLevelScriptable(WriteLevelScriptable(loaded.value())).ok());
  }
  if (auto loaded = LoadLevelContainer(1, text)) {
    const std::string written = WriteLevelContainer(loaded.value());
    auto again = LoadLevelContainer(1, written);
    Require(again.ok() && WriteLevelContainer(again.value()) == written);
    (void)ValidateLevel(1, loaded->levelData, goals, g_shared);
    LevelData converted = loaded->levelData;
    converted.CheckLayers();
    Require(LoadLevelContainer(1, WriteLevelContainer(LevelContainer{converted})).ok());
  }
  return 0;
}
