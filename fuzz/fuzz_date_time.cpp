// Feeds arbitrary text to the date reader that stored dates go through. A text it accepts
// must be exactly the text the date writes back.
#include <cstdint>
#include <string_view>

#include "engine/time/date_time.h"
#include "fuzz/fuzz_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (auto date = engine::DateTime::Parse(text)) fuzz::Require(date->ToString() == text);
  return 0;
}
