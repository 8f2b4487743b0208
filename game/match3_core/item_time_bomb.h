#pragma once
// The countdown of a time bomb item. Least form: the turns left that the win check and
// the continue offer read and change; the bomb's kind (its countdown per turn, label,
// burst and failure animation) comes with its own code.
#include "engine/core/component.h"

class ItemTimeBomb : public engine::Behaviour {
 public:
  int startTimer = 5;  // the count given at level preparation
  int timer = 5;       // turns left; at 0 or less the level fails
};
