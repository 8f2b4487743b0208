// The puzzle played as a child plays it: from the hub into the puzzle, through the menus
// to a level, drawn with the finger to the level-complete popup, and home with the coins.
// Also the board's layout in its container, and the popup the back key cannot close.
#include <gtest/gtest.h>

#include "engine/ui/rect_transform.h"
#include "game/shared/ui_factory.h"
#include "engine/ui/text.h"
#include "game/line_puzzle/grid_cell_zm.h"
#include "game/line_puzzle/level_list_screen_zm.h"
#include "game/line_puzzle/main_dots.h"
#include "tests/game/baby_home/hub_fixture.h"
#include "tests/game/line_puzzle/puzzle_fixture.h"

namespace game {
namespace {

// Plays the puzzle through its screens with clicks, drags and keys, and checks screens, level
// marks, coins and the save. One group of tests opens the scene alone through PuzzleFixture; the
// other starts the hub and enters from there, which also shows the coins being handed over.
// Screens and popups change over several frames, so steps are run after a click before the next
// one depends on it.
class PuzzlePlayTest : public ::testing::Test, public PuzzleFixture {};

TEST_F(PuzzlePlayTest, TheBoardFitsItsContainerCentredCellByCell) {
  Open();
  // Set before StartLevel, which fits the board to its container. For five rows and columns, 600 /
  // 5 = 120 and 400 / 5 = 80; the smaller wins, so that the board fits both ways.
  ui::RectOf(play_->Find(Names::BOARD))->sizeDelta = {600, 400};
  auto pack = Manager().bundleInfos.at(0)->packInfos.at(0);
  Manager().StartLevel(pack, pack->LevelDatas().at(0));
  EXPECT_FLOAT_EQ(Grid().CellSize(), 80);
  std::vector<engine::Vector2> positions;
  for (engine::GameObject* child : play_->Find(Names::BOARD)->children())
    if (child->activeSelf() && child->GetComponent<GridCellZM>()) positions.push_back(ui::RectOf(child)->anchoredPosition());
  ASSERT_EQ(positions.size(), 25u);
  // Cell centres are measured from the board's centre with y upwards: the first cell is two
  // columns left and two rows up, 2 * 80 = 160 each way.
  EXPECT_EQ(positions.front(), (engine::Vector2{-160, 160}));
  EXPECT_EQ(positions.back(), (engine::Vector2{160, -160}));
  const engine::Vector2 centre = *play_->ScreenPointOf(Names::BOARD);
  EXPECT_EQ(Grid().GetCellPos(centre), (CellPosZM{2, 2}));
  // Half the board is 5 * 80 / 2 = 200, so 199 is still inside the corner cell and 201 is outside.
  // A point outside gives -1 for both row and column.
  EXPECT_EQ(Grid().GetCellPos({centre.x - 199, centre.y + 199}), (CellPosZM{0, 0}));
  EXPECT_EQ(Grid().GetCellPos({centre.x - 201, centre.y + 201}), (CellPosZM{-1, -1})) << "off the board";
}

TEST_F(PuzzlePlayTest, ThePopupOfASolvedBoardIgnoresTheBackKeyAndThePackOpenedAgainShowsTheWin) {
  Open();
  ASSERT_TRUE(play_->Click(Names::BUTTON_PLAY));
  play_->Step(20);
  ASSERT_TRUE(play_->Click("Pack_square_5"));
  play_->Step(20);
  ASSERT_TRUE(play_->Click("Level_1"));
  play_->Step(20);
  // Reads the lines of the active level and the board's cell size, so the game screen has to be up
  // with a level started.
  DrawSolution();
  play_->Step(30);
  ASSERT_TRUE(PopupShown(Names::POPUP_LEVEL_COMPLETE));
  play_->PressKey(engine::KeyCode::Escape);
  play_->Step(30);
  EXPECT_TRUE(PopupShown(Names::POPUP_LEVEL_COMPLETE));
  EXPECT_EQ(ValuesDots::Find()->CoinsCount, 4);
  // Read while the scene is still running and without a pause, so completing the level must have
  // written it.
  EXPECT_EQ(ReadSave()["game"]["star_amount"], 1) << "saved at once";

  Popup(Names::POPUP_LEVEL_COMPLETE)->HideWithAction("back_to_bundle_list");
  play_->Step(30);
  EXPECT_EQ(Screen(), Names::SCREEN_BUNDLES);
  ASSERT_TRUE(play_->Click("Pack_square_5"));
  play_->Step(30);
  EXPECT_EQ(play_->Find("Level_1")->GetComponent<LevelListItemZM>()->shownIcon, LevelListItemZM::ICON_STAR)
      << "the same pack selected again shows its new marks";
}

// Open is not used here: the hub fixture owns the runtime, and the puzzle fixture only lends its
// helpers.
class PuzzleFromHubTest : public testing::HubTest, public PuzzleFixture {};

TEST_F(PuzzleFromHubTest, ALevelPlayedToTheEndPaysFourCoinsOnTheWayHome) {
  StartHub();
  // The helpers for drawing, popups and cell points go through play_, which Open would otherwise
  // set. Without this line it would be null.
  play_ = &rt();
  // Kept as the base, since the baby's total need not start at zero.
  const int coins = values().Coins;
  switcher().OpenTheGame(GameSwitcher::SCENE_DOTS, true);
  rt().Step(3);
  EXPECT_FALSE(LoadingShown()) << "the puzzle took the loading screen down";
  ASSERT_TRUE(rt().Click(Names::BUTTON_PLAY));
  rt().Step(20);
  EXPECT_EQ(Screen(), Names::SCREEN_BUNDLES);
  EXPECT_EQ(rt().Find("Header")->GetComponent<engine::Text>()->text, "BUNDLES");
  ASSERT_TRUE(rt().Click("Pack_square_5"));
  rt().Step(20);
  EXPECT_EQ(Screen(), Names::SCREEN_PACK_LEVELS);
  EXPECT_EQ(rt().Find("Level_2")->GetComponent<LevelListItemZM>()->shownIcon, LevelListItemZM::ICON_LOCKED);
  ASSERT_TRUE(rt().Click("Level_1"));
  rt().Step(20);
  EXPECT_EQ(Screen(), Names::SCREEN_GAME);
  EXPECT_EQ(rt().Find("Header")->GetComponent<engine::Text>()->text, "LEVEL 1");

  DrawSolution();
  rt().Step(40);
  ASSERT_TRUE(PopupShown(Names::POPUP_LEVEL_COMPLETE));
  EXPECT_EQ(Grid().Model().GetCounters().fillPercent, 100);
  // The puzzle counts the coins of this visit on its own; the baby's total is compared only after
  // leaving.
  EXPECT_EQ(rt().Find(MainPrefsZM::TEXT_ZM_COINS)->GetComponent<engine::Text>()->text, "4");

  ASSERT_TRUE(rt().Click(Names::BUTTON_POPUP_LEVELS));
  rt().Step(30);
  EXPECT_EQ(Screen(), Names::SCREEN_PACK_LEVELS);
  EXPECT_EQ(rt().Find("Level_1")->GetComponent<LevelListItemZM>()->shownIcon, LevelListItemZM::ICON_STAR);
  EXPECT_EQ(rt().Find("Level_2")->GetComponent<LevelListItemZM>()->shownIcon, LevelListItemZM::ICON_PLAY);
  // Two steps back are needed: from the levels to the bundles, then to the home screen.
  ASSERT_TRUE(rt().Click(Names::BUTTON_BACK));
  rt().Step(30);
  ASSERT_TRUE(rt().Click(Names::BUTTON_BACK));
  rt().Step(30);
  EXPECT_EQ(Screen(), Names::SCREEN_MAIN);
  ASSERT_TRUE(rt().Click(Names::BUTTON_CLOSE_GAME));
  rt().Step(2);
  EXPECT_EQ(values().Coins, coins + 4);
}

TEST_F(PuzzleFromHubTest, CoinsOfAVisitReachTheBabyWhenTheAppPausesInsideThePuzzle) {
  StartHub();
  const int coins = values().Coins;
  switcher().OpenTheGame(GameSwitcher::SCENE_DOTS, true);
  rt().Step(3);
  ValuesDots::Find()->UpdateCoinsCount(8);
  // The pause moves the visit's 8 coins to the baby and empties the puzzle's count, so a later way
  // home has 0 left to add.
  rt().runtime().SetApplicationPause(true);
  EXPECT_EQ(values().Coins, coins + 8);
  EXPECT_EQ(ValuesDots::Find()->CoinsCount, 0) << "not paid a second time on the way home";
}

}  // namespace
}  // namespace game
