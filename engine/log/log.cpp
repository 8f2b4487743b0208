/*
 * Sends each message to the installed sink or, without one, to stderr, with one mutex guarding
 * both the output and changes of the sink.
 */
#include "engine/log/log.h"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {
std::mutex g_mutex;
// Built on first use, so logging during static initialization finds a constructed sink.
Log::Sink& SinkSlot() {
  static Log::Sink sink;
  return sink;
}
}  // namespace

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
  // Held while the sink runs, so a sink must not log or call SetSink itself: the mutex is not
  // recursive.
  std::lock_guard lock(g_mutex);
  if (SinkSlot()) {
    SinkSlot()(level, std::string(text));
    return;
  }
  const char* tag = level == LogLevel::Error ? "error" : level == LogLevel::Warning ? "warning" : "info";
  // A string_view need not end in a null character, hence the explicit length.
  std::fprintf(stderr, "[%s] %.*s\n", tag, static_cast<int>(text.size()), text.data());
}

void Log::SetSink(Sink sink) {
  std::lock_guard lock(g_mutex);
  SinkSlot() = std::move(sink);
}

}  // namespace engine
