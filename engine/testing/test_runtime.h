#pragma once
// A headless runtime for tests: a fresh data folder, a fixed clock and seed, frames of
// 1/60 s, captured logs, and input that arrives as a player's would.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/backend.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/time/date_time.h"

namespace engine {

struct LogLine {
  LogLevel level;
  std::string text;
};

class TestRuntime {
 public:
  struct Options {
    // Empty: a fresh folder that is removed afterwards. Give one to restart on the same data.
    std::filesystem::path dataDir;
    int width = 720;
    int height = 1280;
    unsigned seed = 12345;
    // The wall clock starts here and moves on with every frame.
    DateTime clockStart = *DateTime::TryCreate(2026, 3, 2, 10, 0, 0);
    double frameSeconds = 1.0 / 60.0;
    // Also write captured lines to stderr.
    bool echoLogs = false;
    // Empty: headless. A window back-end here draws every stepped frame for real.
    std::function<std::unique_ptr<Backend>()> makeBackend;
  };

  TestRuntime();
  explicit TestRuntime(Options options);
  ~TestRuntime();

  Runtime& runtime() { return *runtime_; }
  const std::filesystem::path& dataDir() const { return data_dir_; }

  // Loads a scene (Single) and steps the frame that builds it.
  Scene* LoadScene(int buildIndex);
  void Step(int frames = 1);
  // Steps one frame of `seconds`.
  void StepSeconds(double seconds);
  // Steps frames until `seconds` of unscaled time have passed.
  void Advance(double seconds);
  // The same in frames of `frameSeconds`: a long wait in fewer, longer frames (each at
  // most the clock's maximum delta).
  void Advance(double seconds, double frameSeconds);
  // Steps until pred() holds or `timeoutSeconds` pass; true when it held.
  bool RunUntil(const std::function<bool()>& pred, double timeoutSeconds = 10);

  GameObject* Find(const std::string& name) const { return GameObject::Find(name); }

  // Input as a player gives it; each press or release takes one frame.
  void PressKey(KeyCode key);
  void Tap(Vector2 screenPoint);
  void Drag(Vector2 from, Vector2 to, int frames = 6);
  // Taps the centre of the active interface element with this name, through the event
  // system as a finger would (a covered or masked-out element does not get it). False,
  // with a logged reason, when there is no such element or its centre is off screen.
  bool Click(const std::string& name);
  bool ClickObject(GameObject* object);
  // The screen point of the element's centre; empty, with a logged reason, as for Click.
  std::optional<Vector2> ScreenPointOf(const std::string& name);

  const std::vector<LogLine>& logs() const { return logs_; }
  bool LogContains(const std::string& text) const;
  void ClearLogs() { logs_.clear(); }

 private:
  Options options_;
  std::filesystem::path data_dir_;
  bool owns_data_dir_ = false;
  std::vector<LogLine> logs_;
  std::unique_ptr<Runtime> runtime_;
};

}  // namespace engine
