/*
 * Loads one JSON object of settings per runtime and answers typed lookups in it. The getters and
 * Has go through Lookup, which walks the stored tree without changing it; Set takes the same walk
 * but creates what is missing. Each call reaches the tree through Runtime::Current(), so a runtime
 * must exist first.
 */
#include "engine/resources/settings.h"

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/runtime.h"
#include "engine/log/log.h"
#include "engine/resources/resources.h"

namespace engine {

struct SettingsState : Service {
  explicit SettingsState(Runtime& rt) {
    std::filesystem::path file = rt.options().settingsFile;
    if (file.empty()) file = rt.options().assetsDir / "settings.json";
    const std::optional<std::string> text = Resources::ReadFile(file);
    if (!text) {
      Log::Warning("Settings: no file at " + file.string() + "; built-in values apply");
      return;
    }
    // With exceptions turned off, malformed text yields a discarded value instead of a throw. That
    // and a valid non-object such as [1] both end as an empty object.
    json = nlohmann::json::parse(*text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
      Log::Error("Settings: " + file.string() + " is not a JSON object; built-in values apply");
      json = nlohmann::json::object();
    }
  }
  nlohmann::json json = nlohmann::json::object();
};

namespace {
SettingsState& Stored() { return Runtime::Current()->GetService<SettingsState>(); }

// Returns a pointer into the stored tree, or null when a part is missing or is looked for inside
// something that is not an object. For "a.b" it finds "a", then "b" inside it.
const nlohmann::json* Lookup(const std::string& key) {
  const nlohmann::json* node = &Stored().json;
  std::size_t start = 0;
  while (true) {
    std::size_t dot = key.find('.', start);
    std::string part = key.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
    if (!node->is_object()) return nullptr;
    auto it = node->find(part);
    if (it == node->end()) return nullptr;
    node = &*it;
    if (dot == std::string::npos) return node;
    start = dot + 1;
  }
}
}  // namespace

const nlohmann::json& Settings::root() { return Stored().json; }

std::string Settings::GetString(const std::string& key, const std::string& fallback) {
  const auto* v = Lookup(key);
  return v && v->is_string() ? v->get<std::string>() : fallback;
}
// A stored 2.5 gives the fallback here, while GetFloat also accepts a stored integer.
int Settings::GetInt(const std::string& key, int fallback) {
  const auto* v = Lookup(key);
  return v && v->is_number_integer() ? v->get<int>() : fallback;
}
float Settings::GetFloat(const std::string& key, float fallback) {
  const auto* v = Lookup(key);
  return v && v->is_number() ? v->get<float>() : fallback;
}
bool Settings::GetBool(const std::string& key, bool fallback) {
  const auto* v = Lookup(key);
  return v && v->is_boolean() ? v->get<bool>() : fallback;
}
bool Settings::Has(const std::string& key) { return Lookup(key) != nullptr; }

void Settings::Set(const std::string& key, nlohmann::json value) {
  nlohmann::json* node = &Stored().json;
  std::size_t start = 0;
  while (true) {
    std::size_t dot = key.find('.', start);
    std::string part = key.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
    // Replaces a plain value that is in the way: Set("a.b", 1) on {"a": 5} leaves {"a": {"b": 1}}.
    // It also makes an object of the null that operator[] inserts for a missing key.
    if (!node->is_object()) *node = nlohmann::json::object();
    if (dot == std::string::npos) {
      (*node)[part] = std::move(value);
      return;
    }
    node = &(*node)[part];
    start = dot + 1;
  }
}

}  // namespace engine
