#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "engine/log/log.h"
#include "platform/device/url_opener.h"

namespace platform {

namespace {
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
  static const char PROGRAM[] = "xdg-open";
  std::string program = PROGRAM;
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
      execvp(PROGRAM, argv);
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
