#pragma once
// Owns the puzzle's save file "save.json" in the data folder: reads it once, on the first
// request for a section, and writes every saveable's section when the app pauses and when
// the puzzle goes away. Writing goes through the game's one save-file helper: a crash
// leaves the last whole file, and an unreadable file is kept aside with an error logged.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "game/line_puzzle/framework/saveable_zm.h"
#include "game/line_puzzle/framework/singleton_component_zm.h"
#include "platform/common/json_file.h"

namespace game {

class SaveManagerZM : public SingletonComponentZM<SaveManagerZM> {
 public:
  static constexpr const char* TYPE_NAME = "SaveManagerZM";
  static constexpr const char* FILE_NAME = "save.json";

  // Each saveable registers in its own creation step; the file keeps this order.
  void Register(engine::WeakRef<ISaveableZM> saveable);
  // A saveable that goes away first leaves its last section for the final write.
  void Keep(ISaveableZM& saveable);

  // The section, or nothing when there is no file (asked again next time) or no such key.
  std::optional<nlohmann::json> LoadSave(const ISaveableZM& saveable);
  std::optional<nlohmann::json> LoadSave(const std::string& saveId);
  // False, with the error logged, when the file could not be written.
  bool Save();
  std::filesystem::path SaveFilePath() const;

  void Start() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

 private:
  struct Entry {
    engine::WeakRef<ISaveableZM> saveable;
    std::string saveId;
    std::optional<nlohmann::json> kept;
  };
  // Reads the file once it exists; an unreadable one is kept aside here, before any write.
  bool EnsureLoaded();

  std::vector<Entry> saveables;
  std::optional<nlohmann::json> loadedSave;
  std::optional<platform::JsonFile> file_;  // none without a data folder
};

}  // namespace game
