/*
 * Carries a placed item from its value or size to its return to the pool. Each physics step
 * compares the item's top with the spawner's window. Blocks and food can go earlier, through
 * contact with the chain: a block loses one per accepted hit, food is used up at once. Hit may
 * give the item back to the pool, so it comes last in both contact handlers.
 */
#include "game/small_games/runner/spawn_items.h"

#include <string>

#include "engine/log/log.h"
#include "engine/physics/collision.h"
#include "engine/render/material.h"
#include "game/baby_home/care_rooms/care_room_hub.h"
#include "game/small_games/runner/audio_player_snake.h"
#include "game/small_games/runner/ball.h"
#include "game/small_games/runner/ball_managers.h"
#include "game/small_games/runner/ball_snake.h"
#include "game/small_games/runner/block_color_manager.h"
#include "game/small_games/runner/chain_rules.h"
#include "game/small_games/runner/runner_tags.h"
#include "game/small_games/runner/spawner.h"

namespace game::runner {

float SpawnItem::Top() const { return transform()->position().y + Extent(); }

// The top is compared, so an item goes only once it is wholly below. With the spawner at 5 the
// limit is -4.6: a block of extent 0.95 at -5.6 has its top at -4.65 and goes, at -5.5 it stays.
void SpawnItem::FixedUpdate() {
  Spawner* spawner = Spawner::Instance.get();
  if (!spawner) {
    engine::Log::Error("1");
    return;
  }
  if (Top() < spawner->Bottom()) DestroyPoolInstance();
}

void Block::SetValue(int newValue) {
  if (newValue == value) return;
  value = newValue;
  OnValueChange();
}

float Block::Extent() const {
  return boxCollider ? boxCollider->size.y * boxCollider->transform()->lossyScale().y / 2 : 0;
}

// Hit does not redraw a block that reaches 0, so a reused block would keep its last number and
// colour without this.
void Block::OnEnable() { OnValueChange(); }

void Block::OnValueChange() {
  if (valueTextComponent) valueTextComponent->text = std::to_string(value);
  BlockColorManager* colors = BlockColorManager::Instance.get();
  if (colors && colorImage) colorImage->material()->color = colors->GetBlockColor(value);
}

void Block::Hit() {
  value -= 1;
  if (value <= 0)
    DestroyPoolInstance();
  else
    OnValueChange();
}

// Collects the facts of the contact and lets chain_rules decide. Without a movement manager
// nothing counts as paused. The ball is used unchecked afterwards, so IsHit has to refuse a
// contact whose third field is false, as it is without a Ball or a snake.
void Block::UpdateCollision(const engine::Collision& collision) {
  if (collision.contacts.empty() || !collision.gameObject) return;
  Ball* ball = collision.gameObject->GetComponent<Ball>();
  BallSnake* snake = ball ? ball->GetBallSnake() : nullptr;
  BallMovementManager* pause = BallMovementManager::Instance.get();
  const chain_rules::BlockContact contact{collision.contacts.front().normal,
                                          collision.gameObject->CompareTag(RunnerTags::BALL),
                                          snake && snake->CanHit(ball), pause && !pause->CanHit()};
  if (!chain_rules::IsHit(contact)) return;
  // The manager and the ball are told while the block still has its old value and is out of the
  // pool.
  if (pause) pause->NotifyBallHitBlock(*this);
  ball->Hit(*this);
  Hit();
}

void Bar::SetHeight(float value) {
  if (value == height) return;
  height = value;
  OnSizeChange();
}

void Bar::SetWidth(float value) {
  if (value == width) return;
  width = value;
  OnSizeChange();
}

void Bar::OnSizeChange() {
  if (imageRectTransform) imageRectTransform->localScale = {width, height, imageRectTransform->localScale.z};
  // Deep enough for the physics world; the field lies in one plane.
  if (boxCollider) boxCollider->size = {width, height, 1};
}

void BallItem::SetValue(int newValue) {
  if (newValue == value) return;
  value = newValue;
  OnValueChange();
}

float BallItem::Extent() const { return top ? top->localPosition.y : 0; }

void BallItem::OnValueChange() {
  if (valueTextComponent) valueTextComponent->text = std::to_string(value);
}

void BallItem::Hit() {
  if (auto* sounds = ComponentOnObject<AudioPlayerSnake>(AudioPlayerSnake::AUDIO_PLAYER_SNAKE))
    sounds->PlayAudioPickFood();
  DestroyPoolInstance();
}

void BallItem::OnTriggerEnter(engine::Collider& other) {
  if (!other.gameObject()->CompareTag(RunnerTags::BALL)) return;
  Ball* ball = other.gameObject()->GetComponent<Ball>();
  if (!ball) return;
  // Without a snake the item is used up all the same, only no balls are added.
  if (BallSnake* snake = ball->GetBallSnake()) snake->CreateBalls(value);
  Hit();
}

}  // namespace game::runner
