#pragma once
// The runner scene in a headless runtime, alone or opened from the real hub, with short
// ways to its chain, score, generator and pools.
#include <gtest/gtest.h>

#include <vector>

#include "../../baby_home/hub_fixture.h"
#include "engine/core/transform.h"
#include "engine/prefs/prefs.h"
#include "game/small_games/runner/audio_player_snake.h"
#include "game/small_games/runner/ball.h"
#include "game/small_games/runner/ball_managers.h"
#include "game/small_games/runner/ball_snake.h"
#include "game/small_games/runner/event_manager_snake.h"
#include "game/small_games/runner/factories.h"
#include "game/small_games/runner/game_controller.h"
#include "game/small_games/runner/score_manager.h"
#include "game/small_games/runner/spawner.h"

namespace game::testing {

class RunnerTest : public HubTest {
 protected:
  // The runner by itself, its first frame run: time stands still until play.
  void LoadRunnerAlone() {
    StartRuntime();
    rt().LoadScene(GameScenes::SCENE_SNAKE);
    rt().Step();
  }
  // A game whose head climbs into a block of 20: the five balls are lost, the game ends.
  void LoseEveryBall(int storedBest) {
    LoadRunnerAlone();
    engine::Prefs::SetInt(runner::BallSnake::PREF_SNAKE_HIGH_SCORE, storedBest);
    ClearField();
    PlaceBlock(HeadPosition() + engine::Vector3{0, 2, 0}, 20);
    PressPlay();
    ASSERT_TRUE(rt().RunUntil([this] { return snake().BallCount() == 0; }, 5));
  }
  void PressPlay() { ASSERT_TRUE(rt().Click(runner::GameController::BUTTON_SNAKE_PLAY)); }

  runner::BallSnake& snake() { return *runner::BallSnake::Instance.get(); }
  runner::ScoreManager& score() { return *runner::ScoreManager::Instance.get(); }
  runner::GameController& controller() { return *runner::GameController::Instance.get(); }
  runner::Spawner& spawner() { return *runner::Spawner::Instance.get(); }
  engine::Vector3 HeadPosition() { return snake().balls.front()->transform()->position(); }

  // Every active item of a pool's kind in play (not parked).
  template <class T>
  std::vector<T*> InPlay(engine::GameObject* root) {
    std::vector<T*> out;
    for (engine::GameObject* child : root->children())
      if (T* item = child->GetComponent<T>(); item && child->activeSelf()) out.push_back(item);
    return out;
  }
  std::vector<runner::Block*> Blocks() { return InPlay<runner::Block>(runner::BlockFactory::Instance->blocksRoot.get()); }
  std::vector<runner::BallItem*> Foods() {
    return InPlay<runner::BallItem>(runner::BallItemFactory::Instance->ballItemsRoot.get());
  }
  // Takes every block and food item out of play, so a test lays out its own.
  void ClearField() {
    for (runner::Block* block : Blocks()) block->DestroyPoolInstance();
    for (runner::BallItem* food : Foods()) food->DestroyPoolInstance();
  }
  // How often the runner's own player has played `clip`.
  long PlayedBySnake(const std::string& clip) {
    const auto& plays = engine::AudioSystem::Current().plays();
    return std::count_if(plays.begin(), plays.end(), [&](const engine::AudioPlay& p) {
      return p.clip == clip && p.source == runner::AudioPlayerSnake::AUDIO_PLAYER_SNAKE;
    });
  }
  runner::Block* PlaceBlock(engine::Vector3 at, int value) {
    runner::Block* block = runner::BlockFactory::Instance->CreateBlock();
    block->SetValue(value);
    block->transform()->SetPosition(at);
    return block;
  }
};

}  // namespace game::testing
