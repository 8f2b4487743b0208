#pragma once
// The second ad network start.
// Least form that records the hub's calls, to be completed by the ads layer.
#include "engine/core/component.h"

namespace game {

class AdsOrrinInitialize : public engine::Behaviour {
 public:
  void InitOrrinAds() { ++initCalls; }

  int initCalls = 0;
};

}  // namespace game
