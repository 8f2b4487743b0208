#pragma once
// The native share sheet: offers a file to the player's other apps.
#include <filesystem>
#include <string>

namespace platform {

class Share {
 public:
  virtual ~Share() = default;
  // False, with the reason logged, when the file is missing or not a regular file.
  virtual bool ShareFile(const std::filesystem::path& file, const std::string& subject) = 0;
};

}  // namespace platform
