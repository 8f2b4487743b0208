#pragma once
// The runner's pooled objects as templates built from recipes: a ball of the chain, the
// hit burst, a numbered block, a wall bar and a food item.
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/render/text_mesh.h"

namespace game::runner::runner_templates {

engine::GameObject* BallTemplate(engine::GameObject* parent);
engine::GameObject* BallFxTemplate(engine::GameObject* parent);
engine::GameObject* BlockTemplate(engine::GameObject* parent);
engine::GameObject* BarTemplate(engine::GameObject* parent);
engine::GameObject* BallItemTemplate(engine::GameObject* parent);
// A number standing in the field under `parent`.
engine::TextMesh* Number(const std::string& name, engine::GameObject* parent, engine::Vector3 position, float size,
                  const engine::Color& color);

}  // namespace game::runner::runner_templates
