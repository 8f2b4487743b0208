#pragma once
// The share sheet as the desktop build has it: it records what was shared.
#include <vector>

#include "engine/core/runtime.h"
#include "platform/common/call_log.h"
#include "platform/share/share.h"

namespace platform {

struct SharedFile {
  std::filesystem::path file;
  std::string subject;
};

class SimulatedShare : public Share, public engine::Service {
 public:
  static SimulatedShare& Current();

  bool ShareFile(const std::filesystem::path& file, const std::string& subject) override;

  const std::vector<SharedFile>& shared() const { return shared_; }
  CallLog& callLog() { return log_; }

 private:
  CallLog log_;
  std::vector<SharedFile> shared_;
};

}  // namespace platform
