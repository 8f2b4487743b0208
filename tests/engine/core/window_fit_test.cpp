// The window a phone-shaped game opens at, and the game's screen inside a resized window.
#include <gtest/gtest.h>

#include "engine/core/screen.h"

namespace engine {
namespace {

struct FitCase {
  int usableWidth, usableHeight;
  int width, height;
};

TEST(WindowFitTest, TheWindowIs9By16AndTakesAtMost90PercentOfTheUsableDisplay) {
  const FitCase cases[] = {
      {1920, 1040, 526, 936},   // a 1080p desktop less its task bar: it was 1280 tall before, cut off
      {1080, 1920, 972, 1728},  // a portrait display
      {1536, 2048, 1036, 1843},
      {3840, 2160, 1093, 1944},
      {600, 2000, 540, 960},    // so narrow that the width decides
  };
  for (const FitCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.usableWidth) + "x" + std::to_string(c.usableHeight));
    int w = 0, h = 0;
    WindowFit::Fit(c.usableWidth, c.usableHeight, 0.9f, w, h);
    EXPECT_EQ(w, c.width);
    EXPECT_EQ(h, c.height);
    EXPECT_LE(h, 0.9 * c.usableHeight);
    EXPECT_LE(w, 0.9 * c.usableWidth);
    EXPECT_NEAR(static_cast<double>(w) / h, 9.0 / 16.0, 0.002);
  }
}

TEST(WindowFitTest, AResizedWindowKeepsTheGamesShapeBetweenBars) {
  const float phone = 9.0f / 16.0f;
  EXPECT_EQ(WindowFit::Letterbox(720, 1280, phone), (Rect{0, 0, 720, 1280})) << "its own shape: no bars";
  EXPECT_EQ(WindowFit::Letterbox(721, 1280, phone), (Rect{0, 0, 721, 1280})) << "within a pixel";
  EXPECT_EQ(WindowFit::Letterbox(1200, 1280, phone), (Rect{240, 0, 720, 1280})) << "wider: bars left and right";
  EXPECT_EQ(WindowFit::Letterbox(720, 1600, phone), (Rect{0, 160, 720, 1280})) << "taller: bars above and below";
  EXPECT_EQ(WindowFit::Letterbox(1536, 1536, 0.75f), (Rect{192, 0, 1152, 1536})) << "a tablet's 3:4 kept too";
}

}  // namespace
}  // namespace engine
