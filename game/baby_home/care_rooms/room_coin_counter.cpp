/*
 * Keeps one coin counter per room kind for the whole runtime. Awake claims the slot its subclass
 * names, or removes the object when another counter already holds it. Pickups then go through
 * UpdateCoinsCount, which adds to the count and rewrites the label.
 */
#include "game/baby_home/care_rooms/room_coin_counter.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/ui/text.h"

namespace game {
namespace {

struct RoomCoinCounters : engine::Service {
  engine::WeakRef<RoomCoinCounter> kidRoom;
  engine::WeakRef<RoomCoinCounter> stroller;
};

RoomCoinCounters& Counters() { return engine::Runtime::Current()->GetService<RoomCoinCounters>(); }

}  // namespace

void RoomCoinCounter::Awake() {
  engine::WeakRef<RoomCoinCounter>& slot = InstanceSlot();
  // An empty slot, or one that already holds this counter, goes on to the claim below.
  if (slot && slot.get() != this) {
    // Off at once, so that name lookups during this frame find the kept counter.
    gameObject()->SetActive(false);
    engine::Destroy(gameObject());
    return;
  }
  slot = this;
  engine::SceneManager::DontDestroyOnLoad(gameObject());
}

void RoomCoinCounter::UpdateCoinsCount(int value) {
  CoinsCount += value;
  // The count has already changed, so a missing label loses no coins.
  if (engine::GameObject* label = engine::GameObject::Find(textCoinsName_))
    if (auto* text = label->GetComponent<engine::Text>()) text->text = std::to_string(CoinsCount);
}

engine::WeakRef<RoomCoinCounter>& ValuesKidRoom::InstanceSlot() const { return Counters().kidRoom; }

// The cast holds because Awake fills this slot only through ValuesKidRoom's own InstanceSlot.
ValuesKidRoom* ValuesKidRoom::instance() { return static_cast<ValuesKidRoom*>(Counters().kidRoom.get()); }

engine::WeakRef<RoomCoinCounter>& ValuesStroller::InstanceSlot() const { return Counters().stroller; }

ValuesStroller* ValuesStroller::instance() { return static_cast<ValuesStroller*>(Counters().stroller.get()); }

}  // namespace game
