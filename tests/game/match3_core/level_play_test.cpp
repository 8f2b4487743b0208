// Shipped levels played through the game's scene by a bot that drags items as a player
// does: to a win with its result stored and the baby paid, out of moves, out of time, on
// to the next board of a two-board level, and into a time bomb that went off.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/text_mesh.h"
#include "engine/time/random.h"
#include "game/baby_home/main.h"
#include "game/baby_home/values_scene_game.h"
#include "game/match3_core/item_m3.h"
#include "game/match3_core/item_time_bomb.h"
#include "game/match3_core/move_patterns.h"
#include "tests/game/match3_core/flow_fixture.h"

namespace {

// Drags are given in screen points, so the item's world position goes through the main camera and
// its depth is dropped.
engine::Vector2 ScreenOf(ItemM3* item) {
  const engine::Vector3 p = engine::Camera::main()->WorldToScreenPoint(item->transform()->position());
  return {p.x, p.y};
}

// True only when a drag can be taken now. The null check comes first because the rest reads the
// manager, and the field is checked because Play dereferences it next.
bool ReadyForAMove(const LevelManagerM3* m) {
  return m && m->gameStatus() == GameStateM3::Playing && !m->dragBlocked && !m->findMatchesStarted && m->field();
}

// Plays up to `moves` moves, each once the board is still; stops when play stops.
int Play(SceneWorld& world, int moves) {
  int made = 0;
  while (made < moves) {
    // The wait also ends when the manager is gone or play has stopped, so a decided level does not
    // use up the full 20.
    const bool ready = world.rt.RunUntil(
        [&] {
          LevelManagerM3* m = world.manager();
          return !m || m->gameStatus() != GameStateM3::Playing ||
                 (ReadyForAMove(m) && FindPossibleMove(*m->field()).has_value());
        },
        20);
    LevelManagerM3* m = world.manager();
    // The wait succeeds for a stopped level too, so readiness is asked again here before the board
    // is touched.
    if (!ready || !ReadyForAMove(m)) break;
    // Safe to dereference only because the wait has just found a move on this same board and
    // nothing has run since.
    const auto [a, b] = *FindPossibleMove(*m->field());
    const int before = m->moveID;
    world.rt.Drag(ScreenOf(a), ScreenOf(b));
    world.rt.RunUntil([&] { return m->moveID != before || m->gameStatus() != GameStateM3::Playing; }, 2);
    // An unchanged moveID means the drag did not count as a move. Leaving here keeps the loop from
    // repeating the same drag forever.
    if (m->moveID == before) break;
    ++made;
  }
  return made;
}

// The state events, without those of every touch and turn, and with repeats folded.
std::vector<std::string> LevelEvents(const EventRecord& record) {
  // Repeats are folded against the last event kept, not the last one raised: A, OnCombo, A comes
  // out as a single A. The rfind calls with position 0 test for a prefix.
  std::vector<std::string> out;
  for (const std::string& e : record.events) {
    if (e.rfind("OnStartPlay", 0) == 0 || e.rfind("OnTurnEnd", 0) == 0 || e.rfind("OnCombo", 0) == 0) continue;
    if (out.empty() || out.back() != e) out.push_back(e);
  }
  return out;
}

// Only gives up and does not close the failed menu, so the level rests in GameOver, the end state
// its rows wait for.
void GiveUpWhenOffered(SceneWorld& world) {
  ASSERT_TRUE(world.rt.RunUntil([] { return MenuReferenceM3::THIS->PreFailed->activeSelf(); }, 5));
  MenuReferenceM3::THIS->PreFailed->GetComponent<AnimationEventManagerM3>()->GiveUp();
}

const std::vector<std::string> START = {"OnMapState@Map", "OnEnterGame@PrepareGame", "OnLevelLoaded@PrepareGame",
                                        "OnWaitForTutorial@Tutorial"};

// Appends to a copy, so START stays usable by itself for the bomb rows, which expect no further
// event.
std::vector<std::string> Then(const std::vector<std::string>& more) {
  std::vector<std::string> all = START;
  all.insert(all.end(), more.begin(), more.end());
  return all;
}

struct PlayCase {
  const char* name;
  int level;
  // What the level is made to be once play begins, then how it is played out.
  std::function<void(SceneWorld&)> play;
  // Waited for after play returns, so a row may leave the scene still on its way there.
  GameStateM3 end;
  std::vector<std::string> events;
};

const PlayCase PLAY_CASES[] = {
    {"MovesLevelWon", 1, [](SceneWorld& world) { Play(world, 20); }, GameStateM3::Win,
     Then({"OnMenuComplete@Win", "OnWin@Win"})},
    {"OutOfMoves", 1,
     [](SceneWorld& world) {
       // The bot may make 5 moves but the limit allows 2. After the second, play stops, Play
       // leaves its loop and returns 2.
       world.manager()->levelData->limit = 2;
       EXPECT_EQ(Play(world, 5), 2);
       GiveUpWhenOffered(world);
     },
     GameStateM3::GameOver, Then({"OnLose@GameOver"})},
    {"OutOfTime", 5,
     [](SceneWorld& world) {
       // The limit of 3 below is meant as time; on a level limited by moves it would never run out
       // by waiting.
       ASSERT_EQ(world.manager()->levelData->limitType, LIMIT::TIME);
       world.manager()->levelData->limit = 3;
       ASSERT_TRUE(world.RunUntilState(GameStateM3::PreFailed, 5));
       GiveUpWhenOffered(world);
     },
     GameStateM3::GameOver, Then({"OnLose@GameOver"})},
    {"NextBoard", 21,
     [](SceneWorld& world) {
       ASSERT_EQ(world.manager()->GetLastSubLevel(), 2);
       // A goal the first board never holds back, still open for the level.
       world.manager()->levelData->TargetCounters = {Goal(50, true)};
       Play(world, 1);
       ASSERT_TRUE(world.RunUntilState(GameStateM3::ChangeSubLevel, 10));
       ASSERT_TRUE(world.RunUntilState(GameStateM3::Playing, 10));
       // The same board under two counts: currentSubLevel starts at 1 and currentSublevelIndex at
       // 0, so the second board is 2 and 1.
       EXPECT_EQ(world.manager()->currentSubLevel, 2);
       EXPECT_EQ(world.manager()->levelData->currentSublevelIndex, 1);
     },
     GameStateM3::Playing, Then({"OnSublevelChanged@ChangeSubLevel"})},
    {"TimeBombAtZero", 1,
     [](SceneWorld& world) {
       // The item is told its next type first and then changed. The bomb's component may appear
       // only some steps later, hence the wait that follows.
       ItemM3* bomb = world.manager()->field()->GetItems(true).back();
       bomb->SetNextType(ItemsTypesM3::TimeBomb);
       bomb->ChangeType(nullptr, true, false);
       ASSERT_TRUE(world.rt.RunUntil(
           [&] {
             // The assignment inside the condition sets the timer to 0 and yields true, so the
             // wait ends in the very step the bomb is found.
             for (ItemM3* item : world.manager()->field()->GetItems())
               if (auto* timer = item->GetComponent<ItemTimeBomb>()) return (timer->timer = 0) == 0;
             return false;
           },
           2));
       Play(world, 1);
       ASSERT_TRUE(world.RunUntilState(GameStateM3::BombFailed, 10));
       ASSERT_TRUE(world.rt.RunUntil([] { return MenuReferenceM3::THIS->PreFailed->activeSelf(); }, 1));
     },
     GameStateM3::BombFailed, START},
    {"TimeBombCountsDownEachTurn", 1,
     [](SceneWorld& world) {
       ItemM3* bomb = world.manager()->field()->GetItems(true).back();
       bomb->SetNextType(ItemsTypesM3::TimeBomb);
       bomb->ChangeType(nullptr, true, false);
       // A weak reference, because the bomb is followed over several turns and could be destroyed
       // meanwhile; it then tests false instead of dangling.
       engine::WeakRef<ItemTimeBomb> timer;
       ASSERT_TRUE(world.rt.RunUntil(
           [&] {
             for (ItemM3* item : world.manager()->field()->GetItems())
               if (auto* found = item->GetComponent<ItemTimeBomb>()) timer = found;
             return static_cast<bool>(timer);
           },
           2));
       // Two turns are left: the first move brings it to 1, the second to 0, and the bomb goes
       // off.
       timer->timer = 2;
       // The count the player reads on the bomb.
       const auto shown = [&] {
         // The label is looked up on each call, and "none" turns a missing one into a readable
         // mismatch instead of a null access.
         engine::GameObject* label = timer->gameObject()->FindChild(TIME_BOMB_LABEL);
         return label ? label->GetComponent<engine::TextMesh>()->text : std::string("none");
       };
       // The timer was written directly, so one step must run before the label is read.
       world.rt.Step();
       EXPECT_EQ(shown(), "2");
       // One less at the end of each turn; nothing else sets it.
       ASSERT_EQ(Play(world, 1), 1);
       // The count drops at the end of the turn, later than the move itself, so it is waited for
       // and not read at once.
       ASSERT_TRUE(world.rt.RunUntil([&] { return timer && timer->timer == 1; }, 10));
       world.rt.Step();
       EXPECT_EQ(shown(), "1");
       Play(world, 1);
       ASSERT_TRUE(world.RunUntilState(GameStateM3::BombFailed, 10));
       ASSERT_TRUE(timer);
       EXPECT_EQ(timer->timer, 0);
     },
     GameStateM3::BombFailed, START},
};

class LevelPlayTest : public testing::TestWithParam<PlayCase> {};

TEST_P(LevelPlayTest, PlaysThroughTheSceneToItsEnd) {
  const PlayCase& c = GetParam();
  // Seeded before the scene is built, so that boards, refills and therefore the bot's moves repeat
  // from run to run.
  engine::Random::InitState(2026);
  SceneWorld world(c.level, 5);
  ASSERT_TRUE(world.RunUntilState(GameStateM3::Playing, 10));
  c.play(world);
  // On failure the message names the state the level was stuck in.
  ASSERT_TRUE(world.RunUntilState(c.end, 30)) << GameStateName(world.manager()->gameStatus());
  EXPECT_EQ(LevelEvents(world.record), c.events);
}

INSTANTIATE_TEST_SUITE_P(Shipped, LevelPlayTest, testing::ValuesIn(PLAY_CASES),
                         [](const testing::TestParamInfo<PlayCase>& info) { return std::string(info.param.name); });

TEST(LevelPlayTest, AWonLevelStoresItsResultAndPaysTheBabyOnce) {
  engine::Random::InitState(2026);
  SceneWorld world(1, 5);
  ASSERT_TRUE(world.RunUntilState(GameStateM3::Playing, 10));
  // Created once play has begun but before the win, so the component is there to receive the
  // coins.
  auto* hub = engine::GameObject::Create("Values_Scene_Game")->AddComponent<game::ValuesSceneGame>();
  const int moves = Play(world, 20);
  ASSERT_TRUE(world.RunUntilState(GameStateM3::Win, 30));
  const LevelManagerM3* m = world.manager();
  EXPECT_GT(moves, 0);
  EXPECT_EQ(engine::Prefs::GetInt("Level.001.StarsCount"), m->stars);
  EXPECT_EQ(engine::Prefs::GetInt("Score1"), LevelManagerM3::Score);
  // Winning level 1 opens the one after it, hence 2.
  EXPECT_EQ(engine::Prefs::GetInt("ReachedLevel"), 2);
  EXPECT_EQ(m->levelData->limit, 0);  // the moves left went into striped items
  // Time passes after the win so that a late or second payment would show: paid twice, the 12
  // coins would no longer match.
  world.rt.StepSeconds(2);
  EXPECT_EQ(hub->CoinsTemp, 12);
}

}  // namespace
