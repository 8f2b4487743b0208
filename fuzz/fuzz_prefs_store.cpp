// Opens arbitrary bytes as the preference store's file. The store either reads it or keeps
// it aside and starts empty; either way it saves, and what it saved opens again cleanly
// with the same values.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/log/log.h"
#include "engine/prefs/prefs_store.h"
#include "fuzz/fuzz_folder.h"

namespace {
bool g_error = false;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::SetSink([](engine::LogLevel level, const std::string&) { g_error |= level == engine::LogLevel::Error; });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto path = fuzz::FreshFile("prefs", "prefs.sqlite",
                                    std::string_view(reinterpret_cast<const char*>(data), size));
  std::string written;
  {
    engine::PrefsStore store(path);
    // Keys the hub stores, read as every type.
    for (const char* key : {"Pref_Coins", "Pref_Body", "Pref_Level", "Time_Parse_Day", ""}) {
      written += std::to_string(store.GetInt(key, -1)) + std::to_string(store.GetFloat(key, -1)) +
                 store.GetString(key, "-") + (store.HasKey(key) ? "1" : "0");
    }
    store.SetString("fuzz", written);
    fuzz::Require(store.Save());
  }
  g_error = false;
  engine::PrefsStore again(path);
  fuzz::Require(!g_error && again.GetString("fuzz") == written);
  return 0;
}
