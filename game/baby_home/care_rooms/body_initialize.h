#pragma once
// The baby's look in the kids room and the diaper room (undressed there), plus the kids
// room's own wall and floor style, which it reads and stores under keys of its own.
#include <string>

#include "game/baby_home/care_rooms/care_room_body.h"
#include "game/baby_home/care_rooms/rooms.h"

namespace game {

class MainKidsRoom;
class MainDR;
class MainStrollerRoom;

class BodyInitialize : public CareRoomBody {
 public:
  // Called once by the room's root, with the other root absent.
  void Initialize(MainKidsRoom* kidsRoot, MainDR* diaperRoot, Rooms room);
  // Stores the kids room's chosen wall and floor; an empty name is not written.
  void SetPrefs();

  std::string LastSelectedPlWallName;
  std::string LastSelectedPlFloorName;
  engine::WeakRef<MainKidsRoom> mainKidsRoom;
  engine::WeakRef<MainDR> mainDR;
  Rooms room = Rooms::PlayroomRoom;

 protected:
  void SetEyesStyle(bool european) override;
};

// The same look in the bonus room: no playroom style, always dressed.
class BodyInitializeStroller : public CareRoomBody {
 public:
  void Initialize(MainStrollerRoom* root);

  engine::WeakRef<MainStrollerRoom> main;

 protected:
  void SetEyesStyle(bool european) override;
};

}  // namespace game
