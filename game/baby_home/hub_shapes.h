#pragma once
// The primitives the hub's 3D builders make its room and baby of.
#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace game::hub {

std::shared_ptr<engine::Material> Paint(const std::string& name, const engine::Color& color);

// A primitive under `parent`: its mesh, one material, a local position, scale and turn.
engine::GameObject* Shape(const char* name, engine::GameObject* parent, std::shared_ptr<engine::Mesh> mesh,
                          std::shared_ptr<engine::Material> material, engine::Vector3 position, engine::Vector3 scale,
                          engine::Vector3 euler = {0, 0, 0});

}  // namespace game::hub
