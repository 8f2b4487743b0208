// The level panel as the player reads it: the counters' texts and colours, the score
// bar's star marks and fill, and the target rows of the level and the continue offer.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/transform.h"
#include "engine/testing/test_runtime.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/match3_core/level_manager_m3.h"
#include "game/match3_core/target_counter.h"
#include "game/match3_meta/counter_m3.h"
#include "game/match3_meta/progress_bar_script_m3.h"
#include "game/match3_meta/target_gui_group_m3.h"
#include "game/shared/ui_factory.h"
#include "tests/game/match3_core/flow_fixture.h"

namespace {

namespace ui = game::ui;

struct Panel {
  // Declared first, so the runtime exists before the board and the canvas are created in it and is
  // destroyed after the other members.
  engine::TestRuntime rt;
  LevelManagerM3* board = engine::GameObject::Create("Main Camera")->AddComponent<LevelManagerM3>();
  engine::GameObject* canvas = ui::CreateCanvas("Canvas", nullptr, 0);

  Panel(LIMIT limit, int left, GameStateM3 state = GameStateM3::Playing) {
    // The level data goes in before the status is set, so that whatever the board does on entering
    // a state finds a level with its limit.
    board->levelData = std::make_shared<LevelData>(1);
    board->levelData->limitType = limit;
    board->levelData->limit = left;
    board->SetGameStatus(state);
  }
  // The object's name selects what the counter shows, so `name` must be one that Counter_M3 knows.
  // The text is filled by the time AddComponent returns, which is why callers can compare it
  // without stepping a frame.
  engine::Text* Counter(const std::string& name) {
    engine::Text* label = ui::CreateLabel(name, canvas, "", 30, {ui::CENTER, {0, 0}, {200, 60}});
    label->gameObject()->AddComponent<Counter_M3>();
    return label;
  }
};

TEST(LevelPanelTest, TheLimitCounterShowsMovesOrTimeInTheirColours) {
  struct Case {
    LIMIT limit;
    int left;
    GameStateM3 state;
    const char* text;
    engine::Color color;
  };
  const engine::Color white = engine::Color::White();
  // 125 s reads as 2 min 5 s. The moves change colour between 6 and 5, and a negative rest shows
  // as zero in both modes, though -1 moves still count as low for the colour.
  for (const Case& c : {Case{LIMIT::TIME, 125, GameStateM3::Playing, "02:05", white},
                        Case{LIMIT::TIME, 4, GameStateM3::Pause, "00:04", white},
                        Case{LIMIT::TIME, -2, GameStateM3::Pause, "00:00", white},
                        Case{LIMIT::MOVES, 6, GameStateM3::Playing, "6", white},
                        Case{LIMIT::MOVES, 5, GameStateM3::Playing, "5", Counter_M3::LOW_MOVES_COLOR},
                        Case{LIMIT::MOVES, -1, GameStateM3::Playing, "0", Counter_M3::LOW_MOVES_COLOR}}) {
    SCOPED_TRACE(c.text);
    Panel panel(c.limit, c.left, c.state);
    engine::Text* limit = panel.Counter("Limit");
    EXPECT_EQ(limit->text, c.text);
    EXPECT_EQ(limit->color, c.color);
    if (c.limit == LIMIT::TIME) {
      EXPECT_EQ(limit->outlineColor, Counter_M3::TIME_OUTLINE);
      EXPECT_FLOAT_EQ(limit->transform()->localScale.x, 0.68f);
    } else if (c.left < Counter_M3::LOW_MOVES) {
      // Low moves swap the outline to white along with the text colour; the time cases keep their
      // own outline even at 4 s.
      EXPECT_EQ(limit->outlineColor, white);
    }
  }
}

TEST(LevelPanelTest, LowTimeKeepsItsColoursAndWarnsEveryFiveSeconds) {
  Panel panel(LIMIT::TIME, 5);
  engine::Text* limit = panel.Counter("Limit");
  auto* counter = limit->GetComponent<Counter_M3>();
  // Red is none of the counter's doing, so finding it again after the warning shows that low time
  // leaves the text colour alone.
  limit->color = engine::Color::Red();
  panel.rt.Advance(5.6);  // the first warning after 5 s of the level's clock
  // `lastTime` holds the clock reading of the latest warning, and a change in it is how the test
  // sees that a warning was given.
  const float first = counter->lastTime;
  EXPECT_GT(first, 5);
  EXPECT_EQ(limit->color, engine::Color::Red());
  // Only 2 s after the first warning, so no new one is due.
  panel.rt.Advance(2);
  EXPECT_FLOAT_EQ(counter->lastTime, first);
  // Now 6 s after the first warning: the gap of 5 s has passed and the second one has moved
  // `lastTime`.
  panel.rt.Advance(4);
  EXPECT_GT(counter->lastTime, first + 5);
}

TEST(LevelPanelTest, TheOtherCountersReadTheBoardTheEconomyAndTheStore) {
  Panel panel(LIMIT::TIME, 30);
  panel.board->levelData->star1 = 250;
  // Best scores are kept per level, under "Score" plus the number; this one is found once
  // OpenLevel is 7.
  engine::Prefs::SetInt("Score7", 1200);
  LevelManagerM3::Score = 340;
  // Has to come before OpenLevel is stored, as it checks the fallback for a missing key.
  EXPECT_EQ(panel.Counter("Level")->text, "1") << "no stored level is level 1";
  engine::Prefs::SetInt("OpenLevel", 7);
  EXPECT_EQ(panel.Counter("BestScore")->text, "Best score:1200");
  EXPECT_EQ(panel.Counter("Score")->text, "340");
  EXPECT_EQ(panel.Counter("FailedCount")->text, "+30");
  EXPECT_EQ(panel.Counter("FailedPrice")->text, "12");
  EXPECT_EQ(panel.Counter("TargetScore")->text, "250");
  // No InitScriptM3 was created in this test, so the counter leaves its label blank instead of
  // reading a missing instance.
  EXPECT_EQ(panel.Counter("Lifes")->text, "") << "no economy";
  EXPECT_EQ(panel.Counter("Level")->text, "7");
  engine::Text* score = panel.Counter("Score");
  // The label already exists here, so this checks the repeated refresh and not the first fill. The
  // wait of 0.6 s leaves room for a refresh that does not run every frame.
  LevelManagerM3::Score = 400;
  panel.rt.Advance(0.6);
  EXPECT_EQ(score->text, "400");
}

// A bar 400 wide with its three marks.
ProgressBarScriptM3* Bar(engine::GameObject* canvas) {
  engine::Image* fill = ui::CreatePanel("Fill", canvas, engine::Color::White(), {ui::CENTER, {0, 0}, {400, 30}});
  auto* bar = fill->gameObject()->AddComponent<ProgressBarScriptM3>();
  for (int i = 0; i < 3; ++i) {
    // All three marks start at the right end, x = 200, so the first two are right only if the bar
    // moves them. The height of 5 must survive the move.
    engine::GameObject* mark = ui::CreateElement("Star" + std::to_string(i), fill->gameObject(), {ui::CENTER, {200, 5}, {40, 40}});
    // Has to be the mark's first child, because Lit() looks at child 0.
    ui::CreateElement("Lit", mark, {ui::CENTER, {0, 0}, {40, 40}});
    // The marks are attached after the component was added, so they can be placed only by a later
    // InitBar or frame.
    bar->stars[i] = mark;
  }
  return bar;
}

bool Lit(const ProgressBarScriptM3& bar, int i) { return bar.stars[i]->transform()->GetChild(0)->gameObject()->activeSelf(); }

TEST(LevelPanelTest, TheBarPlacesTheStarsAtTheirScoresAndFillsToTheThird) {
  Panel panel(LIMIT::MOVES, 20);
  ProgressBarScriptM3* bar = Bar(panel.canvas);
  bar->InitBar();  // as the board does when it prepares the level
  panel.rt.Step();
  // A mark stands at (its score / third score - 0.5) * width. The fill of 0.5 at 250 points below
  // puts the third score at 500, so the marks belong to 100, 300 and 500 points: 100 / 500 - 0.5 =
  // -0.3, times 400 is -120.
  EXPECT_FLOAT_EQ(bar->stars[0]->transform()->localPosition.x, -0.3f * 400);
  EXPECT_FLOAT_EQ(bar->stars[1]->transform()->localPosition.x, 0.1f * 400);
  EXPECT_FLOAT_EQ(bar->stars[2]->transform()->localPosition.x, 200);
  EXPECT_FLOAT_EQ(bar->stars[0]->transform()->localPosition.y, 5);
  // 250 lies between the first mark's 100 and the second's 300, so one star lights up and the bar
  // is half full.
  LevelManagerM3::Score = 250;
  panel.rt.Step();
  EXPECT_FLOAT_EQ(bar->slider->fillAmount, 0.5f);
  EXPECT_TRUE(Lit(*bar, 0));
  EXPECT_FALSE(Lit(*bar, 1));
  EXPECT_FALSE(Lit(*bar, 2));
  // Beyond the third score the fill stops at 1 instead of growing to 1.8.
  LevelManagerM3::Score = 900;
  panel.rt.Step();
  EXPECT_FLOAT_EQ(bar->slider->fillAmount, 1);
  EXPECT_TRUE(ProgressBarScriptM3::starsAwarded.value()[2]);
  // A new level puts the marks out again; the run remembers the stars were awarded.
  panel.board->SetGameStatus(GameStateM3::PrepareGame);
  // The score is reset before InitBar, or the old 900 points would count for the new level's
  // marks.
  LevelManagerM3::Score = 0;
  bar->InitBar();
  EXPECT_FALSE(Lit(*bar, 0));
}

TEST(LevelPanelTest, ALevelWithoutAThirdStarScoreKeepsTheBarEmpty) {
  Panel panel(LIMIT::MOVES, 20);
  // The third score is the divisor for both the fill and the positions; at 0 the bar must stay
  // empty despite 50 points, and the marks must keep finite positions.
  panel.board->levelData->star3 = 0;
  ProgressBarScriptM3* bar = Bar(panel.canvas);
  LevelManagerM3::Score = 50;
  panel.rt.Step();
  EXPECT_FLOAT_EQ(bar->slider->fillAmount, 0);
  EXPECT_TRUE(std::isfinite(bar->stars[0]->transform()->localPosition.x));
}

// A goal of `left` items with a look, a description and a failed text.
std::shared_ptr<TargetCounter> Shown(int left, const std::string& look, const std::string& name = "CollectItems") {
  TargetContainer kind;
  kind.name = name;
  // The first entry is the description, the second the text for a failed goal; `look` keeps the
  // goals apart.
  kind.localization = LocalizationIndexFolder{{"Collect " + look, 0}, {"Not enough " + look, 0}};
  TargetObject entry;
  entry.sprites = {{look, true}};
  return std::make_shared<TargetCounter>("", left, std::vector<std::string>{look}, 0, kind, false, entry);
}

TargetGUIGroupM3* Row(engine::GameObject* parent, int slots) {
  TargetGUIGroupM3* row = nullptr;
  {
    engine::GameObject* holder = ui::CreateElement("Row", parent, {ui::CENTER, {0, 0}, {600, 120}});
    // The holder is off while the slots are added, so the group first becomes active with its list
    // complete. With an active holder it would start with no slots.
    holder->SetActive(false);
    row = holder->AddComponent<TargetGUIGroupM3>();
    for (int i = 0; i < slots; ++i) {
      engine::GameObject* slot = ui::CreateElement("Slot" + std::to_string(i), holder, {ui::CENTER, {0, 0}, {100, 100}});
      auto* gui = slot->AddComponent<TargetGUI>();
      gui->text = ui::CreateLabel("Count", slot, "", 20, {ui::CENTER, {0, 0}, {100, 30}});
      gui->check = ui::CreateElement("Check", slot, {ui::CENTER, {0, 0}, {10, 10}});
      gui->uncheck = ui::CreateElement("UnCheck", slot, {ui::CENTER, {0, 0}, {10, 10}});
      row->list.emplace_back(gui);
    }
    holder->SetActive(true);
  }
  return row;
}

std::vector<std::string> Counts(const TargetGUIGroupM3& row) {
  std::vector<std::string> out;
  // Hidden slots are skipped, so the length of the result is the number of targets on show.
  for (const auto& slot : row.list)
    if (slot->gameObject()->activeSelf()) out.push_back(slot->text->text);
  return out;
}

TEST(LevelPanelTest, TheLevelRowShowsEveryTargetAndTheOfferOnlyTheOpenOnes) {
  Panel panel(LIMIT::MOVES, 20, GameStateM3::Playing);
  panel.board->levelLoaded = true;
  panel.board->levelData->TargetCounters = {Shown(0, "Items/item_0"), Shown(7, "Items/item_1")};
  TargetGUIGroupM3* level = Row(panel.canvas, 4);
  // Both rows are built by the same helper and differ only in their ancestors: standing under
  // "PreFailed" is what makes the second one leave out finished targets.
  engine::GameObject* offer = engine::GameObject::Create("PreFailed", panel.canvas);
  engine::GameObject* banner = ui::CreateElement("Banner", offer, {ui::CENTER, {0, 0}, {600, 600}});
  TargetGUIGroupM3* open = Row(ui::CreateElement("Targets", banner, {ui::CENTER, {0, 0}, {600, 200}}), 4);
  panel.rt.Step(2);
  EXPECT_EQ(Counts(*level), (std::vector<std::string>{"0", "7"}));
  // The target with 0 left is finished, so only the 7 remains in the offer.
  EXPECT_EQ(Counts(*open), (std::vector<std::string>{"7"}));
  // Without a text table the descriptions are empty: the row keeps its narrow padding.
  EXPECT_FLOAT_EQ(level->hg.paddingLeft, TargetGUIGroupM3::PADDING);
  EXPECT_FLOAT_EQ(level->hg.spacing, 0);
  // The done mark within 0.2 s; the failed mark once the level is about to be lost.
  panel.rt.Advance(0.25);
  TargetGUI* done = level->list[0].get();
  TargetGUI* left = level->list[1].get();
  EXPECT_TRUE(done->check->activeSelf());
  // The check mark takes the place of the count: the text component is disabled while its slot
  // stays active.
  EXPECT_FALSE(done->text->enabled());
  EXPECT_FALSE(left->uncheck->activeSelf());
  // An open target gets its failed mark only now, and a finished one never does, even when the
  // level is lost.
  panel.board->SetGameStatus(GameStateM3::GameOver);
  panel.rt.Advance(0.25);
  EXPECT_TRUE(left->uncheck->activeSelf());
  EXPECT_FALSE(done->uncheck->activeSelf());
}

TEST(LevelPanelTest, MoreTargetsThanSlotsFillTheSlotsThereAreAndJellyWidensTheRow) {
  Panel panel(LIMIT::MOVES, 20);
  panel.board->levelLoaded = true;
  for (int i = 0; i < 3; ++i) panel.board->levelData->TargetCounters.push_back(Shown(i + 1, "Items/item_" + std::to_string(i)));
  // The jelly comes fourth while the row has two slots, and the wide spacing is still expected:
  // the choice does not depend on the jelly having a slot of its own.
  panel.board->levelData->TargetCounters.push_back(Shown(9, "Blocks/jelly_0", "JellyBlock"));
  TargetGUIGroupM3* row = Row(panel.canvas, 2);
  panel.rt.Step(2);
  EXPECT_EQ(Counts(*row).size(), 2u);
  EXPECT_FLOAT_EQ(row->hg.spacing, TargetGUIGroupM3::JELLY_SPACING);
  // Two slots of 100 with 50 between, centred.
  const float a = ui::RectOf(row->list[0]->gameObject())->anchoredPosition().x;
  const float b = ui::RectOf(row->list[1]->gameObject())->anchoredPosition().x;
  // Centres are 100 + 50 = 150 apart; with a sum of 0 they stand at 75 either side of the middle.
  EXPECT_FLOAT_EQ(b - a, 150);
  EXPECT_FLOAT_EQ(a + b, 0);
}

}  // namespace
