/*
 * Supplies the game's folders. The path getters read the current runtime's options and so need a
 * runtime; the two defaults read only the environment.
 */
#include "engine/resources/paths.h"

#include <cstdlib>

#include "engine/core/runtime.h"

namespace engine {
namespace {
std::filesystem::path XdgDir(const char* var, const char* fallback) {
  const char* v = std::getenv(var);
  // A variable that is set but empty counts as unset. If HOME is missing too, the path starts at
  // the working directory.
  if (v && *v) return std::filesystem::path(v) / "bimbly";
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home && *home ? home : ".") / fallback / "bimbly";
}
}  // namespace

std::filesystem::path Paths::DefaultDataDir() { return XdgDir("XDG_DATA_HOME", ".local/share"); }
std::filesystem::path Paths::DefaultCacheDir() { return XdgDir("XDG_CACHE_HOME", ".cache"); }

std::filesystem::path Paths::persistentDataPath() { return Runtime::Current()->options().dataDir; }
std::filesystem::path Paths::temporaryCachePath() { return Runtime::Current()->options().cacheDir; }
std::filesystem::path Paths::assetsPath() { return Runtime::Current()->options().assetsDir; }

}  // namespace engine
