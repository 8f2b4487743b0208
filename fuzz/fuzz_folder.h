#pragma once
// A scratch folder for one fuzzing process, for readers that read files; removed at exit.
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace fuzz {

inline const std::filesystem::path& Folder() {
  static const std::filesystem::path folder = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "bimbly-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    std::atexit([] { std::filesystem::remove_all(Folder()); });
    return std::filesystem::path(pattern);
  }();
  return folder;
}

// An empty subfolder `name` of the scratch folder with `bytes` written to `file` in it.
inline std::filesystem::path FreshFile(std::string_view name, std::string_view file, std::string_view bytes) {
  const std::filesystem::path dir = Folder() / name;
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  std::ofstream(dir / file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return dir / file;
}

inline void Require(bool condition) {
  if (!condition) std::abort();
}

}  // namespace fuzz
