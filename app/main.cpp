// The bimbly executable: picks a back-end, registers the scenes, loads scene 0 and runs
// frames until the player quits (or --frames runs out), played by a random player with
// --random-input.
#include <csignal>
#include <cstdio>
#include <optional>
#include <random>

#include "app/options.h"
#include "app/random_player.h"
#include "app/scene_table.h"
#include "app/showcase.h"
#include "engine/backends/headless/headless_backend.h"
#ifdef BIMBLY_HAS_WINDOW
#include "engine/backends/sdl/sdl_backend.h"
#endif
#include "engine/core/runtime.h"
#include "engine/core/screen.h"
#include "engine/render/screen_capture.h"
#include "engine/resources/paths.h"

namespace {
// The signal handler only sets this flag, because very little else is permitted inside one. The
// running test reads it between frames, so Ctrl-C leaves the loop normally and still reaches the
// screenshot and Quit.
volatile std::sig_atomic_t g_stop = 0;
void OnSignal(int) { g_stop = 1; }
}  // namespace

int main(int argc, char** argv) {
  app::ParseResult parsed = app::ParseOptions(argc, argv);
  if (!parsed.options) {
    std::fprintf(stderr, "bimbly: %s\n%s", parsed.error.c_str(), app::Usage());
    return 2;
  }
  const app::Options& o = *parsed.options;
  if (o.help) {
    std::fputs(app::Usage(), stdout);
    return 0;
  }
  engine::RuntimeOptions ro;
  if (o.headless) {
    ro.backend = std::make_unique<engine::HeadlessBackend>();
    ro.glyphPixels = false;
  } else {
#ifdef BIMBLY_HAS_WINDOW
    std::string error;
    auto window = engine::SdlBackend::Create(o.windowWidth, o.windowHeight, error);
    if (!window) {
      std::fprintf(stderr, "bimbly: %s (use --headless to run without a window)\n", error.c_str());
      return 1;
    }
    // The sizes are read before the move on purpose: std::move leaves window null.
    ro.screenWidth = window->gameWidth();
    ro.screenHeight = window->gameHeight();
    ro.backend = std::move(window);
#else
    std::fputs("bimbly: this build has no window (BIMBLY_WINDOW=OFF); use --headless\n", stderr);
    return 1;
#endif
  }
  ro.dataDir = o.dataDir.empty() ? engine::Paths::DefaultDataDir() : o.dataDir;
  ro.cacheDir = engine::Paths::DefaultCacheDir();
  ro.settingsFile = o.settingsFile;
  engine::Runtime runtime(std::move(ro));

  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);

  app::RegisterScenes();
  app::RegisterShowcase();
  engine::SceneManager::LoadScene(o.showcase ? app::SHOWCASE_SCENE : 0);
  // Frames are counted from here, so --frames 10 means ten frames after the load, whatever the
  // clock had already counted.
  const long first = runtime.clock().frameCount;
  auto running = [&] {
    return (o.frames < 0 || runtime.clock().frameCount - first < o.frames) && !runtime.quitRequested() && !g_stop;
  };
  // One action of the random player can take many frames, so the limit is tested again for each of
  // them. Once running() is false, the remaining steps of an action do nothing and --frames is not
  // overshot.
  auto frame = [&] {
    if (running()) runtime.Frame();
  };
  // Declared before the player, which keeps a reference to it and so must not outlive it.
  std::mt19937 random(o.randomInputSeed.value_or(0));
  std::optional<app::RandomPlayer> player;
  if (o.randomInputSeed) player.emplace(runtime, random, frame);
  while (running()) {
    if (player)
      player->Act();
    else
      frame();
  }
  int status = 0;
  // With --frames 0 no frame runs in the loop, but the capture is still tried. A failed capture
  // changes the exit status and does not skip Quit.
  if (!o.screenshot.empty() && !engine::ScreenCapture::CaptureScreenshot(std::filesystem::absolute(o.screenshot))) {
    std::fprintf(stderr, "bimbly: could not write the screenshot %s\n", o.screenshot.c_str());
    status = 1;
  }
  runtime.Quit();
  return status;
}
