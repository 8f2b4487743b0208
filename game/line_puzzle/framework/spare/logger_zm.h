#pragma once
// Writes tagged lines ("[tag] message") to the engine's log and, when a logger with a
// label is in the scene, to that label too, warnings and errors in their colours. Used by
// nothing in the app.
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/runtime_value.h"

namespace engine {
class Text;
}

namespace game {

class LoggerZM : public engine::Behaviour {
 public:
  engine::WeakRef<engine::Text> logText;
  bool enableTextColor = false;
  engine::Color warningColor = engine::Color::White();
  engine::Color errorColor = engine::Color::White();

  // The registered logger, else the first active one in the scenes.
  static LoggerZM* Instance();
  static void Log(const std::string& tag, const std::string& message);
  static void LogWarning(const std::string& tag, const std::string& message);
  static void LogError(const std::string& tag, const std::string& message);

  // The first logger registers; another one warns and stays unregistered.
  void Awake() override;

 private:
  void Append(const std::string& line, const engine::Color* color);

  static inline engine::RuntimeRef<LoggerZM> instance;
};

}  // namespace game
