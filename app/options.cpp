/*
 * Turns the command line into either a filled Options or one error message. The arguments are
 * walked from left to right, and an option with a value pulls the next argument through a small
 * lambda that moves the loop's own index. The first bad argument ends the parse, and a repeated
 * option overwrites its earlier value. The rule that ties two options together is tested after the
 * loop, so their order does not matter.
 */
#include "app/options.h"

#include <charconv>
#include <string_view>

namespace app {

const char* Usage() {
  return "Usage: bimbly [options]\n"
         "  --headless          run without a window\n"
         "  --frames N          stop after N frames\n"
         "  --data-dir DIR      keep saves and preferences in DIR\n"
         "  --settings FILE     read deployer settings from FILE instead of assets/settings.json\n"
         "  --screenshot FILE   write the last frame shown as a PNG file\n"
         "  --random-input SEED play with random taps, drags and back presses (with --headless)\n"
         "  --window WxH        open the window this size (default: 9:16, 90% of the display's height)\n"
         "  --showcase          open the drawing showcase instead of the game\n"
         "  --help              show this text\n";
}

ParseResult ParseOptions(int argc, const char* const* argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    // Advances i past the value so that the loop does not read it as an option. It does not look
    // at the text: in "--frames --headless" the second word becomes the value and then fails as a
    // number.
    auto value = [&]() -> std::optional<std::string_view> {
      if (i + 1 >= argc) return std::nullopt;
      return std::string_view(argv[++i]);
    };
    if (arg == "--help" || arg == "-h") {
      // Parsing goes on after --help, so a bad argument later in the line still gives an error
      // instead of the help text.
      o.help = true;
    } else if (arg == "--showcase") {
      o.showcase = true;
    } else if (arg == "--headless") {
      o.headless = true;
    } else if (arg == "--frames") {
      auto v = value();
      long n = 0;
      if (!v) return {std::nullopt, "--frames needs a number"};
      auto [end, ec] = std::from_chars(v->data(), v->data() + v->size(), n);
      // from_chars stops at the first character that does not fit, so the test on end is what
      // refuses "10x"; ec covers empty text and overflow. Negative counts are refused because a
      // negative value in Options means no limit.
      if (ec != std::errc() || end != v->data() + v->size() || n < 0)
        return {std::nullopt, "--frames needs a whole number of 0 or more, not '" + std::string(*v) + "'"};
      o.frames = n;
    } else if (arg == "--random-input") {
      auto v = value();
      unsigned seed = 0;
      if (!v) return {std::nullopt, "--random-input needs a seed"};
      auto [end, ec] = std::from_chars(v->data(), v->data() + v->size(), seed);
      if (ec != std::errc() || end != v->data() + v->size())
        return {std::nullopt, "--random-input needs a whole number as its seed, not '" + std::string(*v) + "'"};
      o.randomInputSeed = seed;
    } else if (arg == "--window") {
      auto v = value();
      if (!v) return {std::nullopt, "--window needs a size, such as 720x1280"};
      const std::size_t x = v->find('x');
      int w = 0, h = 0;
      bool ok = x != std::string_view::npos;
      // Without an 'x', x is npos and the pointers below would be far out of range. For
      // "720x1280", x is 3: the width is read from characters 0 to 2 and the height from character
      // 4 on. Both reads must end exactly at their bounds, so "720x1280x2" fails.
      if (ok) {
        auto [we, wec] = std::from_chars(v->data(), v->data() + x, w);
        auto [he, hec] = std::from_chars(v->data() + x + 1, v->data() + v->size(), h);
        ok = wec == std::errc() && hec == std::errc() && we == v->data() + x && he == v->data() + v->size() &&
             w >= 64 && h >= 64 && w <= 16384 && h <= 16384;
      }
      if (!ok) return {std::nullopt, "--window needs a size such as 720x1280, not '" + std::string(*v) + "'"};
      o.windowWidth = w;
      o.windowHeight = h;
    } else if (arg == "--data-dir" || arg == "--settings" || arg == "--screenshot") {
      auto v = value();
      // An empty path is refused because main takes an empty path in Options to mean that the
      // option was not given.
      if (!v || v->empty()) return {std::nullopt, std::string(arg) + " needs a path"};
      if (arg == "--data-dir") o.dataDir = std::string(*v);
      if (arg == "--settings") o.settingsFile = std::string(*v);
      if (arg == "--screenshot") o.screenshot = std::string(*v);
    } else {
      return {std::nullopt, "unknown option '" + std::string(arg) + "'"};
    }
  }
  if (o.randomInputSeed && !o.headless) return {std::nullopt, "--random-input plays only with --headless"};
  return {o, ""};
}

}  // namespace app
