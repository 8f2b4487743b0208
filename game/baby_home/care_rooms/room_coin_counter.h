#pragma once
// A care room's coin counter that outlives the room's scene: the first one made stays
// (kept across loads), and the copy each later load of the room brings removes itself,
// so the count of one visit is handed over on the way home. The count shows on the
// room's text, looked up by name on every change so it is the text of the room loaded now.
#include "engine/core/component.h"
#include "game/baby_home/care_rooms/main_prefs_kids_room.h"
#include "game/baby_home/care_rooms/main_prefs_stroller_room.h"

namespace game {

class RoomCoinCounter : public engine::Behaviour {
 public:
  // Coins counted during the current visit.
  int CoinsCount = 0;

  void UpdateCoinsCount(int value);
  void ResetCoinsCount() { CoinsCount = 0; }

  void Awake() override;

 protected:
  explicit RoomCoinCounter(const char* textCoinsName) : textCoinsName_(textCoinsName) {}
  // This runtime's one live counter of the room kind.
  virtual engine::WeakRef<RoomCoinCounter>& InstanceSlot() const = 0;

 private:
  const char* textCoinsName_;
};

class ValuesKidRoom : public RoomCoinCounter {
 public:
  ValuesKidRoom() : RoomCoinCounter(MainPrefsKidsRoom::TEXT_COINS) {}
  static ValuesKidRoom* instance();

 protected:
  engine::WeakRef<RoomCoinCounter>& InstanceSlot() const override;
};

class ValuesStroller : public RoomCoinCounter {
 public:
  ValuesStroller() : RoomCoinCounter(MainPrefsStrollerRoom::TEXT_COINS) {}
  static ValuesStroller* instance();

 protected:
  engine::WeakRef<RoomCoinCounter>& InstanceSlot() const override;
};

}  // namespace game
