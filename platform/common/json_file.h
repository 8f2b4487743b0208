#pragma once
// A small JSON document kept in one file of the data folder. Saving writes a temporary
// file, syncs it and renames it over the old one, so a crash leaves the old document or
// the new one, never half of one. A file that is not a JSON object is moved aside to
// "<path>.broken-<n>" with an error logged; a file that cannot be read or moved aside is
// never written over.
#include <filesystem>
#include <nlohmann/json_fwd.hpp>

namespace platform {

class JsonFile {
 public:
  explicit JsonFile(std::filesystem::path path) : path_(std::move(path)) {}

  // The document, or an empty object when there is none yet or it could not be used.
  nlohmann::json Load();
  // False, with the error logged, when the file could not be replaced (it then keeps its
  // previous content) or when Load found a file it could not keep aside.
  bool Save(const nlohmann::json& document);

  // Moves the file aside when its content made no sense to the caller; false (logged)
  // when that failed, and then Save refuses to write over it.
  bool KeepAside(const std::string& reason);

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
  bool writable_ = true;
};

}  // namespace platform
