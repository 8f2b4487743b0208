// Checks a showcase screenshot: the right size, more than a few colours, and dark label
// pixels inside the light button, so a black, empty or mis-scaled window fails.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <vector>

#include "app/showcase.h"
#include "engine/render/image_codec.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: screenshot_check FILE.png\n");
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  auto image = engine::ImageCodec::Decode(bytes.data(), bytes.size());
  if (!image) {
    std::fprintf(stderr, "FAIL: %s is not a PNG\n", argv[1]);
    return 1;
  }
  // A failed check is printed and counted, and the later ones still run.
  int failures = 0;
  auto check = [&](bool ok, const char* what) {
    std::printf("%s: %s\n", ok ? "ok" : "FAIL", what);
    failures += !ok;
  };
  check(image->width == 720 && image->height == 1280, "the picture is 720x1280");
  // Four bytes a pixel, row by row, with no bounds check, so each caller keeps x and y inside the
  // picture.
  auto pixel = [&](int x, int y) { return &image->rgba[(static_cast<std::size_t>(y) * image->width + x) * 4]; };
  std::set<std::uint32_t> colours;
  for (int y = 0; y < image->height; y += 4)
    for (int x = 0; x < image->width; x += 4) {
      const std::uint8_t* p = pixel(x, y);
      // Keeps the top five bits of each channel, so near shades count as one: 200 and 207 both
      // become 25.
      colours.insert((p[0] >> 3) << 10 | (p[1] >> 3) << 5 | (p[2] >> 3));
    }
  check(colours.size() > 20, "more than a few colours");
  int light = 0, dark = 0, total = 0;
  for (int y = app::SHOWCASE_BUTTON_Y + 5; y < app::SHOWCASE_BUTTON_Y + app::SHOWCASE_BUTTON_H - 5; ++y)
    for (int x = app::SHOWCASE_BUTTON_X + 5; x < app::SHOWCASE_BUTTON_X + app::SHOWCASE_BUTTON_W - 5; ++x) {
      // A picture too small to reach the button leaves total at 0, which fails the check below.
      if (x >= image->width || y >= image->height) continue;
      const std::uint8_t* p = pixel(x, y);
      // Greys from 80 to 200 count only in the total.
      int lum = (p[0] + p[1] + p[2]) / 3;
      light += lum > 200;
      dark += lum < 80;
      ++total;
    }
  check(total > 0 && light > total / 2, "the button is there, light");
  // For 10000 pixels the dark ones must number 101 to 3332.
  check(dark > total / 100 && dark < total / 3, "its label's dark pixels are inside it");
  // The 4 is the number of check calls above and must change with them.
  std::printf("%d passed, %d failed\n", 4 - failures, failures);
  return failures == 0 ? 0 : 1;
}
