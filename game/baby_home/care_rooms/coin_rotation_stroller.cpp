#include "game/baby_home/care_rooms/coin_rotation_stroller.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/time/random.h"
#include "engine/time/time.h"
#include "game/baby_home/care_rooms/care_room_forms.h"
#include "game/baby_home/care_rooms/care_room_hub.h"
#include "game/baby_home/care_rooms/main_prefs_stroller_room.h"
#include "game/baby_home/care_rooms/main_stroller_room.h"
#include "game/baby_home/care_rooms/room_coin_counter.h"

namespace game {

int CoinRotationStroller::CoinsLeftToCollect() {
  engine::GameObject* coins = engine::GameObject::Find(MainPrefsStrollerRoom::COINS);
  if (!coins) return 0;
  int left = 0;
  for (engine::GameObject* child : coins->children())
    if (auto* coin = child->GetComponent<CoinRotationStroller>(); coin && !coin->IsPickedUp) ++left;
  return left;
}

bool CoinRotationStroller::CheckForAllCoinsCollection() { return CoinsLeftToCollect() == 0; }

void CoinRotationStroller::Start() {
  SpeedRotation = engine::Random::Range(90.0f, 110.0f);
  IsProcessing = true;
}

void CoinRotationStroller::OnTriggerEnter(engine::Collider& other) {
  if (IsPickedUp || other.gameObject()->name != MainPrefsStrollerRoom::PLAYER) return;
  IsPickedUp = true;
  if (auto* counter = ComponentOnObject<ValuesStroller>(MainPrefsStrollerRoom::VALUES_STROLLER_ROOM))
    counter->UpdateCoinsCount(1);
  if (auto* ring = ComponentOnObject<engine::AudioSource>(MainPrefsStrollerRoom::AUDIO_COIN_COLLECT)) ring->Play();
  if (!CheckForAllCoinsCollection()) return;
  auto* root = ComponentOnObject<MainStrollerRoom>(MainPrefsStrollerRoom::CLASS_OBJECT);
  if (root && root->m_Forms) root->m_Forms->ShowForm(FormsStrollerRoom::FORM_COLLECT_ALL_COINS);
}

void CoinRotationStroller::Update() {
  if (!IsProcessing) return;
  const float dt = engine::Time::deltaTime();
  engine::Transform* t = transform();
  if (IsPickedUp) {
    t->localScale -= t->localScale * std::clamp(dt * SPEED_TRANSFORM, 0.0f, 1.0f);
    if (t->localScale.x < 0.01f) {
      IsProcessing = false;
      engine::Destroy(gameObject());
    }
  }
  t->Rotate(engine::Vec3::up, dt * SpeedRotation);
}

}  // namespace game
