/*
 * PlayLevel starts a test runtime, brings the level on screen with OpenLevel, then calls Bot::Move
 * until that returns false or the game time is used up. Move waits for the board to settle, picks
 * a swap, drags it across the screen and takes a changed moveID as proof that the game accepted
 * it. Refused pairs are remembered between calls, so the next choice passes over them until a move
 * is accepted.
 */
#include "tools/m3_bot/bot_player.h"

#include <random>
#include <set>
#include <utility>

#include "app/scene_table.h"
#include "engine/prefs/prefs.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/testing/test_runtime.h"
#include "engine/time/clock.h"
#include "engine/time/time.h"
#include "game/match3_core/field_board_m3.h"
#include "game/match3_core/level_manager_m3.h"
#include "game/match3_core/move_patterns.h"
#include "game/match3_meta/crossscene_data.h"
#include "game/match3_meta/map_level.h"
#include "game/match3_meta/tutorial_manager_m3.h"
#include "game/shared/game_scenes.h"
#include "tools/m3_bot/move_choice.h"

namespace {

// Game time a level may take before the bot gives up on it.
constexpr double MOVES_LEVEL_SECONDS = 900;
constexpr double SETTLE_SECONDS = 30;
constexpr int MAX_REFUSALS = 10;
// How far a finger drags an item to swap it.
constexpr float HAND_PIXELS = 60;
constexpr int HAND_ATTEMPTS = 3;
// Used twice after a win: 20 seconds before the skipping tap and up to 20 more after it.
constexpr double PATIENCE_SECONDS = 20;

// PreWinAnimations and PreFailed count too, so no more moves are made from there on; PlayLevel
// waits for Win itself.
bool Decided(GameStateM3 s) {
  return s == GameStateM3::PreWinAnimations || s == GameStateM3::Win || s == GameStateM3::PreFailed ||
         s == GameStateM3::GameOver || s == GameStateM3::BombFailed;
}

// The field is tested too, so a true result lets the caller dereference m.field().
bool ReadyForAMove(const LevelManagerM3& m) {
  return m.gameStatus() == GameStateM3::Playing && !m.dragBlocked && !m.findMatchesStarted && m.field();
}

engine::Vector2 ScreenOf(const ItemM3* item) {
  const engine::Vector3 p = engine::Camera::main()->WorldToScreenPoint(item->transform()->position());
  return {p.x, p.y};
}

// Opens the level as a child does: the map shows the last level reached, and its marker
// is tapped (today's gift taken, so that no popup comes first).
bool OpenLevel(engine::TestRuntime& rt, int level) {
  // Written before the scene loads, so that its start-up finds them in place.
  engine::Prefs::SetInt("Lauched", 1);
  engine::Prefs::SetInt("Lifes", 5);
  engine::Prefs::SetInt("ReachedLevel", level);
  engine::Prefs::SetString("DateReward", engine::Clock::Now().ToString());
  app::RegisterScenes();
  rt.LoadScene(game::GameScenes::SCENE_MATCH_3_CANDOREL);
  rt.Step(3);
  bool tapped = false;
  for (MapLevel* marker : engine::FindObjectsOfType<MapLevel>()) {
    engine::Camera* camera = engine::Camera::main();
    if (marker->Number != level || !marker->gameObject()->activeInHierarchy() || !camera) continue;
    const engine::Vector3 at = camera->WorldToScreenPoint(marker->transform()->position());
    rt.Tap({at.x, at.y});
    tapped = true;
    break;
  }
  if (!tapped) return false;
  const auto menuShown = [] {
    engine::GameObject* canvas = engine::GameObject::Find("CanvasGlobal");
    engine::GameObject* popup = canvas ? canvas->FindChild("MenuPlay") : nullptr;
    return popup && popup->activeInHierarchy();
  };
  if (!rt.RunUntil(menuShown, 5)) return false;
  rt.Advance(0.6);
  return rt.Click("Play");
}

class Bot {
 public:
  Bot(engine::TestRuntime& rt, unsigned seed) : rt_(rt), coin_(seed) {}

  // One move, or false when none is made before the level is decided or it stalls.
  bool Move(BotResult& result) {
    // Ends early on whatever Move can act on: the manager gone, the level decided, a hand shown,
    // or a swap available. Past the two returns below, a false value means the 30 seconds ran out.
    const bool ready = rt_.RunUntil(
        [] {
          LevelManagerM3* m = LevelManagerM3::THIS.get();
          return !m || Decided(m->gameStatus()) || ShowsTheHand(*m) ||
                 (ReadyForAMove(*m) && HasPossibleMove(*m->field()));
        },
        SETTLE_SECONDS);
    LevelManagerM3* m = LevelManagerM3::THIS.get();
    if (!m || Decided(m->gameStatus())) return false;
    if (ShowsTheHand(*m)) return FollowTheHand(*m, result);
    if (!ready) {
      // A board that is ready after the timeout can only have lacked a possible move, so that is
      // tested first.
      result.end = ReadyForAMove(*m) ? std::string("no move left and no shuffle")
                   : m->gameStatus() != GameStateM3::Playing ? "stalled in " + std::string(GameStateName(m->gameStatus()))
                   : m->findMatchesStarted                   ? std::string("stalled with the match search running")
                                                             : std::string("stalled with input blocked");
      return false;
    }
    // A move the copy cannot try (a swap it does not know) is still a move.
    auto choice = Choose(*m);
    // This search does not consult refused_, so it can offer a refused pair again; the refusal
    // count is what ends such a loop.
    if (!choice) choice = FindPossibleMove(*m->field());
    if (!choice) {
      result.end = "no move found";
      return false;
    }
    const int before = m->moveID;
    rt_.Drag(ScreenOf(choice->first), ScreenOf(choice->second));
    rt_.RunUntil([m, before] { return m->moveID != before || m->gameStatus() != GameStateM3::Playing; }, 2);
    // Without a new moveID the swap was not taken. True still tells PlayLevel to call again; the
    // tenth refusal in a row returns false.
    if (m->moveID == before) {
      refused_.insert(*choice);
      if (++refusals_ < MAX_REFUSALS) return true;
      result.end = "every move refused";
      return false;
    }
    refusals_ = 0;
    // The board has changed, so a pair refused before may work now.
    refused_.clear();
    ++result.moves;
    return true;
  }

 private:
  // A tutorial shows a hand making the move it teaches, and takes only that move.
  static const HandTutorialM3* Hand() {
    for (const HandTutorialM3* hand : engine::FindObjectsOfType<HandTutorialM3>())
      if (hand->isActiveAndEnabled() && hand->tipItem) return hand;
    return nullptr;
  }
  static bool ShowsTheHand(const LevelManagerM3& m) { return m.tutorialTime && Hand(); }

  // A child whose swap did not take (the board was still busy) tries again.
  bool FollowTheHand(LevelManagerM3& m, BotResult& result) {
    const int before = m.moveID;
    for (int attempt = 0; attempt < HAND_ATTEMPTS && m.moveID == before && m.tutorialTime; ++attempt) {
      const HandTutorialM3* hand = Hand();
      if (!hand) break;
      const engine::Vector2 from = ScreenOf(hand->tipItem.get());
      const engine::Vector3 way = hand->vDirection;
      // With vDirection (1, 0), an item at (200, 300) is dragged to (260, 300).
      rt_.Drag(from, {from.x + way.x * HAND_PIXELS, from.y + way.y * HAND_PIXELS});
      rt_.RunUntil([&m, before] { return m.moveID != before || !m.tutorialTime; }, 2);
    }
    if (m.moveID == before && m.tutorialTime) {
      result.end = "the tutorial's move was refused";
      return false;
    }
    // If the tutorial ended without a new moveID, play goes on but no move is counted.
    if (m.moveID != before) ++result.moves;
    return true;
  }

  // Scores each neighbouring pair once, by looking only at the next column and the next row, and
  // returns nothing when no pair passes the tests. TrySwap gets the model by value, so every trial
  // starts from the same board.
  std::optional<std::pair<ItemM3*, ItemM3*>> Choose(const LevelManagerM3& m) {
    const FieldBoardM3& board = *m.field();
    const BoardModel model = CopyBoard(board, m.levelData->enableMarmalade);
    const OpenGoals goals = ReadGoals(*m.levelData);
    // Weigh adds whole numbers, so a jitter below 1 decides only between equal scores: 5 plus 0.9
    // still loses to 6.
    std::uniform_real_distribution<double> jitter(0, 1);
    std::optional<std::pair<ItemM3*, ItemM3*>> best;
    double bestScore = -1;
    for (int i = 0; i < static_cast<int>(model.cells.size()); ++i) {
      const ModelCell& a = model.cells[static_cast<std::size_t>(i)];
      if (!a.source) continue;
      const int col = i % model.cols;
      // With 9 columns, cell 8 has no neighbour in its row: 9 would be the first cell of the next
      // row, so -1 stands in. Its other neighbour is 17; from the last row that index falls past
      // the end and is skipped.
      for (int j : {col + 1 < model.cols ? i + 1 : -1, i + model.cols}) {
        if (j < 0 || j >= static_cast<int>(model.cells.size())) continue;
        const ModelCell& b = model.cells[static_cast<std::size_t>(j)];
        if (!b.source || refused_.count({a.source, b.source}) || !SwapMakesLine(board, a.source, b.source)) continue;
        const double score = Weigh(TrySwap(model, i, j), goals) + jitter(coin_);
        if (score > bestScore) {
          bestScore = score;
          best = {a.source, b.source};
        }
      }
    }
    return best;
  }

  engine::TestRuntime& rt_;
  std::mt19937 coin_;
  std::set<std::pair<ItemM3*, ItemM3*>> refused_;
  int refusals_ = 0;
};

}  // namespace

BotResult PlayLevel(int level, unsigned seed) {
  engine::TestRuntime::Options options;
  options.seed = seed;
  engine::TestRuntime rt(options);
  BotResult result;
  const auto played = [] { return static_cast<double>(engine::Time::time()); };
  if (!OpenLevel(rt, level)) {
    result.end = "could not open the level";
    return result;
  }
  const auto playing = [] {
    const GameStateM3 s = LevelManagerM3::GetGameStatus();
    return LevelManagerM3::THIS && (s == GameStateM3::Playing || s == GameStateM3::Tutorial);
  };
  if (!rt.RunUntil(playing, 15)) {
    result.end = "never played";
    return result;
  }
  // Counted from the first playable moment, so the map and loading are left out.
  const double start = played();
  Bot bot(rt, seed);
  while (played() - start < MOVES_LEVEL_SECONDS && bot.Move(result)) {
  }
  LevelManagerM3* m = LevelManagerM3::THIS.get();
  if (m && (m->gameStatus() == GameStateM3::PreWinAnimations || m->gameStatus() == GameStateM3::Win)) {
    // A child who has watched the bonuses go off for a while taps to skip the rest.
    const auto won = [] { return LevelManagerM3::GetGameStatus() == GameStateM3::Win; };
    if (!rt.RunUntil(won, PATIENCE_SECONDS)) {
      rt.Tap({360, 640});
      rt.RunUntil(won, PATIENCE_SECONDS);
    }
  }
  m = LevelManagerM3::THIS.get();
  result.seconds = played() - start;
  if (m) {
    result.won = m->gameStatus() == GameStateM3::Win;
    // A reason set by Move is kept; otherwise the game's state is reported, also when the time ran
    // out.
    if (result.end.empty()) result.end = GameStateName(m->gameStatus());
    if (m->levelData) result.goalsLeft = ReadGoals(*m->levelData).Total();
  }
  return result;
}
