#pragma once
// The chain: its balls (0 is the head) and the trail the head leaves, along which the
// other balls are laid every frame; the head's loss on a hit; the count it shows.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/runtime_value.h"
#include "engine/render/text_mesh.h"

namespace game::runner {

class Ball;
class Block;

class BallSnake : public engine::Behaviour {
 public:
  static constexpr const char* PREF_SNAKE_HIGH_SCORE = "PREF_SNAKE_HIGH_SCORE";
  static inline engine::RuntimeRef<BallSnake> Instance;

  std::vector<engine::WeakRef<Ball>> balls;
  std::vector<engine::Vector3> points;
  float spacing = 0.75f;
  float trailResolution = 0.1f;
  int startBallCount = 5;
  // The count that travels with the head.
  engine::WeakRef<engine::TextMesh> valueTextComponent;

  int BallCount() const { return static_cast<int>(balls.size()); }

  void LaunchSnake(const engine::Vector3& position);
  // Adds balls at the end of the chain; none below 1.
  void CreateBalls(int ballCount);
  void SetMainBall();
  void UpdateSnake();
  void UpdateText();
  bool CanHit(const Ball* ball) const;
  // The head is lost: false, with nothing changed, for any other ball.
  bool Hit(Ball* ball, Block* block);

  void Awake() override;
  void Start() override;
  void LateUpdate() override;

 private:
  Ball* Head() const { return balls.empty() ? nullptr : balls.front().get(); }
  void GameOver();

  engine::WeakRef<Ball> mainBall;
};

}  // namespace game::runner
