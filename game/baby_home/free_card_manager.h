#pragma once
// The daily free card. Least form, to be completed with the free card.
#include "engine/core/component.h"

namespace game {

class Main;

class FreeCardManager : public engine::Behaviour {
 public:
  engine::WeakRef<Main> main;
};

}  // namespace game
