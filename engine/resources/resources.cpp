/*
 * Finds files below the assets folder, reads them, and caches what was made from them. Registered
 * loaders and prefab recipes live in process-wide tables, so they can be added before a runtime
 * exists, while loaded assets and prefab templates belong to a service of the current runtime. A
 * load looks in the cache, then builds the value, and stores it only on success, so a failed load
 * is tried again next time.
 */
#include "engine/resources/resources.h"

#include <algorithm>
#include <fstream>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/core/runtime.h"
#include "engine/resources/paths.h"

namespace engine {

namespace {
struct CacheEntry {
  std::any value;
  // The value's type is erased in the any, so each entry carries a function that knows the pointer
  // type and can count its holders.
  long (*uses)(const std::any&);
};
struct ResourceCache : Service {
  std::map<std::string, CacheEntry> entries;
  // Weak references: the templates themselves live in prefabStore.
  std::map<std::string, WeakRef<GameObject>> prefabs;
  std::unique_ptr<Scene> prefabStore = std::make_unique<Scene>("Prefabs", -1, false);
  // The body runs before the members are destroyed, so the templates go while their scene still
  // exists.
  ~ResourceCache() override {
    for (GameObject* root : prefabStore->GetRootGameObjects()) DestroyImmediate(root);
  }
};
ResourceCache& Cache() { return Runtime::Current()->GetService<ResourceCache>(); }

std::map<std::string, Recipe>& PrefabRecipes() {
  static std::map<std::string, Recipe> recipes;
  return recipes;
}

}  // namespace

std::map<std::type_index, std::any>& Resources::Loaders() {
  // A local static is built on first use, so loaders can register from other files' static
  // initialisers in whatever order those run.
  static std::map<std::type_index, std::any> loaders;
  return loaders;
}

std::optional<std::filesystem::path> Resources::Resolve(const std::string& path,
                                                        const std::vector<std::string>& extensions) {
  namespace fs = std::filesystem;
  fs::path rel(path);
  // The check is per path component: "a/../b" is refused even though it stays inside, while a name
  // such as "a..b" passes.
  if (path.empty() || rel.is_absolute() ||
      std::any_of(rel.begin(), rel.end(), [](const fs::path& p) { return p == ".."; })) {
    Log::Error("Resources: refused the path '" + path + "'");
    return std::nullopt;
  }
  fs::path base = Paths::assetsPath() / rel;
  for (const auto& ext : extensions) {
    fs::path candidate = base;
    // The extension is appended, not replaced, so a dot in the name survives: "v1.2" becomes
    // "v1.2.json". The order of the extensions decides which file wins.
    candidate += ext;
    std::error_code ec;
    if (fs::is_regular_file(candidate, ec)) return candidate;
  }
  return std::nullopt;
}

std::optional<std::string> Resources::ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  if (!in) return std::nullopt;
  // The stream was opened at its end, so the position is the file's size. An empty file gives an
  // empty string, not nullopt.
  const std::streamoff size = in.tellg();
  if (size < 0) return std::nullopt;
  std::string bytes(static_cast<std::size_t>(size), '\0');
  in.seekg(0);
  if (!in.read(bytes.data(), size)) return std::nullopt;
  return bytes;
}

std::optional<std::string> Resources::LoadText(const std::string& path) {
  auto file = Resolve(path, {".txt", ".json", ""});
  if (!file) return std::nullopt;
  return ReadFile(*file);
}

std::shared_ptr<const nlohmann::json> Resources::LoadJson(const std::string& path) {
  // The prefix keeps the raw JSON apart from "data:" and "asset:" entries of the same path, whose
  // values have other types and would make the any_cast throw.
  const std::string key = "json:" + path;
  if (auto cached = Cached(key)) return std::any_cast<std::shared_ptr<const nlohmann::json>>(*cached);
  auto file = Resolve(path, {".json", ""});
  if (!file) return nullptr;
  const std::optional<std::string> text = ReadFile(*file);
  // With exceptions off, a parse error yields a discarded value. An unreadable file is given the
  // same value, so one test covers both.
  auto json = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json(nlohmann::json::value_t::discarded);
  if (json.is_discarded()) {
    Log::Error("Resources: '" + path + "' is not valid JSON");
    return nullptr;
  }
  auto value = std::make_shared<const nlohmann::json>(std::move(json));
  Store(key, value);
  return value;
}

std::optional<std::any> Resources::Cached(const std::string& key) {
  auto& e = Cache().entries;
  auto it = e.find(key);
  if (it == e.end()) return std::nullopt;
  // Copying the any copies the shared pointer inside, so the caller becomes a holder of the asset.
  return it->second.value;
}

void Resources::StoreEntry(const std::string& key, std::any value, long (*uses)(const std::any&)) {
  Cache().entries[key] = {std::move(value), uses};
}

void Resources::RegisterPrefab(const std::string& path, Recipe recipe) { PrefabRecipes()[path] = std::move(recipe); }

GameObject* Resources::LoadPrefab(const std::string& path) {
  auto& cache = Cache();
  auto found = cache.prefabs.find(path);
  // A template that was destroyed leaves an empty reference and is built again from its recipe.
  if (found != cache.prefabs.end() && found->second) return found->second.get();
  auto it = PrefabRecipes().find(path);
  if (it == PrefabRecipes().end()) return nullptr;
  // Must come before the creation below, so that the template is made in the prefab store and not
  // in the current scene.
  Runtime::SceneScope scope(*Runtime::Current(), cache.prefabStore.get());
  std::string name = path.substr(path.find_last_of('/') + 1);
  GameObject* t = GameObject::CreateFromRecipe(name, it->second);
  cache.prefabs[path] = t;
  return t;
}

std::vector<std::string> Resources::ListFolder(const std::string& folder) {
  namespace fs = std::filesystem;
  std::vector<std::string> out;
  std::error_code ec;
  fs::path d = Paths::assetsPath() / folder;
  // A missing folder gives an empty list, without an error.
  if (folder.find("..") != std::string::npos || !fs::is_directory(d, ec)) return out;
  for (auto& entry : fs::directory_iterator(d, ec)) {
    if (!entry.is_regular_file()) continue;
    // Files that differ only in extension give the same path twice, since duplicates are kept.
    out.push_back(folder + "/" + entry.path().stem().string());
  }
  std::sort(out.begin(), out.end());
  return out;
}

void Resources::UnloadUnusedAssets() {
  auto& e = Cache().entries;
  for (auto it = e.begin(); it != e.end();) {
    // A count of 1 means the cache is the only holder. The counting function casts to a reference,
    // so it adds no holder of its own.
    if (it->second.uses(it->second.value) == 1)
      it = e.erase(it);
    else
      ++it;
  }
}

}  // namespace engine
