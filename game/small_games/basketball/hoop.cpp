/*
 * Turns a ball falling through the trigger into points, a floating text, a copy of the effect and,
 * for a special ball, a basket that grows for a while. OnTriggerEnter filters the ball and raises
 * OnScore, which GameManager listens to. The growth is a chain of routines on the parent object:
 * IncreaseSize scales it, waits, then runs ShrinkBack, and both scale through DecreaseSize.
 * `effectIncreaseIsOn` stays set from the first step to the end of the shrink, so that growths do
 * not overlap, and `growth_` lets game over cut the chain short.
 */
#include "game/small_games/basketball/hoop.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/time/time.h"
#include "game/small_games/basketball/ball_flags.h"
#include "game/small_games/basketball/basketball_rules.h"
#include "game/small_games/basketball/game_manager.h"

namespace game::basketball {
namespace {

const char* const BALL_TAG = "Ball";

}  // namespace

void Hoop::Awake() {
  instance = this;
  // The trigger is a child of the basket, so it is the parent's scale that is saved, before any
  // growth changes it.
  if (engine::GameObject* basket = gameObject()->parent()) origSize = basket->transform()->localScale;
}

void Hoop::OnEnable() { game_over_ = GameManager::OnGameOver->Add([this] { GameOverCalled(); }); }

void Hoop::OnDisable() { game_over_ = engine::Subscription(); }

void Hoop::OnDestroy() {
  if (instance.get() == this) instance = nullptr;
}

void Hoop::OnTriggerEnter(engine::Collider& other) {
  engine::GameObject* ball = other.gameObject();
  if (!TagContains(ball->tag, BALL_TAG)) return;
  auto* flags = ball->GetComponent<BallFlags>();
  engine::Rigidbody* body = other.attachedRigidbody();
  // Only on the way down, and once per launch: a ball rising through, or entering again
  // after a bounce, does not score again.
  if (!flags || flags->scored || !body || body->velocity.y >= 0) return;
  flags->scored = true;

  // Has to come before the text is written below, because it points `floTxtText` at the new copy.
  ShowFloatingText();
  if (engine::GameObject* original = effect.get()) {
    engine::GameObject* copy =
        engine::Instantiate(original, original->transform()->position(), original->transform()->rotation());
    copy->SetActive(true);
  }
  // The shot is judged with the streak as it stood before it; the result brings both the points
  // and the streak for the next ball.
  const ShotScore shot = ScoreShot(flags->touchedRing, scoreToGive);
  scoreToGive = shot.nextStreak;
  OnScore->Raise(shot.points);
  if (engine::Text* text = floTxtText.get()) text->text = "+" + std::to_string(scoreToGive);

  engine::GameObject* basket = gameObject()->parent();
  // A special ball that scores while the basket is still grown neither restarts nor extends the
  // growth.
  if (basket && TagContains(ball->tag, specialBallName) && !effectIncreaseIsOn)
    growth_ = StartRoutine(IncreaseSize(basket, INCREASE_SIZE_TIME, engine::Vec3::one));
}

void Hoop::ShowFloatingText() {
  engine::GameObject* original = floatingText.get();
  if (!original) return;
  engine::GameObject* copy = engine::Instantiate(original, CanvasFloating.get());
  copy->SetActive(true);
  floTxtText = copy->GetComponentInChildren<engine::Text>();
  if (floTxtText) floTxtText->color = RandomHsvColor();
  // The copy is removed after 1 second if it has no animator to give a length.
  float length = 1;
  if (auto* animator = copy->GetComponent<engine::Animator>()) length = animator->GetCurrentAnimatorStateInfo(0).length;
  engine::Destroy(copy, length);
}

void Hoop::GameOverCalled() {
  engine::GameObject* basket = gameObject()->parent();
  if (!effectIncreaseIsOn || !basket) return;
  // The running growth has to stop first, or its later steps would go on writing the scale while
  // the basket shrinks.
  StopRoutine(growth_);
  // Uses the size saved in Awake, since the size IncreaseSize remembered ends with the stopped
  // routine.
  growth_ = StartRoutine(ShrinkBack(basket, origSize));
}

engine::Routine Hoop::IncreaseSize(engine::WeakRef<engine::GameObject> go, float increaseSizeTime,
                                   engine::Vector3 targetSize) {
  // Read before the scaling starts, because the way back needs the size from before the growth.
  const engine::Vector3 from = go->transform()->localScale;
  effectIncreaseIsOn = true;
  co_await DecreaseSize(go, increaseSizeTime, targetSize);
  co_await engine::Seconds(GROWN_SECONDS);
  co_await ShrinkBack(go, from);
}

engine::Routine Hoop::ShrinkBack(engine::WeakRef<engine::GameObject> go, engine::Vector3 size) {
  co_await DecreaseSize(go, SHRINK_TIME, size);
  effectIncreaseIsOn = false;
}

engine::Routine Hoop::DecreaseSize(engine::WeakRef<engine::GameObject> go, float sizeTime, engine::Vector3 targetSize) {
  if (!go) co_return;
  const engine::Vector3 from = go->transform()->localScale;
  float t = 0;
  // Runs until `t` has passed `sizeTime`, so the last share given to SlerpVector is above 1: over
  // 1 second with frames of 0.4 the shares are 0.4, 0.8 and 1.2.
  while (t <= sizeTime) {
    co_await engine::EndOfFrame();
    // The object may have been destroyed during the wait, so it is checked again before each
    // write.
    if (!go) co_return;
    t += engine::Time::deltaTime();
    go->transform()->localScale = SlerpVector(from, targetSize, t / sizeTime);
  }
}

}  // namespace game::basketball
