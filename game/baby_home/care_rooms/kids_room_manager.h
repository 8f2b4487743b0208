#pragma once
// The kids room's own lighting and its way home; the toys' seats and the baby's moves
// come with the room's play.
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace game {

class MainKidsRoom;

class KidsRoomManager : public engine::Behaviour {
 public:
  // Stores the root and lights the room.
  void Initialize(MainKidsRoom* root);
  // Fog off and the room's ambient colours, only when opened from the hub (the hub puts
  // its own lighting back on close).
  void EnableFogAndNewLightning();
  // "Button_Toy_Exit"; least form until the toys come.
  void ExitFromToy() {}
  // Back to the hub, crediting the coins counted in this visit.
  void QuitGame();

  engine::Color ambientHDR = engine::Color::Rgb(125, 118, 140);
  engine::Color equatorHDR = engine::Color::Rgb(100, 92, 86);
  engine::Color groundHDR = engine::Color::Rgb(62, 56, 52);
  bool IsInTheToy = false;
  engine::WeakRef<MainKidsRoom> main;
};

}  // namespace game
