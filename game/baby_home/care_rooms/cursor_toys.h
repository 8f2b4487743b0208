#pragma once
// The toys' tap mark: the floor mark's shrink, quicker (0.4 s).
#include <memory>

#include "game/baby_home/care_rooms/cursor_animation.h"

namespace game {

class CursorToys : public CursorAnimation {
 public:
  CursorToys() { SPEED = 2.5f; }
  std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<CursorToys>(*this); }
};

}  // namespace game
