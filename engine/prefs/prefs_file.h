#pragma once
// The SQLite file behind a PrefsStore: opening (with repair of a broken or foreign
// file), reading every value, and writing a whole state in one transaction.
#include <filesystem>
#include <memory>

#include "engine/prefs/prefs_value.h"

struct sqlite3;

namespace engine {

class PrefsFile {
 public:
  // Opens or creates the file at `path` (and its folder) and reads its values into
  // `values`. A file that is not SQLite, is damaged or is not ours is moved aside to
  // "<path>.broken-<n>" and a fresh one is started. Returns nullptr, with the error
  // logged, when the file cannot be used at all (locked, no permission, the folder
  // cannot be made); the file is then left as it is.
  static std::unique_ptr<PrefsFile> Open(const std::filesystem::path& path, PrefsValues& values);

  ~PrefsFile();
  PrefsFile(const PrefsFile&) = delete;
  PrefsFile& operator=(const PrefsFile&) = delete;

  // Replaces the file's content with `values` in one transaction. On failure the
  // file keeps its last committed state and the error is logged.
  bool Write(const PrefsValues& values);

 private:
  PrefsFile(std::filesystem::path path, sqlite3* db);

  std::filesystem::path path_;
  sqlite3* db_;
};

}  // namespace engine
