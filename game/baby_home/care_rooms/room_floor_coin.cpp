/*
 * Takes a coin from spinning to removal. OnTriggerEnter handles the pickup once: flag, count,
 * sound, then the check for remaining coins. Update does the visible part, turning the coin and
 * shrinking it after the flag is set.
 */
#include "game/baby_home/care_rooms/room_floor_coin.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/time/random.h"
#include "engine/time/time.h"
#include "game/baby_home/care_rooms/care_room_hub.h"
#include "game/baby_home/care_rooms/room_coin_counter.h"
#include "game/shared/dialog_set.h"

namespace game {

int RoomFloorCoin::CoinsLeftToCollect(const char* coinsName) {
  engine::GameObject* coins = engine::GameObject::Find(coinsName);
  if (!coins) return 0;
  int left = 0;
  // Children without a coin component are skipped, and a missing parent object gives 0.
  for (engine::GameObject* child : coins->children())
    if (auto* coin = child->GetComponent<RoomFloorCoin>(); coin && !coin->IsPickedUp) ++left;
  return left;
}

void RoomFloorCoin::Start() {
  SpeedRotation = engine::Random::Range(90.0f, 110.0f);
  IsProcessing = true;
}

void RoomFloorCoin::OnTriggerEnter(engine::Collider& other) {
  if (IsPickedUp || other.gameObject()->name != names_.player) return;
  // Set before the count of remaining coins below, so this coin is left out of it; it also blocks
  // a second contact while the coin shrinks.
  IsPickedUp = true;
  if (RoomCoinCounter* counter = Counter()) counter->UpdateCoinsCount(1);
  if (auto* ring = ComponentOnObject<engine::AudioSource>(names_.audioCoinCollect)) ring->Play();
  // Counted by what is left to pick up: a coin still shrinking away is taken already, so
  // two pickups close together still open the dialog on the last one.
  if (CoinsLeftToCollect(names_.coins) > 0) return;
  if (DialogSet* forms = Forms()) forms->ShowForm(AllCoinsForm());
}

void RoomFloorCoin::Update() {
  if (!IsProcessing) return;
  const float dt = engine::Time::deltaTime();
  engine::Transform* t = transform();
  if (IsPickedUp) {
    // Removes a share of the current scale: at 60 frames per second that is 6/60 = 0.1, so a coin
    // of scale 1 falls below 0.01 after 44 frames. The clamp keeps a frame longer than 1/6 s from
    // turning the scale negative.
    t->localScale -= t->localScale * std::clamp(dt * SPEED_TRANSFORM, 0.0f, 1.0f);
    if (t->localScale.x < 0.01f) {
      IsProcessing = false;
      engine::Destroy(gameObject());
    }
  }
  t->Rotate(engine::Vec3::up, dt * SpeedRotation);
}

}  // namespace game
