// Feeds arbitrary text as the deployer's settings file. Every key the shipped file has is
// read as every type; nothing may crash, and the typed reads fall back when the value is
// of another type.
#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/runtime.h"
#include "engine/log/log.h"
#include "engine/resources/settings.h"
#include "fuzz/fuzz_folder.h"

namespace {

std::vector<std::string> g_keys;

void CollectKeys(const nlohmann::json& node, const std::string& prefix) {
  if (!node.is_object()) return;
  for (const auto& [name, value] : node.items()) {
    g_keys.push_back(prefix + name);
    CollectKeys(value, prefix + name + ".");
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::SetSink([](engine::LogLevel, const std::string&) {});
  std::ifstream in(BIMBLY_ASSETS_DIR "/settings.json");
  CollectKeys(nlohmann::json::parse(in, nullptr, false), "");
  g_keys.push_back("a..b");
  g_keys.push_back("");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  engine::RuntimeOptions options;
  options.settingsFile = fuzz::FreshFile("settings", "settings.json",
                                         std::string_view(reinterpret_cast<const char*>(data), size));
  engine::Runtime runtime(std::move(options));
  fuzz::Require(engine::Settings::root().is_object());
  for (const std::string& key : g_keys) {
    const bool has = engine::Settings::Has(key);
    fuzz::Require(has || engine::Settings::GetString(key, "none") == "none");
    fuzz::Require(has || engine::Settings::GetInt(key, -7) == -7);
    (void)engine::Settings::GetFloat(key, 0.5f);
    (void)engine::Settings::GetBool(key, true);
  }
  return 0;
}
