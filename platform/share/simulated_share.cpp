/*
 * Accepts only an existing regular file and adds its path and subject to the shared list; the call
 * log takes refused calls as well.
 */
#include "platform/share/simulated_share.h"

#include <system_error>

#include "engine/log/log.h"

namespace platform {

SimulatedShare& SimulatedShare::Current() { return engine::Runtime::Current()->GetService<SimulatedShare>(); }

bool SimulatedShare::ShareFile(const std::filesystem::path& file, const std::string& subject) {
  log_.Record("ShareFile", {file.string(), subject});
  std::error_code ec;
  // With ec a failed lookup does not throw. A directory is refused with ec clear, so the message
  // then has no reason in brackets.
  if (!std::filesystem::is_regular_file(file, ec)) {
    engine::Log::Error("share: " + file.string() + " is not a file that can be shared" +
                       (ec ? " (" + ec.message() + ")" : ""));
    return false;
  }
  shared_.push_back({file, subject});
  return true;
}

}  // namespace platform
