#pragma once
// The basketball scene in a headless runtime, alone or opened from the real hub, with
// short ways to its manager, hoop, pool and launcher, and synthetic contacts that stand
// for a ball touching the ring, dropping through the hoop or landing on the floor.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../../baby_home/hub_fixture.h"
#include "engine/audio/audio_system.h"
#include "engine/core/transform.h"
#include "engine/physics/collision.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/physics/rigidbody.h"
#include "game/small_games/basketball/auto_shoot.h"
#include "game/small_games/basketball/ball_flags.h"
#include "game/small_games/basketball/ball_pooling.h"
#include "game/small_games/basketball/check_ball_hit.h"
#include "game/small_games/basketball/game_manager.h"
#include "game/small_games/basketball/hoop.h"
#include "game/small_games/basketball/mouse_drag.h"
#include "game/small_games/basketball/prefs_basketball.h"
#include "game/small_games/basketball/trigger_game_over.h"

namespace game::testing {

class BasketballTest : public HubTest {
 protected:
  using Names = basketball::PrefsBasketball;

  void LoadAlone() {
    StartRuntime();
    rt().LoadScene(GameScenes::SCENE_BASKETBALL);
    rt().Step();
    Listen();
  }
  void OpenFromHub() {
    StartHub();
    switcher().OpenTheGame(GameSwitcher::SCENE_BASKETBALL, true);
    rt().Step(3);
    Listen();
  }
  // Records every score and miss the game's parts raise.
  void Listen() {
    scored_ = basketball::Hoop::OnScore->Add([this](int points) { points_.push_back(points); });
    missed_ = basketball::TriggerGameOver::OnBallMissed->Add([this] { ++misses_; });
  }

  basketball::GameManager& game() { return *basketball::GameManager::instance.get(); }
  basketball::Hoop& hoop() { return *basketball::Hoop::instance.get(); }
  basketball::BallPooling& pool() { return *basketball::BallPooling::instance.get(); }
  basketball::AutoShoot& launcher() { return *game().autoShoot.get(); }
  engine::GameObject& basket() { return *hoop().gameObject()->parent(); }
  bool Shown(const engine::WeakRef<engine::GameObject>& object) { return object && object->activeInHierarchy(); }

  // A ball as the launcher hands it out: placed, switched on, its flags clear.
  engine::GameObject* Launch() { return launcher().GetNextBall()->gameObject(); }

  // Synthetic contacts, delivered to the parts as the physics world would.
  void TouchRing(engine::GameObject* ball) {
    engine::Collision contact;
    contact.gameObject = ball;
    contact.collider = ball->GetComponent<engine::Collider>();
    basket().GetComponentInChildren<basketball::CheckBallHit>()->OnCollisionEnter(contact);
  }
  void EnterHoop(engine::GameObject* ball, float verticalSpeed = -3) {
    ball->GetComponent<engine::Rigidbody>()->velocity = {0, verticalSpeed, 0};
    hoop().OnTriggerEnter(*ball->GetComponent<engine::Collider>());
  }
  void Land(engine::GameObject* ball) {
    rt().Find("Floor")->GetComponent<basketball::TriggerGameOver>()->OnTriggerEnter(
        *ball->GetComponent<engine::Collider>());
  }

  // How often a clip has been played so far.
  long Played(const std::string& clip) {
    const auto& plays = engine::AudioSystem::Current().plays();
    return std::count_if(plays.begin(), plays.end(), [&](const engine::AudioPlay& p) { return p.clip == clip; });
  }
  long Launches() { return Played("basketball_bounce"); }

  std::vector<int> points_;
  int misses_ = 0;

 private:
  engine::Subscription scored_, missed_;
};

}  // namespace game::testing
