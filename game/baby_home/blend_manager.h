#pragma once
// The face's blend shapes. Least form, to be completed with the face.
#include "engine/core/component.h"

namespace game {

class Main;

class BlendManager : public engine::Behaviour {
 public:
  void Initialize(Main* m) { main = m; }

  engine::WeakRef<Main> main;
};

}  // namespace game
