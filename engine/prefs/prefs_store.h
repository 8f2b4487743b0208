#pragma once
// The key-value preference store: typed values kept in memory and committed to one
// SQLite file only by Save(). A key holds one type at a time; a getter asked for
// another type, or for an absent key, returns its default. Main thread only.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/prefs/prefs_value.h"

namespace engine {

class PrefsFile;

class PrefsStore {
 public:
  // Memory only: values last for the process, Save() has nothing to write.
  PrefsStore();
  // Backed by the file at `path`, read now (its folder is created if needed). A file
  // that cannot be read as ours is kept aside and the store starts empty.
  explicit PrefsStore(const std::filesystem::path& path);
  ~PrefsStore();
  PrefsStore(const PrefsStore&) = delete;
  PrefsStore& operator=(const PrefsStore&) = delete;

  int GetInt(std::string_view key, int default_value = 0) const;
  float GetFloat(std::string_view key, float default_value = 0.0f) const;
  std::string GetString(std::string_view key, std::string_view default_value = "") const;

  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);

  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Commits the whole in-memory state in one transaction. False (and logged) when
  // nothing was committed: the file then still holds the previous Save. A file that
  // could not be opened at construction (locked, no access) is never written, so a
  // state the store could not read is not replaced by defaults.
  bool Save();

 private:
  void Set(std::string_view key, PrefsValue value);

  std::filesystem::path path_;  // empty for a memory-only store
  std::unique_ptr<PrefsFile> file_;
  PrefsValues values_;
};

}  // namespace engine
