#pragma once
// The full-screen video offers. Least form, to be completed with the reward panels.
#include "engine/core/component.h"

namespace game {

class Main;

class FullScreenQuestionManager : public engine::Behaviour {
 public:
  engine::WeakRef<Main> main;
};

}  // namespace game
