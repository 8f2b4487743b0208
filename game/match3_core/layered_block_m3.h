#pragma once
// On a block template: one look per layer of a run of that kind, in stacking order. A
// template without it has one look, itself.
#include <vector>

#include "engine/core/component.h"

class LayeredBlockM3 : public engine::Behaviour {
 public:
  std::vector<engine::WeakRef<engine::GameObject>> layers;
};
