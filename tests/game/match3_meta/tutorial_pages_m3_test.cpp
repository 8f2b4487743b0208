// The help pages, opened from the pause popup in a level: one page at a time, Back and
// Next stopping at the ends, the page kept for the next opening, and Play going back to
// the game.
#include <gtest/gtest.h>

#include "engine/prefs/prefs.h"
#include "engine/testing/test_runtime.h"
#include "game/match3_core/level_manager_m3.h"
#include "game/match3_meta/init_script_m3.h"
#include "game/match3_meta/menu_reference_m3.h"
#include "game/match3_meta/tutorial_m3.h"
#include "tests/game/match3_meta/map_taps.h"

namespace {

GameStateM3 State() { return LevelManagerM3::GetGameStatus(); }

// The one page shown, by number from 1; 0 for none, -1 for more than one.
int PageShown(const TutorialM3& pages) {
  int shown = 0;
  for (std::size_t n = 0; n < pages.tutorials.size(); ++n) {
    if (!pages.tutorials[n]->activeInHierarchy()) continue;
    if (shown != 0) return -1;
    shown = static_cast<int>(n) + 1;
  }
  return shown;
}

class TutorialPagesTest : public ::testing::Test {
 protected:
  TutorialPagesTest() {
    engine::Prefs::SetInt(InitScriptM3::GetLevelKey(1), 3);
    LoadM3Alone(rt);
  }
  void OpenFromPause() {
    ASSERT_TRUE(rt.Click("PauseButton"));
    ASSERT_TRUE(rt.RunUntil([] { return State() == GameStateM3::Pause; }, 5));
    ASSERT_TRUE(rt.Click("Info"));
    rt.Step(2);
  }
  engine::TestRuntime rt;
};

TEST_F(TutorialPagesTest, PagesStepOneAtATimeStopAtTheEndsAndPlayGoesBackToTheGame) {
  ASSERT_TRUE(TapMapLevel(rt, 2));
  rt.Advance(0.6);
  ASSERT_TRUE(rt.Click("Play"));
  ASSERT_TRUE(rt.RunUntil([] { return State() == GameStateM3::Playing; }, 15));
  OpenFromPause();
  engine::GameObject* popup = MenuReferenceM3::THIS->Tutorials.get();
  ASSERT_TRUE(popup && popup->activeSelf());
  EXPECT_FALSE(MenuReferenceM3::THIS->MenuPause->activeSelf()) << "the pause popup gives way";
  auto* pages = popup->GetComponent<TutorialM3>();
  const int last = static_cast<int>(pages->tutorials.size());
  ASSERT_GE(last, 3);
  EXPECT_EQ(PageShown(*pages), 1);

  struct Step {
    const char* button;
    int page;
  };
  std::vector<Step> steps = {{"Back", 1}, {"Next", 2}, {"Next", 3}, {"Back", 2}};
  for (int n = 3; n <= last; ++n) steps.push_back({"Next", n});
  steps.push_back({"Next", last});
  for (const Step& s : steps) {
    ASSERT_TRUE(rt.Click(s.button));
    rt.Step(1);
    EXPECT_EQ(PageShown(*pages), s.page) << "after " << s.button;
  }

  ASSERT_TRUE(rt.Click("Play"));
  rt.Step(2);
  EXPECT_FALSE(popup->activeSelf());
  EXPECT_EQ(State(), GameStateM3::Playing);

  // Opened again, it shows the page left last.
  OpenFromPause();
  EXPECT_EQ(PageShown(*pages), last);
}

}  // namespace
