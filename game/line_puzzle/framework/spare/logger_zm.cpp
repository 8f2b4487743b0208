/*
 * Each static call writes its line to the engine log first and then appends it to the label of the
 * shared logger, so the log gets the line even when no logger or label exists. The shared
 * reference is filled by Awake or by the first lookup, whichever comes first.
 */
#include "game/line_puzzle/framework/spare/logger_zm.h"

#include "engine/log/log.h"
#include "engine/time/color_utility.h"
#include "engine/ui/text.h"

namespace game {

LoggerZM* LoggerZM::Instance() {
  // Searches again on each call while nothing is found, so a logger that appears later is still
  // picked up.
  if (!instance) instance = engine::FindObjectOfType<LoggerZM>();
  return instance.get();
}

void LoggerZM::Awake() {
  if (instance && instance.get() != this) {
    engine::Log::Warning("[Logger] There is more than one Logger in the scene.");
    return;
  }
  instance = this;
}

void LoggerZM::Append(const std::string& line, const engine::Color* color) {
  engine::Text* label = logText.get();
  if (!label) return;
  // Plain lines pass a null colour and are never wrapped, whatever enableTextColor says.
  const std::string shown = color && enableTextColor
                                ? "<color=#" + engine::ColorUtility::ToHtmlStringRGBA(*color) + ">" + line + "</color>"
                                : line;
  label->text += "\n" + shown;
}

void LoggerZM::Log(const std::string& tag, const std::string& message) {
  const std::string line = "[" + tag + "] " + message;
  engine::Log::Info(line);
  if (LoggerZM* logger = Instance()) logger->Append(line, nullptr);
}

void LoggerZM::LogWarning(const std::string& tag, const std::string& message) {
  const std::string line = "[" + tag + "] " + message;
  engine::Log::Warning(line);
  if (LoggerZM* logger = Instance()) logger->Append(line, &logger->warningColor);
}

void LoggerZM::LogError(const std::string& tag, const std::string& message) {
  const std::string line = "[" + tag + "] " + message;
  engine::Log::Error(line);
  if (LoggerZM* logger = Instance()) logger->Append(line, &logger->errorColor);
}

}  // namespace game
