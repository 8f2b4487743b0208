#include "engine/testing/kill_at_random.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace engine {
namespace {

// The child tells the parent through `ready` after its first write, so every round makes
// progress however loaded the machine is, and the kill lands among the writes that follow.
[[noreturn]] void WriteForever(const std::function<std::function<bool()>()>& setUp, int ready) {
  const std::function<bool()> write = setUp();
  for (;;) {
    if (!write()) _exit(2);
    if (ready >= 0) {
      const char byte = 1;
      if (::write(ready, &byte, 1) != 1) _exit(3);
      close(ready);
      ready = -1;
    }
  }
}

}  // namespace

std::optional<std::string> KillWriterAtRandom(const std::function<std::function<bool()>()>& setUp,
                                              std::mt19937& random, int maxSleepMicroseconds) {
  int pipe_ends[2];
  if (pipe(pipe_ends) != 0) return "no pipe";
  const pid_t child = fork();
  if (child < 0) return "no fork";
  if (child == 0) {
    close(pipe_ends[0]);
    WriteForever(setUp, pipe_ends[1]);
  }
  close(pipe_ends[1]);
  char byte = 0;
  const bool wroteOnce = read(pipe_ends[0], &byte, 1) == 1;
  close(pipe_ends[0]);
  if (wroteOnce) {
    std::uniform_int_distribution<int> sleep_us(0, maxSleepMicroseconds);
    std::this_thread::sleep_for(std::chrono::microseconds(sleep_us(random)));
  }
  kill(child, SIGKILL);
  int status = 0;
  if (waitpid(child, &status, 0) != child) return "the writer could not be reaped";
  if (!wroteOnce) return "the writer never finished a write (status " + std::to_string(status) + ")";
  if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL)
    return "the writer ended by itself, status " + std::to_string(status);
  return std::nullopt;
}

}  // namespace engine
