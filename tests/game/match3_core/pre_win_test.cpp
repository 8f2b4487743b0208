// The sequence between the last goal and the complete menu: moves left flown as trails
// onto plain items that turn striped, the bonus items fired, the skip by a tap and its
// bonus, and the level's result kept in the preference store.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

#include "engine/core/transform.h"
#include "engine/time/random.h"
#include "engine/time/time.h"
#include "game/match3_core/trail_effect_m3.h"
#include "tests/game/match3_core/flow_fixture.h"

namespace {

// Takes a level from its last goal to the Win state and checks what happens on the way. Each test
// starts a level, sets up items, scores or stored values, and then calls Win, which sets the limit
// and lets CheckWinLose start the sequence. With skipWin set beforehand the sequence ends inside
// that call, so the tests of score, lives and stored results read them straight after it. The
// other tests step the runtime and watch trails, limit and banner change over time.
const std::vector<std::string> FOUR_BY_FOUR = {"v* v* v* v*", "v v v v", "v v v v", "v v v v"};

// Either direction counts. Only currentType is read, so an item that merely has a next kind set is
// not counted.
int CountStriped(const FieldBoardM3& board) {
  int n = 0;
  for (ItemM3* item : board.GetItems())
    n += item->currentType == ItemsTypesM3::VERTICAL_STRIPED || item->currentType == ItemsTypesM3::HORIZONTAL_STRIPED;
  return n;
}

// The level won with `limit` left, as the end of a turn decides it.
void Win(FlowWorld& world, LIMIT type, int limit) {
  world.manager->levelData->limitType = type;
  world.manager->levelData->limit = limit;
  world.manager->levelData->TargetCounters = {Goal(0)};
  world.manager->CheckWinLose();
  // A skip asked before the sequence ends it at once.
  const GameStateM3 state = world.manager->gameStatus();
  // A failed ASSERT leaves only this helper; the calling test goes on.
  ASSERT_TRUE(state == GameStateM3::PreWinAnimations || state == GameStateM3::Win);
}

// limitAfterLandings is the limit 2.5 s after the win, when the trails have landed but not yet
// gone.
struct TrailCase {
  const char* name;
  std::vector<std::string> rows;
  bool noPlainItems;
  LIMIT type;
  int limit;
  int trails;
  int limitAfterLandings;
};

// The trails are capped at five and by the number of plain items: eight moves give 5 trails and
// leave 3, while three plain items with four moves give 3 and leave 1. A time limit is not spent
// by landings. With no plain item there is no trail, and the limit is zero before the first check.
const TrailCase TRAIL_CASES[] = {
    {"EightMovesLeftGiveFive", FOUR_BY_FOUR, false, LIMIT::MOVES, 8, 5, 3},
    {"TimeLimitGivesFiveAndKeepsTheTime", FOUR_BY_FOUR, false, LIMIT::TIME, 30, 5, 30},
    {"FewerPlainItemsThanMoves", {"v* v* v*"}, false, LIMIT::MOVES, 4, 3, 1},
    {"NoPlainItems", FOUR_BY_FOUR, true, LIMIT::MOVES, 4, 0, 0},
};

class PreWinTrailsTest : public testing::TestWithParam<TrailCase> {};

TEST_P(PreWinTrailsTest, MovesLeftFlyToPlainItemsAndTheLimitEndsAtZero) {
  const TrailCase& c = GetParam();
  FlowWorld world;
  FieldBoardM3* board = world.StartPlaying(1, c.rows).front();
  // Setting the next kind is enough to stop an item from counting as plain; ChangeType is not
  // called.
  if (c.noPlainItems)
    for (ItemM3* item : board->GetItems()) item->SetNextType(ItemsTypesM3::PACKAGE);
  Win(world, c.type, c.limit);
  std::map<TrailEffectM3*, double> started;
  std::vector<int> limits;
  const double t0 = engine::Time::time();
  world.rt.RunUntil(
      [&] {
        // emplace keeps the first entry for a trail, so the time stored is when it was first seen,
        // however often it is met later.
        for (TrailEffectM3* trail : engine::FindObjectsOfType<TrailEffectM3>())
          started.emplace(trail, engine::Time::time() - t0);
        const int limit = world.manager->levelData->limit;
        // Only changes are recorded. Eight moves with five trails give 8, 7, 6, 5, 4, 3: six
        // values, one more than the trails.
        if (limits.empty() || limits.back() != limit) limits.push_back(limit);
        // Five trails 0.3 s apart have all started after 1.2 s, which leaves over a second for the
        // last one to land.
        return engine::Time::time() - t0 > 2.5;
      },
      3);
  ASSERT_EQ(static_cast<int>(started.size()), c.trails);
  // The map is ordered by pointer, so the start times are sorted here before the gaps are
  // measured.
  std::set<double> times;
  for (const auto& [trail, at] : started) times.insert(at);
  double previous = -1;
  for (double at : times) {
    if (previous >= 0) {
      EXPECT_NEAR(at - previous, 0.3, 0.02);
    }
    previous = at;
  }
  EXPECT_EQ(world.manager->levelData->limit, c.limitAfterLandings);
  if (c.type == LIMIT::MOVES && c.trails > 0) {
    // One move per landing.
    EXPECT_EQ(static_cast<int>(limits.size()), c.trails + 1);
    // Equal counts mean that no two trails landed on the same item.
    EXPECT_EQ(CountStriped(*board), c.trails);
  }
  // The trails take themselves away 5 s after landing; then no time or move is left.
  ASSERT_TRUE(world.rt.RunUntil([&] { return world.manager->levelData->limit == 0; }, 6));
  EXPECT_TRUE(engine::FindObjectsOfType<TrailEffectM3>().empty());
}

INSTANTIATE_TEST_SUITE_P(PreWin, PreWinTrailsTest, testing::ValuesIn(TRAIL_CASES),
                         [](const testing::TestParamInfo<TrailCase>& info) { return std::string(info.param.name); });

struct SkipCase {
  unsigned seed;
  int movesLeft;
  int colorLimit;
};

TEST(PreWinSkipTest, ASkipTurnsTheMovesLeftIntoPointsAndStars) {
  // Nine moves reach the cap of five, no moves add nothing, and a colorLimit of 0 must give no
  // points instead of a division by zero.
  const SkipCase cases[] = {{1, 4, 5}, {2, 4, 5}, {3, 5, 3}, {4, 9, 6}, {5, 0, 5}, {6, 4, 0}};
  for (const SkipCase& c : cases) {
    SCOPED_TRACE("seed " + std::to_string(c.seed));
    FlowWorld world;
    world.StartPlaying(1);
    LevelData& level = *world.manager->levelData;
    level.colorLimit = c.colorLimit;
    level.star1 = 500;
    level.star2 = 2000;
    // Out of reach: five moves at under 3000 points, divided by 3, add less than 5000. Two stars
    // are the most a case can earn.
    level.star3 = 1'000'000;
    LevelManagerM3::Score = 100;
    world.manager->stars = 0;
    engine::Random::InitState(c.seed);
    const int r = engine::Random::Range(500, 3000);
    // Seeded again so that the sequence draws the same number as r. Anything drawing a random
    // number between here and the bonus would break the match.
    engine::Random::InitState(c.seed);
    world.manager->skipWin = true;
    Win(world, LIMIT::MOVES, c.movesLeft);
    // Multiplied first, then divided as integers. With r at 1000, four moves and a colorLimit of 5
    // add 800, giving 900 and one star.
    const int expected = 100 + (c.colorLimit == 0 ? 0 : std::min(c.movesLeft, 5) * r / c.colorLimit);
    EXPECT_EQ(LevelManagerM3::Score, expected);
    EXPECT_EQ(world.manager->stars, expected >= 2000 ? 2 : expected >= 500 ? 1 : 0);
    EXPECT_EQ(world.manager->gameStatus(), GameStateM3::Win);
    EXPECT_FALSE(world.manager->skipWin);
    world.rt.Step(1);
    EXPECT_FALSE(world.manager->tapToSkip);
  }
}

TEST(PreWinSkipTest, ASkipDuringTheTrailsTakesTheFlyingOnesAway) {
  FlowWorld world;
  world.StartPlaying(1, FOUR_BY_FOUR);
  Win(world, LIMIT::MOVES, 8);
  world.rt.Advance(0.65);  // three trails out, the first landed
  ASSERT_EQ(world.manager->levelData->limit, 7);
  world.manager->skipWin = true;
  // The trail loop ends at its next step, at most one interval later.
  ASSERT_TRUE(world.rt.RunUntil([&] { return world.manager->gameStatus() == GameStateM3::Win; }, 0.35));
  world.rt.Step(2);
  std::vector<TrailEffectM3*> left = engine::FindObjectsOfType<TrailEffectM3>();
  ASSERT_EQ(left.size(), 1u);  // the landed one, which goes 5 s after its landing
  // The trails taken away never land, so they cost no move, and the skip does not clear the limit
  // either.
  EXPECT_EQ(world.manager->levelData->limit, 7);
  EXPECT_EQ(CountStriped(*world.manager->field()), 1);
  ASSERT_TRUE(world.rt.RunUntil([] { return engine::FindObjectsOfType<TrailEffectM3>().empty(); }, 5));
}

// The turn loop's part in the firing: it lifts the input block once the board is still.
class SettleWhenStill : public engine::Behaviour {
 public:
  void Update() override {
    LevelManagerM3* manager = LevelManagerM3::THIS.get();
    if (!manager || manager->findMatchesStarted || !manager->field()) return;
    // One item still being destroyed keeps the block for this frame.
    for (ItemM3* item : manager->field()->GetItems())
      if (item->destroying) return;
    manager->dragBlocked = false;
  }
};

// prepare runs once the item has become a bonus and before the level is won.
struct FiringCase {
  const char* name;
  std::function<void(ItemM3&)> prepare;  // of the bonus item at (0, 0)
  ItemsTypesM3 kind;
  bool staysOnBoard;
};

// In every case but the first the bonus stays on the board, and the banner must still come: an
// item that cannot be fired may not hold up the end of the level.
const FiringCase FIRING_CASES[] = {
    {"APlainBonusGoesOff", [](ItemM3&) {}, ItemsTypesM3::PACKAGE, false},
    {"OneThatRefusesDestructionIsLeft", [](ItemM3& item) { item.SetExplodable(false); }, ItemsTypesM3::PACKAGE,
     true},
    {"OneAlreadyGoingOffIsNotFiredAgain", [](ItemM3& item) { item.destroying = true; }, ItemsTypesM3::PACKAGE, true},
    {"OneThatRefusesEveryShotIsLeftAfterAFew", [](ItemM3& item) { item.dontDestroyOnThisMove = true; },
     ItemsTypesM3::PACKAGE, true},
    {"AMulticolourWithNoPlainItemIsLeft",
     [](ItemM3& item) {
       // Every other item gets a next kind, which leaves the multicolour no plain item to take.
       for (ItemM3* other : item.field->GetItems())
         if (other != &item) other->SetNextType(ItemsTypesM3::PACKAGE);
     },
     ItemsTypesM3::MULTICOLOR, true},
};

class PreWinFiringTest : public testing::TestWithParam<FiringCase> {};

TEST_P(PreWinFiringTest, TheBannerComesOnceTheBoardIsStillAndTheLevelCompletes) {
  const FiringCase& c = GetParam();
  FlowWorld world;
  world.manager->gameObject()->AddComponent<SettleWhenStill>();
  FieldBoardM3* board = world.StartPlaying(1).front();
  ItemM3* plain = board->GetSquare(0, 0)->Item();
  plain->SetNextType(c.kind);
  plain->ChangeType(nullptr, false, false);
  // Read from the square again, since the change of kind may put another object there. The
  // reference is weak because firing can destroy the item.
  engine::WeakRef<ItemM3> bonus = board->GetSquare(0, 0)->Item();
  ASSERT_EQ(bonus->currentType, c.kind);
  c.prepare(*bonus);
  // With no moves left there are no trails, only the firing.
  Win(world, LIMIT::MOVES, 0);
  engine::GameObject* banner = world.menus->PreCompleteBanner.get();
  ASSERT_TRUE(world.rt.RunUntil([&] { return banner->activeSelf(); }, 8));
  EXPECT_FALSE(world.manager->dragBlocked);
  // A bonus has left if it is destroyed, switched off or without a square. The order matters: the
  // reference is tested before it is used.
  const bool onBoard = bonus && bonus->gameObject()->activeSelf() && bonus->square;
  EXPECT_EQ(onBoard, c.staysOnBoard);
  ASSERT_TRUE(world.rt.RunUntil([&] { return world.manager->gameStatus() == GameStateM3::Win; }, 4));
  EXPECT_FALSE(banner->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(PreWin, PreWinFiringTest, testing::ValuesIn(FIRING_CASES),
                         [](const testing::TestParamInfo<FiringCase>& info) { return std::string(info.param.name); });

// starsKey is written out in full, so the zero padding of the level number is checked against a
// literal.
struct ResultCase {
  const char* name;
  int level;
  int storedStars, storedScore, storedReached;  // -1: none stored
  int stars, score;
  const char* starsKey;
  int expectedStars, expectedScore, expectedReached;
};

// The reached level is the larger of the stored one and the level won plus one: winning 3 with 7
// stored keeps 7, winning 7 with 7 stored gives 8.
const ResultCase RESULT_CASES[] = {
    {"FirstWinStoresAll", 3, -1, -1, -1, 2, 1500, "Level.003.StarsCount", 2, 1500, 4},
    {"FewerStarsAndALowerScoreKeepTheBest", 3, 3, 5000, 4, 1, 800, "Level.003.StarsCount", 3, 5000, 4},
    {"MoreStarsAndAHigherScoreReplace", 3, 1, 800, 4, 3, 5000, "Level.003.StarsCount", 3, 5000, 4},
    {"AnEarlierLevelKeepsTheReachedLevel", 3, 2, 900, 7, 2, 900, "Level.003.StarsCount", 2, 900, 7},
    {"TheReachedLevelMovesOn", 7, -1, -1, 7, 1, 300, "Level.007.StarsCount", 1, 300, 8},
    {"ThreeDigitLevel", 123, -1, -1, 40, 3, 99, "Level.123.StarsCount", 3, 99, 124},
};

class PreWinResultTest : public testing::TestWithParam<ResultCase> {};

TEST_P(PreWinResultTest, TheBestResultIsKept) {
  const ResultCase& c = GetParam();
  FlowWorld world;
  world.StartPlaying(1);
  const std::string scoreKey = "Score" + std::to_string(c.level);
  // A negative value writes no key, which is the state before a first win.
  if (c.storedStars >= 0) engine::Prefs::SetInt(c.starsKey, c.storedStars);
  if (c.storedScore >= 0) engine::Prefs::SetInt(scoreKey, c.storedScore);
  if (c.storedReached >= 0) engine::Prefs::SetInt("ReachedLevel", c.storedReached);
  LevelData& level = *world.manager->levelData;
  // Thresholds far above the scores, so that the stars set below are the ones stored.
  level.star1 = level.star2 = level.star3 = 1'000'000;
  // Level 1 is the one started; only its number is changed, and the keys follow that number.
  world.manager->currentLevel = c.level;
  world.manager->stars = c.stars;
  LevelManagerM3::Score = c.score;
  world.manager->skipWin = true;
  // No moves left means no skip bonus, so the score stored is exactly the one set above.
  Win(world, LIMIT::MOVES, 0);
  ASSERT_EQ(world.manager->gameStatus(), GameStateM3::Win);
  // The default of -1 makes a missing key fail, where 0 could be mistaken for a stored value.
  EXPECT_EQ(engine::Prefs::GetInt(c.starsKey, -1), c.expectedStars);
  EXPECT_EQ(engine::Prefs::GetInt(scoreKey, -1), c.expectedScore);
  EXPECT_EQ(engine::Prefs::GetInt("ReachedLevel", -1), c.expectedReached);
}

INSTANTIATE_TEST_SUITE_P(PreWin, PreWinResultTest, testing::ValuesIn(RESULT_CASES),
                         [](const testing::TestParamInfo<ResultCase>& info) { return std::string(info.param.name); });

TEST(PreWinLifeTest, AWonLevelGivesBackItsLifeBelowTheCapOnly) {
  struct Case {
    int lives, cap;
    bool losingLifeEveryGame;
    int expected;
  };
  // Two lives of five become three, five of five stay at the cap, and with losingLifeEveryGame set
  // nothing is given back.
  for (const Case& c : {Case{2, 5, false, 3}, Case{5, 5, false, 5}, Case{2, 5, true, 2}}) {
    FlowWorld world;
    world.StartPlaying(1);
    world.economy->CapOfLife = c.cap;
    world.economy->losingLifeEveryGame = c.losingLifeEveryGame;
    // Set after StartPlaying, so that only what the win does to the lives is measured.
    InitScriptM3::lifes = c.lives;
    world.manager->skipWin = true;
    Win(world, LIMIT::MOVES, 0);
    EXPECT_EQ(InitScriptM3::lifes, c.expected);
  }
}

}  // namespace
