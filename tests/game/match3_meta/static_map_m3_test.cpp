// The static map: the Play button and the background follow the highest open level, the
// level list shows that level's block of 20 with locks, numbers and stars, and Play
// opens the pre-level popup of that level.
#include <gtest/gtest.h>

#include <string>

#include "engine/prefs/prefs.h"
#include "engine/testing/test_runtime.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/match3_meta/init_script_m3.h"
#include "game/match3_meta/menu_reference_m3.h"
#include "game/match3_meta/static_map_m3.h"
#include "tests/game/match3_meta/map_taps.h"

namespace {

// Levels 1 to `won` won with `stars` stars each.
void Won(int won, int stars) {
  for (int n = 1; n <= won; ++n) {
    engine::Prefs::SetInt(InitScriptM3::GetLevelKey(n), stars);
    engine::Prefs::SetInt("Score" + std::to_string(n), 1000);
  }
}

void LoadStaticMap(engine::TestRuntime& rt) { LoadM3Alone(rt, M3_STATIC_BUILD_INDEX); }

std::string Word(engine::GameObject* control) {
  engine::GameObject* label = control ? control->FindChild("Label") : nullptr;
  auto* text = label ? label->GetComponent<engine::Text>() : nullptr;
  return text ? text->text : "";
}

TEST(StaticMapTest, TheMapShowsTheBlockOfTheHighestOpenLevel) {
  struct Case {
    const char* what;
    int won, stars;
    const char* play;
    int firstTile, lastTile;
    int background;
  };
  for (const Case& c : {
           Case{"a first run", 0, 0, "Level 1", 1, 20, 0},
           Case{"three won", 3, 2, "Level 4", 1, 20, 0},
           Case{"the first block won", 20, 3, "Level 21", 21, 40, 1},
       }) {
    SCOPED_TRACE(c.what);
    engine::TestRuntime rt;
    Won(c.won, c.stars);
    LoadStaticMap(rt);
    EXPECT_EQ(Word(rt.Find("StaticMapPlay")), c.play);
    EXPECT_NE(rt.Find("Level" + std::to_string(c.firstTile)), nullptr);
    EXPECT_NE(rt.Find("Level" + std::to_string(c.lastTile)), nullptr);
    EXPECT_EQ(rt.Find("Level" + std::to_string(c.lastTile + 1)), nullptr);
    EXPECT_EQ(rt.Find("Level" + std::to_string(c.firstTile - 1)), nullptr);

    auto* background = rt.Find("Background")->GetComponent<engine::Image>();
    EXPECT_EQ(background->sprite, rt.Find("Background")->GetComponent<BackgroundsForStaticMap>()->pictures[c.background]);

    // Each tile: the number and its stars once the level before is won, else the lock.
    for (int n = c.firstTile; n <= c.lastTile; ++n) {
      SCOPED_TRACE(n);
      engine::GameObject* tile = rt.Find("Level" + std::to_string(n));
      const bool open = n <= c.won + 1;
      EXPECT_EQ(tile->FindChild("Lock")->activeSelf(), !open);
      EXPECT_EQ(tile->FindChild("Number")->GetComponent<engine::Text>()->text, open ? std::to_string(n) : "");
      const int stars = n <= c.won ? c.stars : 0;
      for (int i = 1; i <= 3; ++i) EXPECT_EQ(tile->FindChild("Star" + std::to_string(i))->activeSelf(), i <= stars);
    }
  }
}

TEST(StaticMapTest, PlayOpensThePreLevelPopupOfTheHighestOpenLevel) {
  engine::TestRuntime rt;
  Won(6, 1);
  LoadStaticMap(rt);
  ASSERT_TRUE(rt.Click("StaticMapPlay"));
  rt.Step(2);
  EXPECT_EQ(engine::Prefs::GetInt("OpenLevel", 0), 7);
  EXPECT_TRUE(MenuReferenceM3::THIS->MenuPlay->activeSelf());
}

}  // namespace
