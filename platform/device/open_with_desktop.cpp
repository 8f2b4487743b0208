#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "engine/log/log.h"
#include "platform/device/url_opener.h"

namespace platform {

namespace {

constexpr const char* PROGRAM = "xdg-open";

// The program's path on PATH, found before the fork: the PATH search of execvp may allocate.
std::string FindOnPath(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::string_view rest = path ? path : "";
  while (!rest.empty()) {
    const std::size_t colon = rest.find(':');
    const std::string_view folder = rest.substr(0, colon);
    rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
    if (folder.empty()) continue;
    const std::string candidate = std::string(folder) + "/" + name;
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return "";
}

ssize_t ReadRetrying(int fd, void* buffer, std::size_t size) {
  ssize_t n;
  while ((n = read(fd, buffer, size)) < 0 && errno == EINTR) {
  }
  return n;
}
}  // namespace

// Forks twice so the opener is adopted by init: no zombie is left and the game never
// waits for the browser. A close-on-exec pipe tells whether the exec itself worked.
// Everything the children need is made before the fork: only async-signal-safe calls
// are allowed there.
bool OpenWithDesktop(const std::string& url) {
  std::string program = FindOnPath(PROGRAM);
  if (program.empty()) {
    engine::Log::Error(std::string("OpenURL: cannot start ") + PROGRAM + ": not found on PATH");
    return false;
  }
  std::string argument = url;
  char* argv[] = {program.data(), argument.data(), nullptr};
  int report[2];
  if (pipe2(report, O_CLOEXEC) != 0) return false;
  const pid_t child = fork();
  if (child < 0) {
    close(report[0]);
    close(report[1]);
    return false;
  }
  if (child == 0) {
    close(report[0]);
    const pid_t grandchild = fork();
    if (grandchild == 0) {
      const int null = open("/dev/null", O_RDWR);
      if (null >= 0) {
        dup2(null, STDIN_FILENO);
        dup2(null, STDOUT_FILENO);
      }
      execve(program.c_str(), argv, environ);
      const int error = errno;
      (void)!write(report[1], &error, sizeof error);
      _exit(127);
    }
    _exit(grandchild < 0 ? 1 : 0);
  }
  close(report[1]);
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  int exec_error = 0;
  const ssize_t n = ReadRetrying(report[0], &exec_error, sizeof exec_error);
  close(report[0]);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return false;
  if (n > 0) {
    engine::Log::Error(std::string("OpenURL: cannot start ") + PROGRAM + ": " + std::strerror(exec_error));
    return false;
  }
  return true;
}

}  // namespace platform
