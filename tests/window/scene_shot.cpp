// Opens one scene in a real 720x1280 window, plays a few steps of input as a player would,
// and writes the last frame as a PNG, to look at a screen without going through the hub:
//   scene_shot OUT.png SCENE_INDEX [frames=N] [click=NAME] [tap=X,Y] [drag=X1,Y1,X2,Y2]
//              [press=X,Y] [move=X,Y] [release=X,Y] [key=escape] ...
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/scene_table.h"
#include "engine/backends/sdl/sdl_backend.h"
#include "engine/render/screen_capture.h"
#include "engine/testing/test_runtime.h"

// The window system's libraries keep a few allocations to the end of the process.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

namespace {

constexpr int WIDTH = 720;
constexpr int HEIGHT = 1280;

bool ParseFloats(const std::string& text, float* out, int count) {
  const char* p = text.c_str();
  for (int i = 0; i < count; ++i) {
    char* end = nullptr;
    out[i] = std::strtof(p, &end);
    if (end == p) return false;
    p = end;
    if (i + 1 < count) {
      if (*p != ',') return false;
      ++p;
    }
  }
  return *p == '\0';
}

// One step; false with a message when it cannot be read or done.
bool RunStep(engine::TestRuntime& t, const std::string& step) {
  auto eq = step.find('=');
  if (eq == std::string::npos) return false;
  std::string kind = step.substr(0, eq), value = step.substr(eq + 1);
  float v[4];
  if (kind == "frames") {
    char* end = nullptr;
    long n = std::strtol(value.c_str(), &end, 10);
    if (*end != '\0' || n < 0) return false;
    t.Step(static_cast<int>(n));
    return true;
  }
  if (kind == "click") return t.Click(value);
  if (kind == "tap" && ParseFloats(value, v, 2)) {
    t.Tap({v[0], v[1]});
    return true;
  }
  if (kind == "drag" && ParseFloats(value, v, 4)) {
    t.Drag({v[0], v[1]}, {v[2], v[3]});
    return true;
  }
  // A finger put down, moved and lifted over separate steps: a hold across frames.
  if (kind == "press" && ParseFloats(value, v, 2)) {
    t.runtime().input().PointerDown({v[0], v[1]});
    return true;
  }
  if (kind == "move" && ParseFloats(value, v, 2)) {
    t.runtime().input().PointerMove({v[0], v[1]});
    return true;
  }
  if (kind == "release" && ParseFloats(value, v, 2)) {
    t.runtime().input().PointerUp({v[0], v[1]});
    return true;
  }
  if (kind == "key" && value == "escape") {
    t.PressKey(engine::KeyCode::Escape);
    return true;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr,
                 "usage: scene_shot OUT.png SCENE_INDEX [frames=N] [click=NAME] [tap=X,Y] "
                 "[drag=X1,Y1,X2,Y2] [press=X,Y] [move=X,Y] [release=X,Y] [key=escape] ...\n");
    return 2;
  }
  std::string error;
  engine::TestRuntime::Options options;
  options.width = WIDTH;
  options.height = HEIGHT;
  options.echoLogs = true;
  options.makeBackend = [&error]() -> std::unique_ptr<engine::Backend> {
    return engine::SdlBackend::Create(WIDTH, HEIGHT, error);
  };
  engine::TestRuntime t(options);
  if (!error.empty()) {
    std::fprintf(stderr, "scene_shot: %s\n", error.c_str());
    return 1;
  }
  app::RegisterScenes();
  char* end = nullptr;
  long scene = std::strtol(argv[2], &end, 10);
  if (*end != '\0' || !t.LoadScene(static_cast<int>(scene))) {
    std::fprintf(stderr, "scene_shot: no scene %s\n", argv[2]);
    return 2;
  }
  for (int i = 3; i < argc; ++i) {
    if (!RunStep(t, argv[i])) {
      std::fprintf(stderr, "scene_shot: step '%s' failed\n", argv[i]);
      return 1;
    }
  }
  t.Step(30);
  if (!engine::ScreenCapture::CaptureScreenshot(std::filesystem::absolute(argv[1]).string())) return 1;
  return 0;
}
