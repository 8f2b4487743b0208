// Opens one scene in a real window (720x1280, or the size of a first step size=WxH, such
// as 1280x720 for landscape), plays a few steps of input as a player would, and writes the
// last frame as a PNG, to look at a screen without going through the hub:
//   scene_shot OUT.png SCENE_INDEX [size=WxH] [frames=N] [click=NAME] [tap=X,Y]
//              [drag=X1,Y1,X2,Y2] [press=X,Y] [move=X,Y] [release=X,Y] [key=escape] ...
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

// "size=WxH" with both sides positive.
bool ParseSize(const std::string& step, int& width, int& height) {
  if (step.rfind("size=", 0) != 0) return false;
  char* end = nullptr;
  const long w = std::strtol(step.c_str() + 5, &end, 10);
  if (*end != 'x') return false;
  const char* rest = end + 1;
  const long h = std::strtol(rest, &end, 10);
  if (end == rest || *end != '\0' || w <= 0 || h <= 0) return false;
  width = static_cast<int>(w);
  height = static_cast<int>(h);
  return true;
}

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
                 "usage: scene_shot OUT.png SCENE_INDEX [size=WxH] [frames=N] [click=NAME] [tap=X,Y] "
                 "[drag=X1,Y1,X2,Y2] [press=X,Y] [move=X,Y] [release=X,Y] [key=escape] ...\n");
    return 2;
  }
  int width = WIDTH, height = HEIGHT;
  int firstStep = 3;
  if (argc > 3 && std::string(argv[3]).rfind("size=", 0) == 0) {
    if (!ParseSize(argv[3], width, height)) {
      std::fprintf(stderr, "scene_shot: step '%s' failed\n", argv[3]);
      return 1;
    }
    firstStep = 4;
  }
  std::string error;
  engine::TestRuntime::Options options;
  options.width = width;
  options.height = height;
  options.echoLogs = true;
  options.makeBackend = [&error, width, height]() -> std::unique_ptr<engine::Backend> {
    return engine::SdlBackend::Create(width, height, error);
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
  for (int i = firstStep; i < argc; ++i) {
    if (!RunStep(t, argv[i])) {
      std::fprintf(stderr, "scene_shot: step '%s' failed\n", argv[i]);
      return 1;
    }
  }
  t.Step(30);
  if (!engine::ScreenCapture::CaptureScreenshot(std::filesystem::absolute(argv[1]).string())) return 1;
  return 0;
}
