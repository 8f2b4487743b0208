/*
 * Gathers the sections of the registered saveables into one JSON object and hands out the sections
 * read from disk. Loading waits for the first need and succeeds once; loadedSave then answers
 * later requests and is not updated by Save. Each entry pairs a weak reference with the last
 * section taken, so a saveable that has gone can still be written.
 */
#include "game/line_puzzle/framework/save_manager_zm.h"

#include <system_error>

#include "engine/resources/paths.h"

namespace game {

std::filesystem::path SaveManagerZM::SaveFilePath() const { return engine::Paths::persistentDataPath() / FILE_NAME; }

void SaveManagerZM::Register(engine::WeakRef<ISaveableZM> saveable) {
  if (ISaveableZM* s = saveable.get()) saveables.push_back({saveable, s->SaveId(), std::nullopt});
}

void SaveManagerZM::Keep(ISaveableZM& saveable) {
  for (Entry& e : saveables)
    if (e.saveable.get() == &saveable) e.kept = saveable.Save();
}

std::optional<nlohmann::json> SaveManagerZM::LoadSave(const ISaveableZM& saveable) {
  return LoadSave(saveable.SaveId());
}

bool SaveManagerZM::EnsureLoaded() {
  if (loadedSave) return true;
  if (engine::Paths::persistentDataPath().empty()) return false;
  if (!file_) file_.emplace(SaveFilePath());
  std::error_code ec;
  // Only a file known to be absent returns here, leaving loadedSave empty so that the next request
  // looks again.
  if (std::filesystem::symlink_status(file_->path(), ec).type() == std::filesystem::file_type::not_found) return false;
  loadedSave = file_->Load();
  return true;
}

std::optional<nlohmann::json> SaveManagerZM::LoadSave(const std::string& saveId) {
  if (!EnsureLoaded()) return std::nullopt;
  auto member = loadedSave->find(saveId);
  if (member == loadedSave->end()) return std::nullopt;
  return *member;
}

bool SaveManagerZM::Save() {
  // Also creates file_ when no save exists yet, so file_ stays empty only without a data folder.
  EnsureLoaded();
  if (!file_) return false;
  nlohmann::json root = nlohmann::json::object();
  for (Entry& e : saveables) {
    if (ISaveableZM* s = e.saveable.get()) e.kept = s->Save();
    if (e.kept) root[e.saveId] = *e.kept;
  }
  return file_->Save(root);
}

void SaveManagerZM::Start() { engine::Log::Info("Save file path: " + SaveFilePath().string()); }

void SaveManagerZM::OnApplicationPause(bool paused) {
  if (paused) Save();
}

void SaveManagerZM::OnDestroy() { Save(); }

}  // namespace game
