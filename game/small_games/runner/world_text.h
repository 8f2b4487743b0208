#pragma once
// The numbers that stand in the field (blocks, food, the chain's count): world-space text
// lying in its transform's XY plane, facing the runner's camera.
// Until the engine's own world text lands this is a least stand-in with its fields, so
// the game and its tests read the same `text`; nothing draws it yet.
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/text.h"

namespace game::runner {

class WorldText : public engine::Behaviour {
 public:
  std::string text;
  engine::Color color = engine::Color::White();
  // World height of one line of text.
  float characterSize = 1.0f;
  engine::TextAnchor anchor = engine::TextAnchor::MiddleCenter;

  std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<WorldText>(*this); }
};

}  // namespace game::runner
