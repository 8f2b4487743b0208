#pragma once
// The player's control: while the pointer is held the basket slides sideways towards
// it (x only), a share `speed` x frame time of the way each frame.
#include "engine/core/component.h"

namespace game::basketball {

class MouseDrag : public engine::Behaviour {
 public:
  float speed = 1;  // scene value
  bool CanDragTheBasket = true;

  void Update() override;
};

}  // namespace game::basketball
