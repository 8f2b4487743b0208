#pragma once
// Crash tests: a writer in a forked child is killed at a random moment after its first
// finished write, as the system may kill the app at any time.
#include <functional>
#include <optional>
#include <random>
#include <string>

namespace engine {

// `setUp` runs in the child and returns the write it then repeats until killed (false: the
// write failed). Waits for the first write, sleeps up to `maxSleepMicroseconds`, kills the
// child and reaps it. Empty when all went so; otherwise what went wrong.
std::optional<std::string> KillWriterAtRandom(const std::function<std::function<bool()>()>& setUp,
                                              std::mt19937& random, int maxSleepMicroseconds);

}  // namespace engine
