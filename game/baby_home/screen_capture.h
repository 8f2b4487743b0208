#pragma once
// The photo and its share. Least form, to be completed with the photo.
#include "engine/core/component.h"

namespace game {

class Main;

class ScreenCapture : public engine::Behaviour {
 public:
  engine::WeakRef<Main> main;
};

}  // namespace game
