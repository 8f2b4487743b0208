#pragma once
// The child-directed ad age form.
// Least form that records the hub's calls, to be completed by the ads layer.
#include "engine/core/component.h"

namespace game {

class AdMobChildRequest : public engine::Behaviour {};

}  // namespace game
