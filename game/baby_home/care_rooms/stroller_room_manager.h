#pragma once
// The bonus room's tap marks parent and its way home.
#include "engine/core/game_object.h"

namespace game {

class StrollerRoomManager : public engine::Behaviour {
 public:
  // Back to the hub, crediting one coin of the purse per coin picked up in this visit.
  void QuitGame();

  // Parent of the tap marks, under the room's canvas.
  engine::WeakRef<engine::GameObject> canvasCursor;
};

}  // namespace game
