#pragma once
// The bathroom soap. Least form, to be completed with the bathroom.
#include "engine/core/component.h"

namespace game {

class Main;

class SoapMovement : public engine::Behaviour {
 public:
  engine::WeakRef<Main> main;
};

}  // namespace game
