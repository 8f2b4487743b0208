// Feeds arbitrary bytes as the line puzzle's save file to the save manager and the
// sections it hands out. An unreadable file is kept aside; what the puzzle then writes
// must read back as the state it wrote.
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/log/log.h"
#include "fuzz/fuzz_folder.h"
#include "game/line_puzzle/framework/save_manager_zm.h"
#include "game/line_puzzle/framework/sound_manager_zm.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::SetSink([](engine::LogLevel, const std::string&) {});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto path = fuzz::FreshFile("save", game::SaveManagerZM::FILE_NAME,
                                    std::string_view(reinterpret_cast<const char*>(data), size));
  nlohmann::json written;
  {
    engine::RuntimeOptions options;
    options.dataDir = path.parent_path();
    engine::Runtime runtime(std::move(options));
    auto* saves = engine::GameObject::Create("SaveManagerZM")->AddComponent<game::SaveManagerZM>();
    auto* sound = engine::GameObject::Create("SoundManagerZM")->AddComponent<game::SoundManagerZM>();
    fuzz::Require(saves->Save());
    written = sound->Save();
  }
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  const nlohmann::json saved = nlohmann::json::parse(text.str(), nullptr, false);
  fuzz::Require(saved.is_object() && saved.value("sound_manager", nlohmann::json()) == written);
  return 0;
}
