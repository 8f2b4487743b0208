#pragma once
// Content by resource path: a path below assets/ without its extension
// ("Levels/Level_3", "Walls/Wall_2"). A missing or unreadable resource is null, never fatal.
#include <any>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/game_object.h"
#include "engine/log/log.h"

namespace engine {

class Resources {
 public:
  // The file of a resource path: the first of the given extensions that exists. A path
  // that leaves the assets folder is refused.
  static std::optional<std::filesystem::path> Resolve(const std::string& path, const std::vector<std::string>& extensions);
  static std::optional<std::string> LoadText(const std::string& path);
  // A whole file in one read; nullopt when it cannot be read.
  static std::optional<std::string> ReadFile(const std::filesystem::path& file);
  static std::shared_ptr<const nlohmann::json> LoadJson(const std::string& path);

  // A data asset: the JSON resource read into T with from_json; cached by path. The
  // caller includes <nlohmann/json.hpp> (J only puts the JSON off until then).
  template <class T, class J = nlohmann::json>
  static std::shared_ptr<const T> LoadData(const std::string& path) {
    const std::string key = "data:" + std::string(typeid(T).name()) + ":" + path;
    if (auto cached = Cached(key)) return std::any_cast<std::shared_ptr<const T>>(*cached);
    std::shared_ptr<const J> json = LoadJson(path);
    if (!json) return nullptr;
    try {
      auto value = std::make_shared<const T>(json->template get<T>());
      Store(key, value);
      return value;
    } catch (const std::exception& e) {
      Log::Error("Resources: '" + path + "' does not hold the expected data: " + e.what());
      return nullptr;
    }
  }

  // Assets with a loader registered by their module (materials, textures, clips).
  template <class T>
  using Loader = std::function<std::shared_ptr<T>(const std::string& path)>;
  template <class T>
  static void RegisterLoader(Loader<T> loader) {
    Loaders()[std::type_index(typeid(T))] = std::any(std::move(loader));
  }
  template <class T>
  static std::shared_ptr<T> Load(const std::string& path) {
    const std::string key = "asset:" + std::string(typeid(T).name()) + ":" + path;
    if (auto cached = Cached(key)) return std::any_cast<std::shared_ptr<T>>(*cached);
    auto it = Loaders().find(std::type_index(typeid(T)));
    if (it == Loaders().end()) {
      Log::Error("Resources: no loader for the type of '" + path + "'");
      return nullptr;
    }
    auto value = std::any_cast<Loader<T>&>(it->second)(path);
    if (value) Store(key, value);
    return value;
  }

  // Prefabs: recipes registered under a resource path. LoadPrefab gives the template
  // (never active, found by no lookup); Instantiate it to get a live copy.
  static void RegisterPrefab(const std::string& path, Recipe recipe);
  static GameObject* LoadPrefab(const std::string& path);

  // Resource paths of the files directly in a folder, sorted, without extensions.
  static std::vector<std::string> ListFolder(const std::string& folder);
  // Forgets cached assets that nothing else holds.
  static void UnloadUnusedAssets();

 private:
  static std::map<std::type_index, std::any>& Loaders();
  static std::optional<std::any> Cached(const std::string& key);
  // Keeps the asset with a way to count its holders for UnloadUnusedAssets.
  template <class P>
  static void Store(const std::string& key, const P& ptr) {
    StoreEntry(key, std::any(ptr), [](const std::any& a) { return std::any_cast<const P&>(a).use_count(); });
  }
  static void StoreEntry(const std::string& key, std::any value, long (*uses)(const std::any&));
};

}  // namespace engine
