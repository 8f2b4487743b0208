#pragma once
// Values a deployer changes (ad ids, store kind, hosts, URLs): assets/settings.json or
// the file given with --settings, read once when the runtime starts. Keys are dotted
// paths into the JSON object ("ads.first.bannerUnitId").
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class Settings {
 public:
  static const nlohmann::json& root();
  static std::string GetString(const std::string& key, const std::string& fallback = "");
  static int GetInt(const std::string& key, int fallback = 0);
  static float GetFloat(const std::string& key, float fallback = 0);
  static bool GetBool(const std::string& key, bool fallback = false);
  static bool Has(const std::string& key);
  // Tests and tools: replace one value for the current runtime.
  static void Set(const std::string& key, nlohmann::json value);
};

}  // namespace engine
