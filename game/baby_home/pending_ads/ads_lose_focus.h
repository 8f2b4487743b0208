#pragma once
// Ad re-initialisation after the app was away.
// Least form that records the hub's calls, to be completed by the ads layer.
#include "engine/core/component.h"

namespace game {

class Main;

class AdsLoseFocus : public engine::Behaviour {
 public:
  void Initialize(Main* m) { main = m; }

  engine::WeakRef<Main> main;
};

}  // namespace game
