#pragma once
// Command-line options of the bimbly executable.
#include <filesystem>
#include <optional>
#include <string>

namespace app {

struct Options {
  bool headless = false;
  long frames = -1;  // -1: until the player quits
  std::filesystem::path dataDir;
  std::filesystem::path settingsFile;
  std::filesystem::path screenshot;
  // --window WxH: the window's size in pixels, and the shape it keeps; 0: a 9:16 window
  // fitting the display.
  int windowWidth = 0;
  int windowHeight = 0;
  // --random-input SEED: a random player's taps, drags and back presses (headless only).
  std::optional<unsigned> randomInputSeed;
  bool showcase = false;
  bool help = false;
};

struct ParseResult {
  std::optional<Options> options;
  std::string error;  // set when options is empty
};

ParseResult ParseOptions(int argc, const char* const* argv);
const char* Usage();

}  // namespace app
