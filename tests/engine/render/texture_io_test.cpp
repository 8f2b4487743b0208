/*
 * Checks that textures survive encoding and decoding, that unreadable image data is refused, and
 * that the screen can be read into textures and files. Image resources go through TempAssets,
 * screen tests through a TestRuntime with a small fixed size. The headless screen is black, so
 * white textures show which pixels a copy touched.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/render/screen_capture.h"
#include "engine/render/texture.h"
#include "engine/testing/test_runtime.h"
#include "tests/engine/render/temp_assets.h"

namespace engine {
namespace {

// Six different pixels filled row by row; index 4 lands at (1, 1). The fully transparent white and
// the half-transparent colour show whether alpha changes the colour channels on the way.
std::shared_ptr<Texture2D> Checker() {
  auto t = std::make_shared<Texture2D>(3, 2);
  const Color colors[] = {Color::Red(), Color::Green(), Color::Blue(), {1, 1, 1, 0}, Color::Rgb(10, 20, 30, 128),
                          Color::Black()};
  for (int i = 0; i < 6; ++i) t->SetPixel(i % 3, i / 3, colors[i]);
  return t;
}

TEST(TextureIoTest, PngRoundTripKeepsEveryPixelAndAlpha) {
  auto original = Checker();
  auto png = original->EncodeToPNG();
  ASSERT_GT(png.size(), 8u);
  // A PNG file starts with an eight-byte signature whose second to fourth bytes spell PNG.
  EXPECT_EQ(png[1], 'P');
  // Starts at another size, so LoadImage has to resize as well as fill.
  Texture2D decoded(1, 1);
  const auto versionBefore = decoded.version();
  ASSERT_TRUE(decoded.LoadImage(png));
  EXPECT_EQ(decoded.width(), 3);
  EXPECT_EQ(decoded.height(), 2);
  EXPECT_EQ(decoded.rgba(), original->rgba());
  EXPECT_GT(decoded.version(), versionBefore) << "a back-end must upload the new pixels";
}

TEST(TextureIoTest, JpegRoundTripKeepsSizeAndRoughColour) {
  auto red = Texture2D::Solid(Color::Rgb(200, 40, 40), 16, 8);
  auto jpg = red->EncodeToJPG(90);
  ASSERT_GT(jpg.size(), 2u);
  EXPECT_EQ(jpg[0], 0xFF);
  EXPECT_EQ(jpg[1], 0xD8);
  Texture2D decoded(1, 1);
  ASSERT_TRUE(decoded.LoadImage(jpg));
  EXPECT_EQ(decoded.width(), 16);
  EXPECT_EQ(decoded.height(), 8);
  const Color c = decoded.GetPixel(8, 4);
  // JPEG is lossy, so the colour may be off by 0.05, about 13 steps of 255. It stores no alpha,
  // hence exactly 1 below.
  EXPECT_NEAR(c.r, 200 / 255.0f, 0.05f);
  EXPECT_NEAR(c.g, 40 / 255.0f, 0.05f);
  EXPECT_EQ(c.a, 1.0f);
}

TEST(TextureIoTest, BytesThatAreNoImageLeaveTheTextureAlone) {
  auto t = Checker();
  const auto pixels = t->rgba();
  auto png = t->EncodeToPNG();
  std::vector<std::uint8_t> truncated(png.begin(), png.begin() + static_cast<long>(png.size() / 2));
  // Covers empty input, plain garbage, a PNG with a valid start that breaks off halfway, and the
  // first bytes of a BMP. All run on the same texture, so damage from one case would fail the next
  // as well.
  const std::vector<std::uint8_t> cases[] = {{}, {1, 2, 3}, truncated, {'B', 'M', 0, 0, 0, 0}};
  for (const auto& bytes : cases) {
    EXPECT_FALSE(t->LoadImage(bytes));
    EXPECT_EQ(t->width(), 3);
    EXPECT_EQ(t->rgba(), pixels);
  }
}

TEST(TextureIoTest, LoadsImageResourcesAndRefusesBrokenOnes) {
  TempAssets assets;
  assets.Write("Icons/checker.png", Checker()->EncodeToPNG());
  assets.Write("Icons/photo.jpg", Texture2D::Solid(Color::Blue(), 4, 4)->EncodeToJPG());
  assets.Write("Icons/broken.png", std::string("not a picture"));
  assets.Start();
  auto checker = Texture2D::Load("Icons/checker");
  ASSERT_NE(checker, nullptr);
  EXPECT_EQ(checker->name, "checker");
  // Resource paths carry no extension, and the texture's name is the last part of the path.
  EXPECT_EQ(checker->rgba(), Checker()->rgba());
  EXPECT_EQ(Texture2D::Load("Icons/checker"), checker) << "cached";
  auto photo = Texture2D::Load("Icons/photo");
  ASSERT_NE(photo, nullptr);
  EXPECT_EQ(photo->width(), 4);
  EXPECT_EQ(Texture2D::Load("Icons/missing"), nullptr);
  // Missing and broken both give null; the error log is what tells the broken file apart.
  EXPECT_EQ(Texture2D::Load("Icons/broken"), nullptr);
  EXPECT_TRUE(assets.Logged(LogLevel::Error, "'Icons/broken' is not a readable PNG or JPEG image"));
}

TEST(ScreenCaptureTest, HeadlessCaptureHasTheScreensSize) {
  TestRuntime rt(TestRuntime::Options{.width = 320, .height = 240});
  rt.Step();
  auto shot = ScreenCapture::CaptureScreenshotAsTexture();
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(shot->width(), 320);
  EXPECT_EQ(shot->height(), 240);
  EXPECT_EQ(shot->GetPixel(10, 10), Color::Black()) << "a blank frame";
}

TEST(ScreenCaptureTest, ReadPixelsCopiesWhatFitsAndReportsTheRest) {
  TestRuntime rt(TestRuntime::Options{.width = 64, .height = 48});
  auto t = Texture2D::Solid(Color::White(), 10, 10);
  // The destination corner counts from the bottom left, while GetPixel counts rows from the top.
  // Only columns 5 to 9 and the top rows 0 to 4 lie inside the texture, so 5 x 5 of the 64 x 48
  // pixels fit.
  t->ReadPixels({0, 0, 64, 48}, 5, 5);
  EXPECT_EQ(t->GetPixel(9, 0), Color::Black()) << "top right: inside the copied part";
  EXPECT_EQ(t->GetPixel(4, 4), Color::White()) << "left of the destination corner";
  EXPECT_EQ(t->GetPixel(0, 9), Color::White()) << "bottom left is below the destination";
  EXPECT_TRUE(rt.LogContains("left out"));
  // A float of 1e30 has no int value, and converting it directly is undefined behaviour. There is
  // no expectation here; returning at all is the check.
  t->ReadPixels({-1e30f, 1e30f, 1e30f, -5}, -2000000000, 2000000000);  // must not hang or crash
}

TEST(ScreenCaptureTest, ScreenshotFileIsAWholePngUnderTheDataFolder) {
  TestRuntime rt(TestRuntime::Options{.width = 40, .height = 30});
  rt.Step();
  ASSERT_TRUE(ScreenCapture::CaptureScreenshot("shots/photo.png"));
  const auto file = rt.runtime().options().dataDir / "shots" / "photo.png";
  ASSERT_TRUE(std::filesystem::exists(file));
  // The temporary .part file must be gone once the picture is complete.
  EXPECT_FALSE(std::filesystem::exists(file.string() + ".part"));
  std::ifstream in(file, std::ios::binary);
  // The extra parentheses keep this from being parsed as a function declaration.
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  Texture2D read(1, 1);
  ASSERT_TRUE(read.LoadImage(bytes));
  EXPECT_EQ(read.width(), 40);
  EXPECT_EQ(read.height(), 30);
}

TEST(ScreenCaptureTest, UnwritableScreenshotIsAReportedFailure) {
  TestRuntime rt(TestRuntime::Options{.width = 16, .height = 16});
  const auto blocker = rt.runtime().options().dataDir / "taken";
  std::filesystem::create_directories(blocker.parent_path());
  // A plain file takes the place of the folder, so the path below it cannot be created.
  std::ofstream(blocker) << "a file where a folder should be";
  EXPECT_FALSE(ScreenCapture::CaptureScreenshot((blocker / "shot.png").string()));
  EXPECT_TRUE(rt.LogContains("could not write"));
  EXPECT_FALSE(ScreenCapture::CaptureScreenshot(""));
}

}  // namespace
}  // namespace engine
