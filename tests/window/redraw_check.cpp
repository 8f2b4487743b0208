// Frames are drawn only where they changed; this checks that such a frame shows what a
// frame drawn whole shows. Each scene is played for a while with random taps and drags,
// and now and then the frame on screen is drawn again whole and the two compared.
//   redraw_check [SEED [SHARD COUNT]]
// With SHARD and COUNT it plays every COUNT-th scene from the SHARD-th, so the scenes can
// be checked side by side; each scene's input follows from the seed and the scene alone.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

#include "app/scene_table.h"
#include "app/showcase.h"
#include "engine/backends/sdl/sdl_backend.h"
#include "engine/core/scene.h"
#include "engine/testing/test_runtime.h"

// The window system's libraries keep a few allocations to the end of the process.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

namespace {

constexpr int WIDTH = 720;
constexpr int HEIGHT = 1280;
constexpr int ROUNDS = 3;
constexpr int FRAMES_PER_ROUND = 20;

// Pixels that differ between the two frames.
long Differing(const engine::FrameImage& a, const engine::FrameImage& b) {
  if (a.width != b.width || a.height != b.height) return static_cast<long>(a.rgb.size());
  long n = 0;
  for (std::size_t i = 0; i < a.rgb.size(); i += 3)
    n += a.rgb[i] != b.rgb[i] || a.rgb[i + 1] != b.rgb[i + 1] || a.rgb[i + 2] != b.rgb[i + 2];
  return n;
}

}  // namespace

int main(int argc, char** argv) {
  const unsigned seed = argc > 1 ? static_cast<unsigned>(std::strtoul(argv[1], nullptr, 10)) : 7;
  const unsigned shard = argc > 3 ? static_cast<unsigned>(std::strtoul(argv[2], nullptr, 10)) : 0;
  const unsigned count = argc > 3 ? std::max(1ul, std::strtoul(argv[3], nullptr, 10)) : 1;
  std::string error;
  engine::SdlBackend* window = nullptr;
  engine::TestRuntime::Options options;
  options.width = WIDTH;
  options.height = HEIGHT;
  options.makeBackend = [&]() -> std::unique_ptr<engine::Backend> {
    auto backend = engine::SdlBackend::Create(WIDTH, HEIGHT, error);
    window = backend.get();
    return backend;
  };
  engine::TestRuntime t(options);
  if (!window) {
    std::fprintf(stderr, "redraw_check: %s\n", error.c_str());
    return 1;
  }
  app::RegisterScenes();
  app::RegisterShowcase();
  std::uniform_real_distribution<float> x(0, WIDTH), y(0, HEIGHT);
  int failures = 0;
  // Every scene of the game, and the showcase for every kind of drawing.
  std::vector<int> scenes;
  for (int scene = 0; engine::SceneManager::IsRegistered(scene); ++scene) scenes.push_back(scene);
  scenes.push_back(app::SHOWCASE_SCENE);
  for (std::size_t k = shard; k < scenes.size(); k += count) {
    const int scene = scenes[k];
    std::mt19937 random(seed * 1000u + static_cast<unsigned>(scene));
    if (!t.LoadScene(scene)) return 1;
    for (int round = 0; round < ROUNDS; ++round) {
      for (int frame = 0; frame < FRAMES_PER_ROUND; frame += 2) {
        if (random() % 3 == 0)
          t.Drag({x(random), y(random)}, {x(random), y(random)}, 2);
        else
          t.Tap({x(random), y(random)});
      }
      // Then a while without input, for what moves by itself (idle hints, effects).
      t.Step(1 + round * 40);
      engine::Runtime& runtime = t.runtime();
      const engine::FrameImage inPart = window->CaptureFrame(runtime);
      window->DrawWholeFrames(true);
      window->Render(runtime);
      const engine::FrameImage whole = window->CaptureFrame(runtime);
      window->DrawWholeFrames(false);
      if (const long n = Differing(inPart, whole)) {
        std::fprintf(stderr, "redraw_check: scene %d, round %d (seed %u): %ld pixels differ from the whole frame\n",
                     scene, round, seed, n);
        ++failures;
      }
    }
  }
  return failures == 0 ? 0 : 1;
}
