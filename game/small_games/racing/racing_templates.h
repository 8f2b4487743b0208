#pragma once
// The racing road's pieces built from primitives: a road tile with its tagged anchors, lamps,
// trees and rocks, gold, traffic cars and the looks of the player's car. Each template is
// an object made from a recipe, so that every copy is built fresh; templates go under a
// parent that is switched off.
#include <memory>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/render/mesh.h"

namespace game::racing_templates {

// Road tiles are this long along z; their lane spots lie at the five lanes.
inline constexpr float TILE_LENGTH = 30;

// One mesh for every car body: a long lower box and a cabin on it, the centre of the
// body 1 above the road.
std::shared_ptr<engine::Mesh> CarBodyMesh();

// Builds a road tile on `tile` (child 0 is the road, whose bounds give the tile length).
void BuildTile(engine::GameObject& tile);

engine::GameObject* Tile(engine::GameObject* parent);
engine::GameObject* Lamp(engine::GameObject* parent, int side);
std::vector<engine::GameObject*> TreesAndRocks(engine::GameObject* parent);
engine::GameObject* Gold(engine::GameObject* parent);
std::vector<engine::GameObject*> TrafficCars(engine::GameObject* parent);
// The car models of the car selection: a mesh, a material, wheels and windows, and
// their name, price and free flag.
std::vector<engine::GameObject*> CarLooks(engine::GameObject* parent);
// Wheels and windows of a car body under `car`.
void CarDetails(engine::GameObject* car);

}  // namespace game::racing_templates
