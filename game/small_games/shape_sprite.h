#pragma once
// Sprites drawn from simple shapes, for the in-hub games' marks, stars and symbols: a
// shape is a test on a point of the square from (-1, -1) to (1, 1), y up.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace game {

using ShapeTest = std::function<bool(float x, float y)>;

// A `size` × `size` sprite: `color` inside the shape, transparent outside.
std::shared_ptr<engine::Sprite> ShapeSprite(const std::string& name, const engine::Color& color,
                                            const ShapeTest& inside, int size = 64);

namespace shapes {

ShapeTest Circle(float radius);
ShapeTest Ring(float inner, float outer);
ShapeTest Square(float half);
ShapeTest Diamond(float half);
ShapeTest Triangle();
ShapeTest Hexagon(float half);
ShapeTest Cross(float halfWidth);  // the two diagonals
ShapeTest Plus(float halfWidth);
ShapeTest Star(float inner, float outer);
ShapeTest Heart();
ShapeTest Bars(float halfHeight);  // two horizontal bars

}  // namespace shapes
}  // namespace game
