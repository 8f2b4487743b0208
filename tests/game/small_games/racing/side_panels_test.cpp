// The racing side panels: the rating and social links, and the share panel.
#include "engine/ui/image.h"
#include "game/small_games/racing/app_info_racing.h"
#include "game/small_games/racing/share_ui_controller_racing.h"
#include "platform/device/url_opener.h"
#include "racing_fixture.h"

namespace game::testing {
namespace {

class RacingSidePanelsTest : public RacingTest {
 protected:
  // Each test begins on the start screen of a lone racing scene, with the tutorial closed so that
  // it does not stand in the way.
  void SetUp() override {
    LoadRacingAlone();
    DismissTutorial();
  }
  ShareUIControllerRacing& share() { return *screens().shareUIController.get(); }
  engine::Color Tint(const engine::WeakRef<engine::Button>& button) {
    return button->GetComponent<engine::Image>()->color;
  }
};

TEST_F(RacingSidePanelsTest, TheLinksJoinTheirIdsOnceAndOpenThroughThePlatform) {
  ASSERT_TRUE(rt().Click(UIManagerRacing::BUTTON_SETTINGS));
  ASSERT_TRUE(rt().Click(UIManagerRacing::BUTTON_RATE));
  ASSERT_TRUE(rt().Click(UIManagerRacing::BUTTON_FACEBOOK));
  ASSERT_TRUE(rt().Click(UIManagerRacing::BUTTON_TWITTER));
  const std::vector<std::string> links{"market://details?id=com.quillsey.bimbly", "https://www.facebook.com/quillsey",
                                       "https://twitter.com/quillsey"};
  // The whole list is compared, so the order of the taps counts and a link opened twice would fail
  // as well.
  EXPECT_EQ(platform::UrlOpener::Current().opened(), links);

  // Racing opened again in the same run keeps the joined links as they were.
  race().RestartGame(0);
  rt().Step(3);
  // The restart loads the scene again. Joining the id a second time would make the link longer
  // than the one opened above.
  EXPECT_EQ(Kestrum::AppInfoRacing::Instance->PLAYSTORE_LINK, links[0]);
}

TEST_F(RacingSidePanelsTest, TheSharePanelSaysThereIsNoPictureOrClipAndGreysTheOtherFormat) {
  ASSERT_TRUE(rt().Click(UIManagerRacing::BUTTON_SHARE));
  rt().Step();
  EXPECT_TRUE(Shown("No_Image_Msg"));
  EXPECT_FALSE(Shown("No_Clip_Msg"));
  // The panel opens with PNG chosen: the chosen format has the enabled colour and the other one
  // the disabled colour.
  EXPECT_EQ(Tint(share().pngButton), share().buttonEnableColor);
  EXPECT_EQ(Tint(share().gifButton), share().buttonDisableColor);

  ASSERT_TRUE(rt().Click("Button_Png"));
  EXPECT_EQ(share().ImageType(), ImageFormat::PNG) << "the chosen format stays";
  ASSERT_TRUE(rt().Click("Button_Gif"));
  EXPECT_EQ(share().ImageType(), ImageFormat::GIF);
  // The format changes with the tap, but the message follows only on the next frame, so it is
  // checked before and after a step.
  EXPECT_FALSE(Shown("No_Clip_Msg")) << "one frame later";
  rt().Step();
  EXPECT_TRUE(Shown("No_Clip_Msg"));
  EXPECT_EQ(Tint(share().gifButton), share().buttonEnableColor);
  ASSERT_TRUE(rt().Click("Button_Share_Now"));
  EXPECT_TRUE(rt().LogContains("plug-in"));

  ASSERT_TRUE(rt().Click("Button_Png"));
  ASSERT_TRUE(rt().Click("Button_Share_Now"));
  // No screenshot was taken in this test, so sharing a PNG must end in this log line.
  EXPECT_TRUE(rt().LogContains("SharePNG failed: no captured screenshot."));
  ASSERT_TRUE(rt().Click(UIManagerRacing::BUTTON_SHARE_CLOSE));
  EXPECT_FALSE(Shown("Share_UI"));
}

}  // namespace
}  // namespace game::testing
