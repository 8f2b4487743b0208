// The game manager in its scene: stars by moves, gifts every 25 levels, locks, the
// level-complete popup's values, the save round trip, and a bad section.
#include "game/line_puzzle/game_manager_zm.h"

#include <gtest/gtest.h>

#include "engine/ui/text.h"
#include "game/line_puzzle/framework/game_event_manager_zm.h"
#include "game/line_puzzle/level_complete_popup_zm.h"
#include "tests/game/line_puzzle/puzzle_fixture.h"

namespace game {
namespace {

// Drives the real puzzle scene and checks what the game manager keeps: stars, hints, locks and the
// save section. Complete starts a level and sends the completion event itself, so no board is
// drawn and a test can pick the move count freely. The results are then read from the manager's
// fields, from the popup's texts and from the save file. Manager() and play_ are usable only
// between Open and Close, and a save must be written before Open to be read.
class GameManagerTest : public ::testing::Test, public PuzzleFixture {
 protected:
  std::shared_ptr<PackInfoZM> FirstPack() const { return Manager().bundleInfos.at(0)->packInfos.at(0); }
  // The event carries only the move count, so StartLevel has to run first to set which level is
  // being completed. The steps after it give the popup time to appear with its texts.
  void Complete(int index, int moves) {
    Manager().StartLevel(FirstPack(), FirstPack()->LevelDatas().at(static_cast<std::size_t>(index)));
    GameEventManagerZM::Instance()->SendEvent(GameEventManagerZM::EventId_ActiveLevelCompleted, moves);
    play_->Step(40);
  }
  std::string Text(const char* name) const { return play_->Find(name)->GetComponent<engine::Text>()->text; }
};

TEST_F(GameManagerTest, StarsComeWithinTheLineCountAndAGiftEvery25NewLevels) {
  Open();
  struct Case {
    int index;
    int extraMoves;  // over the line count
    // An index, not a count; -1 stands for a pack with no entry.
    int furthestBefore;
    int stars, hints;
    // Three meanings: a text is expected as it is, "" expects an empty line, and nullptr expects
    // the prompt that names the move limit.
    const char* starText;
  };
  // The rows build on each other, because the scene stays open between them. Stars go 1, 1, 1, 2,
  // 2: row three misses the limit by two moves and adds none. Hints stay at 5 until index 24, the
  // 25th level, is completed for the first time and makes them 6.
  const Case cases[] = {
      {0, 0, -1, 1, 5, "You earned +1 star!"},
      {0, 3, 0, 1, 5, ""},  // had the star: kept, no text
      {1, 2, 0, 1, 5, nullptr},
      {24, 0, 23, 2, 6, "You earned +1 star!"},  // the 25th level: a gift hint
      {24, 0, 24, 2, 6, ""},                     // again: no second gift
  };
  for (const Case& c : cases) {
    Manager().packLastCompletedLevel[FirstPack()->packId] = c.furthestBefore;
    // Takes the entry out again for the first row, so the manager meets a pack without an entry
    // instead of one holding -1.
    if (c.furthestBefore < 0) Manager().packLastCompletedLevel.erase(FirstPack()->packId);
    // The number of lines is the move limit for the star: exactly that many moves earns it, two
    // more do not.
    const int lines = static_cast<int>(FirstPack()->LevelDatas().at(static_cast<std::size_t>(c.index))->LinePaths().size());
    Complete(c.index, lines + c.extraMoves);
    EXPECT_EQ(Manager().StarAmount, c.stars) << c.index;
    EXPECT_EQ(Manager().HintAmount, c.hints) << c.index;
    EXPECT_TRUE(PopupShown(Names::POPUP_LEVEL_COMPLETE));
    const std::string star = Text("Star_Text");
    if (c.starText) {
      EXPECT_EQ(star, c.starText) << c.index;
    } else {
      EXPECT_EQ(star, "Complete the level in <color=#E65028>" + std::to_string(lines) + "</color> moves to earn a star!");
    }
    EXPECT_EQ(Text("Moves_Text"), "You completed the level in <color=#E65028>" + std::to_string(lines + c.extraMoves) +
                                      "</color> moves!");
    // Closes the popup and waits, so that the next round's check sees a fresh showing and not this
    // one.
    Popup(Names::POPUP_LEVEL_COMPLETE)->HideWithAction("replay");
    play_->Step(30);
  }
  EXPECT_TRUE(Manager().HasEarnedStar(FirstPack()->packId, 0));
  EXPECT_TRUE(Manager().IsLevelCompleted(FirstPack()->packId, 1));
  EXPECT_FALSE(Manager().HasEarnedStar(FirstPack()->packId, 1)) << "a later completion never lowers a status";
  // The furthest completed index is 24 here, so 25 is the next level and open.
  EXPECT_FALSE(Manager().IsLevelLocked(*FirstPack(), 25));
  // Levels are open up to one past the furthest completed: with 3 stored, 4 is open and 5 is
  // locked.
  Manager().packLastCompletedLevel[FirstPack()->packId] = 3;
  EXPECT_TRUE(Manager().IsLevelLocked(*FirstPack(), 5));
  EXPECT_FALSE(Manager().IsLevelLocked(*FirstPack(), 4));
  auto second = Manager().bundleInfos.at(0)->packInfos.at(1);
  EXPECT_TRUE(Manager().IsPackLocked(*second)) << "it asks for stars";
}

TEST_F(GameManagerTest, TheSectionIsWrittenBackAsItWasRead) {
  // The statuses string holds pairs of level index and status: "0_1_1_0_2_1" reads as 0 with 1, 1
  // with 0, 2 with 1. Status 1 means a star, 0 a completion without one, which gives three
  // completed levels.
  const nlohmann::json example = nlohmann::json::parse(
      R"({"game":{"num_stars_earned":[],"last_completed":[{"pack_id":"easy_1","last_completed_level":2}],)"
      R"("level_statuses":[{"pack_id":"easy_1","level_statuses":"0_1_1_0_2_1"}],"level_save_datas":)"
      R"([{"placed_line_segments":[[0,0,0,1,0,2,2,2],[1,0,2,0,2,1]],"num_moves":2,"hints":[1],"id":"zm_easy_1_004"}],)"
      R"("star_amount":2,"hint_amount":4,"num_levels_till_ad":-1},)"
      R"("sound_manager":{"is_music_on":true,"is_sound_effects_on":false}})");
  WriteSave(example.dump());
  Open();
  EXPECT_EQ(Manager().StarAmount, 2);
  EXPECT_EQ(Manager().HintAmount, 4);
  EXPECT_TRUE(Manager().HasEarnedStar("easy_1", 2));
  EXPECT_FALSE(Manager().HasEarnedStar("easy_1", 1));
  // A pack with nothing but its id is enough, since the count comes from the saved statuses and
  // not from the pack's level list.
  PackInfoZM easy;
  easy.packId = "easy_1";
  EXPECT_EQ(Manager().GetNumCompletedLevels(easy), 3);
  // Closing tears the scene down, and that writes the file, so it has to come before the read. The
  // comparison is between parsed values, which makes key order and spacing irrelevant.
  Close();
  EXPECT_EQ(ReadSave(), example);
}

TEST_F(GameManagerTest, AnUnreadableSectionStartsAfreshWithTheStartingHints) {
  // Three ways to be unreadable although the JSON itself is valid: a text where a number belongs,
  // an odd number of status parts that leaves level 2 without a status, and the same pack listed
  // twice.
  const char* sections[] = {
      R"({"game":{"star_amount":"many"}})",
      R"({"game":{"level_statuses":[{"pack_id":"a","level_statuses":"0_1_2"}]}})",
      R"({"game":{"last_completed":[{"pack_id":"a","last_completed_level":1},{"pack_id":"a","last_completed_level":2}]}})",
  };
  for (const char* text : sections) {
    WriteSave(text);
    Open();
    EXPECT_EQ(Manager().HintAmount, 5) << text;
    EXPECT_TRUE(Manager().packLastCompletedLevel.empty()) << text;
    EXPECT_TRUE(play_->LogContains("saved progress could not be read")) << text;
    Close();
  }
  WriteSave(R"({"game":{}})");
  Open();
  EXPECT_EQ(Manager().HintAmount, 0) << "a present section with no keys reads as zeros";
}

}  // namespace
}  // namespace game
