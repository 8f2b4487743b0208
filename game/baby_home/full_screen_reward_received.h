#pragma once
// The full-screen reward panel. Least form, to be completed with the reward panels.
#include "engine/core/component.h"

namespace game {

class Main;

class FullScreenRewardReceived : public engine::Behaviour {
 public:
  engine::WeakRef<Main> main;
};

}  // namespace game
