#pragma once
// Writes a generated asset whole: to a temporary file beside it, then renamed over it.
#include <filesystem>
#include <fstream>
#include <string>

namespace tools {

inline bool WriteFile(const std::filesystem::path& path, const std::string& text) {
  std::filesystem::create_directories(path.parent_path());
  const std::filesystem::path temporary = path.string() + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary);
    out << text;
    if (!out) return false;
  }
  std::filesystem::rename(temporary, path);
  return true;
}

}  // namespace tools
