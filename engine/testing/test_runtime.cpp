/*
 * Builds a runtime on a data folder, drives it frame by frame and records its log. The methods
 * that pass time, from LoadScene to Drag, come down to StepSeconds, which moves the wall clock and
 * then runs one frame. The log sink and the clock are shared by the whole process, so the
 * destructor resets both.
 */
#include "engine/testing/test_runtime.h"

#include <cstdio>
#include <cstdlib>

#include "engine/input/finger.h"
#include "engine/time/clock.h"
#include "engine/time/random.h"

namespace engine {

TestRuntime::TestRuntime() : TestRuntime(Options{}) {}

TestRuntime::TestRuntime(Options options) : options_(std::move(options)) {
  if (options_.dataDir.empty()) {
    std::string tmpl = (std::filesystem::temp_directory_path() / "bimbly-test-XXXXXX").string();
    // mkdtemp replaces the X's in place, so tmpl then holds the path of the folder it made.
    if (!mkdtemp(tmpl.data())) std::abort();
    data_dir_ = tmpl;
    owns_data_dir_ = true;
  } else {
    data_dir_ = options_.dataDir;
    std::filesystem::create_directories(data_dir_);
  }
  // Set before the runtime is built, so lines logged during its start are captured too.
  Log::SetSink([this](LogLevel level, const std::string& text) {
    logs_.push_back({level, text});
    if (options_.echoLogs) std::fprintf(stderr, "%s\n", text.c_str());
  });
  RuntimeOptions ro;
  ro.dataDir = data_dir_ / "data";
  ro.cacheDir = data_dir_ / "cache";
  ro.screenWidth = options_.width;
  ro.screenHeight = options_.height;
  if (options_.makeBackend) ro.backend = options_.makeBackend();
  runtime_ = std::make_unique<Runtime>(std::move(ro));
  Clock::SetFixed(options_.clockStart);
  Random::InitState(options_.seed);
}

TestRuntime::~TestRuntime() {
  runtime_->Quit();
  // The runtime goes first, while the sink can still append to logs_ and the data folder exists.
  runtime_.reset();
  Log::SetSink({});
  Clock::UseSystem();
  if (owns_data_dir_) {
    std::error_code ec;
    std::filesystem::remove_all(data_dir_, ec);
  }
}

Scene* TestRuntime::LoadScene(int buildIndex) {
  // Stays null if the callback has not run by the end of that one frame.
  Scene* loaded = nullptr;
  SceneManager::LoadScene(buildIndex, LoadSceneMode::Single, [&](Scene* s) { loaded = s; });
  Step();
  return loaded;
}

void TestRuntime::Step(int frames) {
  for (int i = 0; i < frames; ++i) StepSeconds(options_.frameSeconds);
}

void TestRuntime::StepSeconds(double seconds) {
  // Moved before the frame, so code running in it already reads the new time.
  Clock::Advance(TimeSpan::FromSeconds(seconds));
  runtime_->Frame(seconds);
}

void TestRuntime::Advance(double seconds) { Advance(seconds, options_.frameSeconds); }

void TestRuntime::Advance(double seconds, double frameSeconds) {
  // The margin absorbs rounding: sixty steps of 1/60 may add up to a hair under 1, which would
  // otherwise cost a 61st frame.
  double target = runtime_->clock().realtimeSinceStartup + seconds - 1e-9;
  while (runtime_->clock().realtimeSinceStartup < target) StepSeconds(frameSeconds);
}

bool TestRuntime::RunUntil(const std::function<bool()>& pred, double timeoutSeconds) {
  double end = runtime_->clock().realtimeSinceStartup + timeoutSeconds;
  // Tested before the first frame, so a condition that already holds takes no frames, and once
  // more after the last frame before giving up.
  while (!pred()) {
    if (runtime_->clock().realtimeSinceStartup >= end) return false;
    StepSeconds(options_.frameSeconds);
  }
  return true;
}

void TestRuntime::PressKey(KeyCode key) {
  finger::PressKey(runtime_->input(), key, [this] { Step(); });
}

void TestRuntime::Tap(Vector2 p) {
  finger::Tap(runtime_->input(), p, [this] { Step(); });
}

void TestRuntime::Drag(Vector2 from, Vector2 to, int frames) {
  finger::Drag(runtime_->input(), from, to, frames, [this] { Step(); });
}

bool TestRuntime::LogContains(const std::string& text) const {
  for (auto& l : logs_)
    if (l.text.find(text) != std::string::npos) return true;
  return false;
}

}  // namespace engine
