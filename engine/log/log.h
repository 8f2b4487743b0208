#pragma once
// The engine's log: three levels to stderr, or to a sink that tests install.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

class Log {
 public:
  using Sink = std::function<void(LogLevel, const std::string&)>;

  static void Info(std::string_view text);
  static void Warning(std::string_view text);
  static void Error(std::string_view text);
  static void Write(LogLevel level, std::string_view text);

  // Replaces stderr output; an empty sink restores it.
  static void SetSink(Sink sink);
};

}  // namespace engine
