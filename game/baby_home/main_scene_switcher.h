#pragma once
// Moves the hub between its main room and its bathroom, on "Class_Object".
#include "engine/core/game_object.h"
#include "engine/core/math.h"

namespace game {

class MainSceneSwitcher : public engine::Behaviour {
 public:
  void SwitchToMain();
  void SwitchToBathroom();

  engine::WeakRef<engine::Transform> transformBaby;
  engine::WeakRef<engine::GameObject> mainScene;
  engine::WeakRef<engine::GameObject> bathroomScene;
  engine::WeakRef<engine::GameObject> gradientObj;
  engine::Vector3 positionMainScene{-0.131f, 0.207f, -2.43f};
  engine::Vector3 positionBathroomScene{-0.131f, -0.113f, -2.43f};

 private:
  void Show(bool main);
};

}  // namespace game
