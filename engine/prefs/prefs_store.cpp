/*
 * Keeps preferences in a map that getters and setters work on directly; the file is read once, at
 * construction, and written only by Save(). An empty path_ means memory only, while a path with a
 * null file_ means opening failed: the store still works, but Save() refuses.
 */
#include "engine/prefs/prefs_store.h"

#include <utility>

#include "engine/log/log.h"
#include "engine/prefs/prefs_file.h"

namespace engine {
namespace {

// Null for an absent key and for a value of another type alike, so after SetInt("a", 1),
// GetFloat("a", 2) returns 2.
template <typename T>
const T* Find(const PrefsValues& values, std::string_view key) {
  const auto it = values.find(key);
  return it == values.end() ? nullptr : std::get_if<T>(&it->second);
}

}  // namespace

PrefsStore::PrefsStore() = default;

// Open runs in the body because it fills values_, which is declared after file_ and would not yet
// be constructed in the initializer list.
PrefsStore::PrefsStore(const std::filesystem::path& path) : path_(path) { file_ = PrefsFile::Open(path_, values_); }

// Defaulted here, where PrefsFile is a complete type that unique_ptr can delete.
PrefsStore::~PrefsStore() = default;

int PrefsStore::GetInt(std::string_view key, int default_value) const {
  const int* value = Find<int>(values_, key);
  return value ? *value : default_value;
}

float PrefsStore::GetFloat(std::string_view key, float default_value) const {
  const float* value = Find<float>(values_, key);
  return value ? *value : default_value;
}

std::string PrefsStore::GetString(std::string_view key, std::string_view default_value) const {
  const std::string* value = Find<std::string>(values_, key);
  return value ? *value : std::string(default_value);
}

void PrefsStore::SetInt(std::string_view key, int value) { Set(key, value); }
void PrefsStore::SetFloat(std::string_view key, float value) { Set(key, value); }
void PrefsStore::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

// Overwriting may change the type a key holds. The key is copied into a string only when it is
// new.
void PrefsStore::Set(std::string_view key, PrefsValue value) {
  const auto it = values_.find(key);
  if (it != values_.end()) {
    it->second = std::move(value);
  } else {
    values_.emplace(std::string(key), std::move(value));
  }
}

bool PrefsStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void PrefsStore::DeleteKey(std::string_view key) {
  const auto it = values_.find(key);
  if (it != values_.end()) values_.erase(it);
}

// The file keeps its old values until the next Save().
void PrefsStore::DeleteAll() { values_.clear(); }

bool PrefsStore::Save() {
  if (path_.empty()) return true;
  if (!file_) {
    // Writing now could replace a file we never managed to read.
    Log::Error("prefs: not saved: " + path_.string() + " could not be opened when the game started");
    return false;
  }
  return file_->Write(values_);
}

}  // namespace engine
