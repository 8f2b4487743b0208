// Feeds arbitrary text as a match-3 language table. No text keeps a colon, a line break or
// the blanks around it, and the table written back as "id:text" lines reads as itself.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/log/log.h"
#include "fuzz/fuzz_folder.h"
#include "game/match3_meta/language_table_m3.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::SetSink([](engine::LogLevel, const std::string&) {});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const LanguageTableM3 table = ParseLanguageTable(std::string_view(reinterpret_cast<const char*>(data), size));
  std::string written;
  for (const auto& [id, text] : table) {
    fuzz::Require(text.find_first_of(":\n") == std::string::npos);
    if (!text.empty()) fuzz::Require(std::string_view(" \t\r").find(text.front()) == std::string_view::npos);
    if (!text.empty()) fuzz::Require(std::string_view(" \t\r").find(text.back()) == std::string_view::npos);
    written += std::to_string(id) + ":" + text + "\n";
  }
  fuzz::Require(ParseLanguageTable(written) == table);
  return 0;
}
