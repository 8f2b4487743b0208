/*
 * Loads and saves one JSON object, with writable_ carrying a failure in Load or KeepAside over to
 * Save. Load returns an empty object whenever it cannot use the file, after moving a malformed one
 * aside or, if it could not be examined, opened or moved, clearing writable_. Save then refuses,
 * so the empty fallback does not replace content that was never taken in. Nothing sets writable_
 * back to true, so the refusal lasts as long as the JsonFile.
 */
#include "platform/common/json_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/log/log.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr int MAX_ASIDE_NUMBER = 10000;

std::string Errno() { return std::strerror(errno); }

// write may accept fewer bytes than asked, so the loop goes on from done; an interruption by a
// signal (EINTR) just repeats the same piece.
bool WriteAll(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// The rename is only durable once the folder entry itself is synced.
void SyncFolder(const fs::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

nlohmann::json JsonFile::Load() {
  std::error_code ec;
  const auto status = fs::status(path_, ec);
  // Tested before ec, because a missing file may set ec too, and that is the normal state before
  // the first Save.
  if (status.type() == fs::file_type::not_found) return nlohmann::json::object();
  if (ec) {
    engine::Log::Error(path_.string() + ": cannot be examined (" + ec.message() + "); it is left as it is");
    writable_ = false;
    return nlohmann::json::object();
  }
  if (!fs::is_regular_file(status)) {
    KeepAside("not a regular file");
    return nlohmann::json::object();
  }
  std::ifstream in(path_, std::ios::binary);
  if (!in) {
    engine::Log::Error(path_.string() + ": cannot be read (" + Errno() + "); it is left as it is");
    writable_ = false;
    return nlohmann::json::object();
  }
  std::ostringstream text;
  text << in.rdbuf();
  // The false turns parse exceptions off, so bad text, an empty file included, comes back as a
  // discarded value.
  nlohmann::json document = nlohmann::json::parse(text.str(), nullptr, false);
  if (document.is_discarded()) {
    KeepAside("not valid JSON");
    return nlohmann::json::object();
  }
  if (!document.is_object()) {
    KeepAside("not a JSON object");
    return nlohmann::json::object();
  }
  return document;
}

bool JsonFile::KeepAside(const std::string& reason) {
  fs::path aside;
  std::error_code ec;
  for (int n = 1; n <= MAX_ASIDE_NUMBER && aside.empty(); ++n) {
    fs::path candidate = path_;
    candidate += ".broken-" + std::to_string(n);
    // symlink_status does not follow links, so a dangling link still counts as a taken name. With
    // .broken-1 and .broken-2 present, the loop settles on .broken-3.
    if (fs::symlink_status(candidate, ec).type() == fs::file_type::not_found) aside = candidate;
  }
  if (aside.empty()) {
    engine::Log::Error(path_.string() + " is unusable (" + reason + ") and no free name is left to keep it aside");
    writable_ = false;
    return false;
  }
  fs::rename(path_, aside, ec);
  if (ec) {
    engine::Log::Error(path_.string() + " is unusable (" + reason + ") and could not be moved to " + aside.string() +
                       ": " + ec.message());
    writable_ = false;
    return false;
  }
  engine::Log::Error(path_.string() + " is unusable (" + reason + "); kept as " + aside.string() +
                     " and started afresh");
  return true;
}

bool JsonFile::Save(const nlohmann::json& document) {
  if (!writable_) {
    engine::Log::Error(path_.string() + ": not written, the file there could not be kept aside");
    return false;
  }
  std::error_code ec;
  if (path_.has_parent_path()) fs::create_directories(path_.parent_path(), ec);
  if (ec) {
    engine::Log::Error(path_.string() + ": cannot make its folder: " + ec.message());
    return false;
  }
  // Placed in the same folder as the target, since a rename works only within one file system.
  fs::path temporary = path_;
  temporary += ".tmp";
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    engine::Log::Error(temporary.string() + ": cannot be created: " + Errno());
    return false;
  }
  // Synced before the rename; otherwise a crash could leave the real name on data that never
  // reached the disk.
  const bool written = WriteAll(fd, document.dump(2) + "\n") && ::fsync(fd) == 0;
  // Read before close, which may change errno.
  const std::string write_error = written ? "" : Errno();
  ::close(fd);
  if (!written) {
    engine::Log::Error(temporary.string() + ": cannot be written: " + write_error);
    fs::remove(temporary, ec);
    return false;
  }
  fs::rename(temporary, path_, ec);
  if (ec) {
    engine::Log::Error(path_.string() + ": cannot be replaced: " + ec.message());
    fs::remove(temporary, ec);
    return false;
  }
  if (path_.has_parent_path()) SyncFolder(path_.parent_path());
  return true;
}

}  // namespace platform
