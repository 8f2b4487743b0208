#pragma once
// Where the game keeps what it writes and where it reads its content from.
#include <filesystem>

namespace engine {

class Paths {
 public:
  // Saves and the preference store (default: $XDG_DATA_HOME/bimbly).
  static std::filesystem::path persistentDataPath();
  // Files that may be thrown away (default: $XDG_CACHE_HOME/bimbly).
  static std::filesystem::path temporaryCachePath();
  static std::filesystem::path assetsPath();

  // The XDG defaults, from the environment.
  static std::filesystem::path DefaultDataDir();
  static std::filesystem::path DefaultCacheDir();
};

}  // namespace engine
