#pragma once
// Least forms of the kids room's moving, style and toy components, to be completed with
// the room's play: what the room's frame wires and calls. Each stores its root.
#include <string>

#include "engine/core/game_object.h"

namespace game {

class MainKidsRoom;

class PlayerNavController : public engine::Behaviour {
 public:
  // The baby starts crawling.
  void Initialize(MainKidsRoom* root);
  void UpdateMoveAnimation() {}

  // The next move crawls (true) or walks upright.
  bool IsStaySitted = false;
  engine::WeakRef<MainKidsRoom> main;
};

class PlayroomStyleManager : public engine::Behaviour {
 public:
  void Initialize(MainKidsRoom* root);
  void ShowPlayroomStyle();
  void HidePlayroomStyle();
  void SelectNewWall(engine::GameObject&, std::string&) {}
  void SelectNewFloor(engine::GameObject&, std::string&) {}
  void UpdateAllStyleMaterials() {}

  engine::WeakRef<MainKidsRoom> main;
};

class IndicatorSystemPlayroom : public engine::Behaviour {
 public:
  void Initialize(MainKidsRoom* root);

  engine::WeakRef<MainKidsRoom> main;
};

// The four toys share this least form.
class KidsRoomToy : public engine::Behaviour {
 public:
  void Initialize(MainKidsRoom* root);
  void TouchTheToy() {}

  engine::WeakRef<MainKidsRoom> main;
};

class ToySwing01Manager : public KidsRoomToy {};
class ToySwing02BasketManager : public KidsRoomToy {};
class ToySlideManager : public KidsRoomToy {};
class ToyCarouselManager : public KidsRoomToy {};

}  // namespace game
