// Level goals on small boards: what a hit counts and when (only when its flight lands),
// the floor at 0 and the win checks, the guard against counting a square twice, the
// bottom-row goals, the spread count and the star goal in both of its modes.
#include "game/match3_core/target_counter.h"

#include <gtest/gtest.h>

#include "engine/tween/tween.h"
#include "game/match3_core/level_assets.h"
#include "game/match3_core/m3_context.h"
#include "game/match3_core/target.h"
#include "game/match3_core/target_component.h"
#include "target_fixture.h"

namespace {

// Colours 0 and 1 are the numbers the tests hand to Colour(), so a goal made with RED matches an
// item after SetColor(0) and ignores one after SetColor(1).
const std::string RED = ItemColorSprite(0);
const std::string BLUE = ItemColorSprite(1);
// A square with two solid layers shows entry 1 on top, so a goal on such a block lists both looks
// to match it before and after a layer goes.
const std::string SOLID_0 = BlockLookSprites(SquareTypesM3::SolidBlock)[0];
const std::string SOLID_1 = BlockLookSprites(SquareTypesM3::SolidBlock)[1];
const std::string SUGAR = BlockLookSprites(SquareTypesM3::SugarSquare)[0];

// Three columns of three, falling down.
FieldData Board3x3() { return FieldFromRows({"v* v* v*", "v v v", "v v v"}); }

// One row of the parameterised test. The last three numbers are the goal's count at three moments:
// once the board is built, right after the hits, and after the flights have landed. For goals that
// count by flight the first two are equal. Spread has no flight, so its count moves between them.
struct GoalCase {
  // Used as the test's name suffix, so it must be unique among the cases and hold only letters,
  // digits or underscores, or gtest refuses the suite.
  const char* name;
  const char* kind;
  CollectingTypes action;
  SetCount setCount;
  // The FromLevel cases pass 0 here and the board raises the count as it makes the goal's blocks.
  // The Manually cases start from this number and building leaves it alone.
  int count;  // of the goal entry
  std::vector<std::string> looks;
  const char* prefab;
  // The board's squares with layers: (col, row, layers).
  std::vector<std::tuple<int, int, std::vector<SquareTypesM3>>> layered;
  // Runs once on the built board, after the first count check. It may hold expectations of its own
  // for what has to be true between two hits.
  std::function<void(GoalWorld&)> hits;
  int afterBuild;
  int afterHits;
  int afterLanding;
};

class GoalCaseTest : public testing::TestWithParam<GoalCase> {};

// Runs one GoalCase from board to landing. The middle check is made twice, before and after a
// short wait, to show that starting a flight does not touch the count and that nothing arrives
// early.
TEST_P(GoalCaseTest, CountsOnlyWhenTheFlightsLand) {
  const GoalCase& c = GetParam();
  GoalWorld world;
  FieldData field = Board3x3();
  // Layers go into the field data before the build, because FromLevel goals take their count while
  // the board makes its blocks.
  for (const auto& [col, row, layers] : c.layered) AddLayers(field, col, row, layers);
  auto goal = MakeGoal(c.kind, c.action, c.setCount, c.count, c.looks, c.prefab);
  // The goal is shared: the level holds it so that hits can find it, and the test keeps its own
  // pointer to read the count.
  world.BuildWithGoals(field, {goal});
  EXPECT_EQ(goal->count, c.afterBuild);
  c.hits(world);
  EXPECT_EQ(goal->count, c.afterHits);
  world.rt.Advance(0.8);  // no flight lands this early
  EXPECT_EQ(goal->count, c.afterHits);
  // Adds 1.4 seconds to the 0.8 already passed, well beyond the 1.3 that FlightTest allows as the
  // longest flight.
  world.LandFlights();
  EXPECT_EQ(goal->count, c.afterLanding);
  EXPECT_EQ(world.Flights(), 0u);
}

// Each case is chosen so that some of its hits must not count. The red goal, for example, gets
// three items but goes from 10 to 8, since the blue one matches no look.
INSTANTIATE_TEST_SUITE_P(
    Kinds, GoalCaseTest,
    testing::Values(GoalCase{"RedItemsByHand",
                             "CollectItems",
                             CollectingTypes::Destroy,
                             SetCount::Manually,
                             10,
                             {RED},
                             "Items/Item",
                             {},
                             [](GoalWorld& w) {
                               // Two red hits and one blue one, which matches no look.
                               Target::CheckItems({w.Colour(0, 2, 0), w.Colour(1, 2, 0), w.Colour(2, 2, 1)});
                             },
                             10,
                             10,
                             8},
                    GoalCase{"SolidBlocksFromTheBoard",
                             "SolidBlock",
                             CollectingTypes::Destroy,
                             SetCount::FromLevel,
                             0,
                             {SOLID_0, SOLID_1},
                             "Blocks/SolidBlock",
                             {{0, 0, {SquareTypesM3::SolidBlock}}, {2, 1, {SquareTypesM3::SolidBlock}}},
                             [](GoalWorld& w) {
                               // One hit square is solid and the other is plain, so only one
                               // flight starts and the count goes from 2 to 1. The solid block at
                               // (2, 1) is not hit and stays counted.
                               Target::CheckSquares({w.SquareAt(0, 0), w.SquareAt(1, 1)});
                             },
                             2,
                             2,
                             1},
                    GoalCase{"ItemsAtTheBottom",
                             "Ingredients",
                             CollectingTypes::ReachBottom,
                             SetCount::Manually,
                             3,
                             {BLUE},
                             "Items/Ingredient",
                             {},
                             [](GoalWorld& w) {
                               // Only the item on the bottom row is at the bottom.
                               Target::CheckItems({w.Colour(0, 2, 1), w.Colour(1, 1, 1), w.Colour(2, 0, 1)});
                             },
                             3,
                             3,
                             2},
                    GoalCase{"UncoveredSugar",
                             "SugarSquare",
                             CollectingTypes::Clear,
                             SetCount::FromLevel,
                             0,
                             {SUGAR},
                             "Blocks/SugarSquare",
                             {{0, 1, {SquareTypesM3::SugarSquare}},
                              {1, 1, {SquareTypesM3::SugarSquare, SquareTypesM3::SolidBlock}}},
                             [](GoalWorld& w) {
                               // The level owns the goal, so the raw pointer is good for as long
                               // as the level keeps its goal list.
                               auto* goal = LevelInPlay()->TargetCounters.front().get();
                               // After a destroy the clear goal waits for the squares' own clear check.
                               goal->CheckTarget(std::vector<SquareM3*>{w.SquareAt(0, 1)}, true);
                               // The first call passes true for "after a destroy" and must leave
                               // the sugar alone, even though the square at (0, 1) is already
                               // uncovered.
                               EXPECT_EQ(w.Flights(), 0u);
                               // With no squares given, the goal finds the uncovered sugar on the
                               // board itself. The square at (0, 1) qualifies, while the one at
                               // (1, 1) still has a solid block over its sugar, so the count drops
                               // by one, from 2 to 1.
                               goal->CheckTarget(std::vector<SquareM3*>{}, false);
                             },
                             2,
                             2,
                             1},
                    GoalCase{"JellySpreads",
                             "JellyBlock",
                             CollectingTypes::Spread,
                             SetCount::FromLevel,
                             0,
                             {JELLY},
                             "Blocks/JellyBlock",
                             {{0, 0, {SquareTypesM3::JellyBlock}}},
                             [](GoalWorld& w) {
                               // Two squares without jelly stay so; a hit touching jelly spreads it, and no flight
                               // starts.
                               Target::CheckSquares({w.SquareAt(1, 1), w.SquareAt(2, 1)});
                               // The report holds jelly at (0, 0) and a bare square at (1, 0). The
                               // bare one gets jelly and the count goes up at once from 1 to 2,
                               // because a spread goal counts what is covered, not what is left.
                               Target::CheckSquares({w.SquareAt(0, 0), w.SquareAt(1, 0)});
                               EXPECT_EQ(w.Flights(), 0u);
                               EXPECT_TRUE(w.SquareAt(1, 0)->IsTypeExist(SquareTypesM3::JellyBlock));
                               // This square is next to the new jelly at (1, 0) but was not in the
                               // same report as any jelly, so it stays bare.
                               EXPECT_FALSE(w.SquareAt(1, 1)->IsTypeExist(SquareTypesM3::JellyBlock));
                             },
                             1,
                             2,
                             2}),
    [](const testing::TestParamInfo<GoalCase>& info) { return std::string(info.param.name); });

// Two matching hits come in before either flight lands, while the count is still 1. Both fly, the
// second arrival must not push the count to -1, and each arrival asks for the win check unless
// dragging is blocked.
TEST(TargetCounterTest, TwoFlightsForACountOfOneStopAtZeroAndAskForTheWinCheckAtBothArrivals) {
  for (const bool dragBlocked : {false, true}) {
    SCOPED_TRACE(dragBlocked ? "drag blocked" : "drag free");
    GoalWorld world;
    // Made anew in each round: its constructor replaces the static win check hook, so the calls of
    // one round are not added to those of the other.
    WinCheckWatch watch;
    auto goal = MakeGoal("CollectItems", CollectingTypes::Destroy, SetCount::Manually, 1, {RED}, "Items/Item");
    world.BuildWithGoals(Board3x3(), {goal});
    // Set before the hits, so it is in force at both arrivals. It suppresses the win check but not
    // the counting: the count reaches 0 in both rounds.
    world.manager->dragBlocked = dragBlocked;
    Target::CheckItems({world.Colour(0, 2, 0), world.Colour(1, 2, 0)});
    EXPECT_EQ(world.Flights(), 2u);
    world.LandFlights();
    EXPECT_EQ(goal->count, 0);
    // preCount has to stop at 0 together with count, although two hits were taken for a count of
    // one.
    EXPECT_EQ(goal->preCount, 0);
    EXPECT_EQ(watch.calls, dragBlocked ? 0 : 2);
    // With nothing left, a hit starts no flight.
    Target::CheckItems({world.Colour(2, 2, 0)});
    EXPECT_EQ(world.Flights(), 0u);
    // A count going up never asks.
    goal->changeCount(1);
    // The count has just gone from 0 to 1, and the number of calls must be what it was after the
    // landings.
    EXPECT_EQ(watch.calls, dragBlocked ? 0 : 2);
  }
}

// The guard is tried in two ways: the same square twice in one report, then again in a later
// report while the first flight is still in the air. Three mentions give one flight, and the count
// goes from 5 to 4.
TEST(TargetCounterTest, ASquareIsCountedOnceWhileItsFlightIsUnderWay) {
  GoalWorld world;
  FieldData field = Board3x3();
  // Two solid layers: the square shows the goal's looks twice.
  AddLayers(field, 1, 1, {SquareTypesM3::SolidBlock, SquareTypesM3::SolidBlock});
  // Set by hand, so the board's two solid layers do not raise the 5 and the result can be read
  // directly as 5 minus the landings.
  auto goal = MakeGoal("SolidBlock", CollectingTypes::Destroy, SetCount::Manually, 5, {SOLID_0, SOLID_1});
  world.BuildWithGoals(field, {goal});
  SquareM3* square = world.SquareAt(1, 1);
  Target::CheckSquares({square, square});
  Target::CheckSquares({square});
  EXPECT_EQ(world.Flights(), 1u);
  // The flight shows the top layer's picture.
  ASSERT_EQ(world.manager->animateItems.size(), 1u);
  auto* picture = world.manager->animateItems.front()->GetComponent<engine::SpriteRenderer>();
  EXPECT_EQ(picture->sprite->name, SOLID_1);
  world.LandFlights();
  EXPECT_EQ(goal->count, 4);
  // Once it has landed, the square counts again.
  Target::CheckSquares({square});
  EXPECT_EQ(world.Flights(), 1u);
}

// The guard against double counting must not take three squares that lack a layer for one and the
// same. Three flights start and the count goes from 5 to 2.
TEST(TargetCounterTest, SquaresWithoutLayersAreCountedEachOnTheirOwn) {
  GoalWorld world;
  // A goal counting plain squares: each has no layer to share a link with another.
  auto goal =
      MakeGoal("SquareLooks", CollectingTypes::Destroy, SetCount::Manually, 5, {"Board/square_0", "Board/square_1"});
  world.BuildWithGoals(Board3x3(), {goal});
  Target::CheckSquares({world.SquareAt(0, 0), world.SquareAt(1, 0), world.SquareAt(2, 0)});
  EXPECT_EQ(world.Flights(), 3u);
  world.LandFlights();
  EXPECT_EQ(goal->count, 2);
}

// The guard holds for items as well as squares: the same pointer twice in one report is one
// flight, so 5 becomes 4 and not 3.
TEST(TargetCounterTest, AnItemStandingTwiceInOneReportCountsOnce) {
  GoalWorld world;
  auto goal = MakeGoal("CollectItems", CollectingTypes::Destroy, SetCount::Manually, 5, {RED}, "Items/Item");
  world.BuildWithGoals(Board3x3(), {goal});
  ItemM3* red = world.Colour(0, 2, 0);
  Target::CheckItems({red, red});
  EXPECT_EQ(world.Flights(), 1u);
  world.LandFlights();
  EXPECT_EQ(goal->count, 4);
}

// Calls OnCheckTarget directly, so the goal itself has to turn away a red item on the top row, an
// object that is a square and not an item, and an item without a square.
TEST(TargetCounterTest, BottomGoalsIgnoreWhatIsNotAtTheBottom) {
  GoalWorld world;
  auto goal = MakeGoal("Ingredients", CollectingTypes::ReachBottom, SetCount::Manually, 5, {RED});
  world.BuildWithGoals(Board3x3(), {goal});
  ItemM3* top = world.Colour(0, 0, 0);
  ItemM3* bottom = world.Colour(1, 2, 0);
  goal->OnCheckTarget(top->gameObject());
  goal->OnCheckTarget(world.SquareAt(2, 0)->gameObject());
  EXPECT_EQ(world.Flights(), 0u);
  // An item off the board (pooled, without a square) is never at the bottom.
  bottom->square = nullptr;
  // IsBottom() must cope with a null square, since an item keeps its colour and still matches the
  // look while it is off the board.
  EXPECT_FALSE(bottom->IsBottom());
  goal->OnCheckTarget(bottom->gameObject());
  EXPECT_EQ(world.Flights(), 0u);
  // Putting the square back is the sole change before the next call, which shows that the missing
  // square, not the colour, held the item back.
  bottom->square = world.SquareAt(1, 2);
  goal->OnCheckTarget(bottom->gameObject());
  EXPECT_EQ(world.Flights(), 1u);
}

// Four items are set up and one may count: the left red one. The middle one on the bottom row is
// blue, the right one is red but falling, and the last red one is a row too high.
TEST(TargetCounterTest, CheckBottomCountsAndRemovesTheMatchingItemsOfTheBottomRow) {
  GoalWorld world;
  auto goal = MakeGoal("Ingredients", CollectingTypes::ReachBottom, SetCount::Manually, 5, {RED});
  world.BuildWithGoals(Board3x3(), {goal});
  ItemM3* left = world.Colour(0, 2, 0);
  world.Colour(1, 2, 1);
  ItemM3* falling = world.Colour(2, 2, 0);
  // A falling item has not come to rest yet, so CheckBottom has to pass it over even though its
  // square is already on the bottom row.
  falling->falling = true;
  world.Colour(0, 1, 0);  // not on the bottom row
  Target::CheckBottom();
  EXPECT_EQ(world.Flights(), 1u);
  // The counted item leaves its square during the check itself, before the flight lands. Both
  // sides of the link must be cut: the square no longer holds the item, and the item no longer
  // points to a square.
  EXPECT_EQ(world.SquareAt(0, 2)->Item() == left, false);
  EXPECT_EQ(left->square.get(), nullptr);
  falling->falling = false;
  world.LandFlights();
  EXPECT_EQ(goal->count, 4);
}

// CheckBottom must not count a square once per chain that ends in it. Here two chains share their
// end, and counting both would start a second flight for the same item or bring the count to 3.
TEST(TargetCounterTest, AnItemWhereTwoChainsEndIsCountedOnce) {
  GoalWorld world;
  auto goal = MakeGoal("Ingredients", CollectingTypes::ReachBottom, SetCount::Manually, 5, {RED});
  // The left column turns right into the bottom right square, which ends both chains.
  world.BuildWithGoals(FieldFromRows({"v* v*", "> v"}), {goal});
  int visits = 0;
  // The front of a chain is its last square, where items come to rest. Each match adds 1, so the
  // result is the number of chains ending at (1, 1).
  for (const auto& chain : world.board->GetSquareSequence()) visits += chain.front() == world.SquareAt(1, 1);
  // Guards the set-up: without two chains meeting here, the checks below would pass and prove
  // nothing.
  ASSERT_EQ(visits, 2);
  // Blue, so that this bottom-row item cannot match the goal and blur the count.
  world.Colour(0, 1, 1);
  world.Colour(1, 1, 0);
  Target::CheckBottom();
  EXPECT_EQ(world.Flights(), 1u);
  world.LandFlights();
  EXPECT_EQ(goal->count, 4);
}

// The board has 5 columns and 6 rows, so 30 squares. Four of them start with jelly, which leaves
// 30 - 4 = 26 to cover.
TEST(TargetCounterTest, TheSpreadCountIsTheAvailableSquaresWithoutJelly) {
  GoalWorld world;
  FieldData field = FieldFromRows({"v* v* v* v* v*", "v v v v v", "v v v v v", "v v v v v", "v v v v v", "v v v v v"});
  for (auto [col, row] : {std::pair{0, 0}, {4, 0}, {2, 3}, {1, 5}})
    AddLayers(field, col, row, {SquareTypesM3::JellyBlock});
  auto goal = MakeGoal("JellyBlock", CollectingTypes::Spread, SetCount::FromLevel, 0, {JELLY}, "Blocks/JellyBlock");
  world.BuildWithGoals(field, {goal});
  // Each jelly layer the board made counted 1.
  EXPECT_EQ(goal->count, 4);
  // The flag picks between the squares of the whole level and those of the current board. With a
  // single board both give 26.
  EXPECT_EQ(goal->GetSquareSpreadCount(false), 26);
  EXPECT_EQ(goal->countALlsquares, 30);
  EXPECT_EQ(goal->GetSquareSpreadCount(true), 26);
  EXPECT_EQ(goal->GetCount(false), 26);
  // The header shows what is left to cover.
  EXPECT_EQ(goal->GetCount(true), 26);
  // The count of 4 means squares covered, so the goal is open because 26 are left and not because
  // the count is above 0.
  EXPECT_FALSE(goal->IsTotalTargetReached());
}

// Two goals of the same kind run side by side. The first counts down stars, the second shows
// points: its 2 is not an amount but selects the second star's score, which becomes its count.
TEST(TargetCounterTest, TheStarGoalCountsStarsOrScore) {
  GoalWorld world;
  LevelData& level = *world.manager->levelData;
  auto stars =
      MakeGoal("Stars", CollectingTypes::Destroy, SetCount::Manually, 3, {std::string(STAR_SPRITE)}, "", &level);
  auto score =
      MakeGoal("Stars", CollectingTypes::Destroy, SetCount::Manually, 2, {std::string(STAR_SPRITE)}, "", &level, true);
  world.BuildWithGoals(Board3x3(), {stars, score});
  EXPECT_FALSE(stars->showScores);
  EXPECT_EQ(stars->count, 3);
  ASSERT_TRUE(score->showScores);
  EXPECT_EQ(score->count, level.star2);
  EXPECT_EQ(score->Savecount, level.star2);

  // The first two fields are set on the level, the last two are the counts expected from them.
  struct Step {
    int stars;
    int score;
    int starsLeft;
    int scoreLeft;
  };
  // With star2 at 300, a score of 120 leaves 180 and 299 leaves 1. Four stars for a goal of 3, and
  // 900 points for 300, both stop at 0 and do not go negative.
  for (const Step& s : {Step{2, 120, 1, 180}, Step{3, 299, 0, 1}, Step{4, 900, 0, 0}}) {
    world.manager->stars = s.stars;
    LevelManagerM3::Score = s.score;
    // Any hit recounts the star goal; it starts no flight.
    Target::CheckItems({world.ItemAt(0, 0)});
    EXPECT_EQ(stars->count, s.starsLeft) << s.stars << " stars";
    EXPECT_EQ(score->count, s.scoreLeft) << s.score << " points";
  }
  EXPECT_EQ(world.Flights(), 0u);
}

// The level's end and a sublevel's end are separate tests. A goal with 4 left can let the player
// move on to the next board while the level as a whole stays unfinished.
TEST(TargetCounterTest, ReachTestsAndTheShownCount) {
  GoalWorld world;
  auto byHand = MakeGoal("CollectItems", CollectingTypes::Destroy, SetCount::Manually, 4, {RED}, "Items/Item");
  world.BuildWithGoals(Board3x3(), {byHand});
  EXPECT_EQ(byHand->GetCount(true), 4);
  EXPECT_EQ(byHand->GetCount(false), 4);
  EXPECT_FALSE(byHand->IsTotalTargetReached());
  EXPECT_FALSE(byHand->IsTargetReachedSublevel());
  // This flag alone turns the sublevel answer to true; the count is still 4.
  byHand->targetLevel.CanSwithSublevel = true;
  EXPECT_TRUE(byHand->IsTargetReachedSublevel());
  // Changes the count directly, with no hit and no flight, to bring it to exactly 0.
  byHand->changeCount(-4);
  EXPECT_TRUE(byHand->IsTotalTargetReached());

  // A board whose ingredients the level placed lets its bottom goal go once none is left.
  auto bottom = MakeGoal("Ingredients", CollectingTypes::ReachBottom, SetCount::Manually, 2, {RED});
  EXPECT_FALSE(bottom->IsTargetReachedSublevel());
  world.board->IngredientsByEditor = true;
  EXPECT_TRUE(bottom->IsTargetReachedSublevel());
  // The bottom goal still wants 2 items, so leaving the board does not complete it for the level.
  EXPECT_FALSE(bottom->IsTotalTargetReached());
}

// Two boards share the same two goals. Building both adds up the solid layers, 1 and 2, to a count
// of 3, while the sublevel queries must see the current board alone.
TEST(TargetCounterTest, SubLevelCountsLookAtTheCurrentBoardOnly) {
  GoalWorld world;
  FieldData first = Board3x3();
  AddLayers(first, 0, 0, {SquareTypesM3::SolidBlock});
  FieldData second = Board3x3();
  AddLayers(second, 1, 1, {SquareTypesM3::SolidBlock});
  AddLayers(second, 2, 2, {SquareTypesM3::SolidBlock});
  AddLayers(second, 0, 2, {SquareTypesM3::JellyBlock});
  auto solid = MakeGoal("SolidBlock", CollectingTypes::Destroy, SetCount::FromLevel, 0, {SOLID_0}, "Blocks/SolidBlock");
  auto jelly = MakeGoal("JellyBlock", CollectingTypes::Spread, SetCount::FromLevel, 0, {JELLY}, "Blocks/JellyBlock");
  FieldBoardM3* a = world.BuildWithGoals(first, {solid, jelly});
  FieldBoardM3* b = world.BuildWithGoals(second, {solid, jelly});
  b->transform()->SetPosition({20, 0, 0});
  world.manager->fieldBoards = {a, b};
  // Sublevels are numbered from 1: 1 stands for the first entry of fieldBoards and 2 for the
  // second.
  world.manager->currentSubLevel = 1;
  EXPECT_EQ(solid->GetCount(false), 3);
  EXPECT_EQ(solid->GetCountForSquares(true), 1);
  EXPECT_FALSE(solid->IsTargetReachedSublevel());
  // Breakable blocks leave their squares available: 9 on each board, one of them jelly.
  EXPECT_EQ(jelly->GetSquareSpreadCount(false), 17);
  EXPECT_EQ(jelly->countALlsquares, 18);
  // The first board has no jelly, so all 9 of its squares are open. After the switch below, the
  // second gives 9 - 1 = 8, and the two add up to the 17 above.
  EXPECT_EQ(jelly->GetSquareSpreadCount(true), 9);
  world.manager->currentSubLevel = 2;
  EXPECT_EQ(solid->GetCountForSquares(true), 2);
  EXPECT_EQ(jelly->GetSquareSpreadCount(true), 8);
}

// The pulse runs on a star that the goal does not own. So it has to survive the star's
// destruction, be replaced and not doubled by a second BindGUI, and stop when the goal is freed.
TEST(TargetCounterTest, TheStarPulseIsBoundedAndEndsWithTheGoal) {
  GoalWorld world;
  engine::GameObject* bar = engine::GameObject::Create("ProgressBar");
  engine::GameObject* row = engine::GameObject::Create("Stars", bar);
  // Three stars set the bound: a goal of n pulses the child at index n - 1, so 3 takes index 2,
  // while 0 and 5 fall outside.
  for (int i = 0; i < 3; ++i) engine::GameObject::Create("Star" + std::to_string(i), row);
  LevelData& level = world.manager->levelData.operator*();

  // Goals of 0 and of more stars than the bar shows have no star to pulse.
  for (int count : {0, 5}) {
    auto goal = MakeGoal("Stars", CollectingTypes::Destroy, SetCount::Manually, count, {}, "", &level);
    goal->BindGUI(nullptr);
    EXPECT_FALSE(goal->starPulse().IsActive()) << count;
  }

  auto goal = MakeGoal("Stars", CollectingTypes::Destroy, SetCount::Manually, 3, {}, "", &level);
  goal->BindGUI(nullptr);
  ASSERT_TRUE(goal->starPulse().IsActive());
  engine::GameObject* star = row->GetChild(2);
  world.rt.Advance(5.1);
  EXPECT_TRUE(engine::Tween::IsTweening(star));
  EXPECT_GT(star->transform()->localScale.x, 1.0f);
  // Binding again keeps one pulse.
  const engine::TweenHandle first = goal->starPulse();
  goal->BindGUI(nullptr);
  EXPECT_FALSE(first.IsActive());
  // The star going does not break the pulse; the goal going ends it.
  engine::DestroyImmediate(star);
  world.rt.Advance(5.5);
  const engine::TweenHandle pulse = goal->starPulse();
  // The goal was never put in the level's list, so this pointer is the one keeping it alive and
  // reset() frees it.
  goal.reset();
  EXPECT_FALSE(pulse.IsActive());
}

// A landing must not reach into a goal that no longer exists. The picture still finishes its
// flight and goes away, but nothing is counted and no win check is asked for.
TEST(TargetCounterTest, AGoalGoneBeforeItsFlightLandsIsNotCounted) {
  GoalWorld world;
  WinCheckWatch watch;
  auto goal = MakeGoal("CollectItems", CollectingTypes::Destroy, SetCount::Manually, 1, {RED}, "Items/Item");
  world.BuildWithGoals(Board3x3(), {goal});
  Target::CheckItems({world.Colour(0, 2, 0)});
  // The level and the test each hold the goal. Both have to let go, here and on the next line, or
  // it would live on and take the landing.
  world.manager->levelData->TargetCounters.clear();
  goal.reset();
  world.LandFlights();
  EXPECT_EQ(world.Flights(), 0u);
  EXPECT_EQ(watch.calls, 0);
}

}  // namespace
