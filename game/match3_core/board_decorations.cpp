/*
 * Dresses the squares of a board with copies of prefabs, turned to match the way items flow.
 * ArrowAngle makes degrees of a flow direction, and Turned places a piece at an offset rotated by
 * the same angle, so one layout drawn for downward flow serves all directions. A prefab that fails
 * to load just leaves its piece out.
 */
#include "game/match3_core/board_decorations.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/resources/resources.h"
#include "game/match3_core/square_m3.h"
#include "game/match3_core/teleport_director_m3.h"

namespace {

engine::GameObject* Copy(std::string_view path, SquareM3& square) {
  engine::GameObject* prefab = engine::Resources::LoadPrefab(std::string(path));
  if (!prefab) return nullptr;
  engine::GameObject* made = engine::Instantiate(prefab, square.gameObject());
  made->transform()->localScale = {1, 1, 1};
  return made;
}

// Turns a point counterclockwise about the origin: (0, -0.5) at 90 degrees becomes (0.5, 0), so
// "ahead" for down becomes "ahead" for right.
engine::Vector3 Turned(float x, float y, float degrees) {
  const float r = glm::radians(degrees);
  return {x * std::cos(r) - y * std::sin(r), x * std::sin(r) + y * std::cos(r), 0};
}

}  // namespace

float ArrowAngle(const engine::Vector2& d) {
  const engine::Vector2 down{0, -1};
  const float lengths = glm::length(down) * glm::length(d);
  float angle = 0;
  // A zero direction skips this and keeps angle 0. The clamp stops rounding from pushing the
  // cosine past 1, where acos gives NaN.
  if (lengths >= 1e-15f) angle = glm::degrees(std::acos(std::clamp(glm::dot(down, d) / lengths, -1.f, 1.f)));
  // acos cannot tell left from right, both 90; the negative cross product marks left, which
  // becomes 270.
  if (down.x * d.y - down.y * d.x < 0) angle = std::fmod(360 - angle, 360.f);
  return angle;
}

void SetOutline(SquareM3& square) {
  // At angle 0 the piece lies on the left side, so a turn of 90 takes it from (-1, 0) to (0, -1),
  // the bottom.
  const struct {
    SquareM3* neighbour;
    float angle;
  } sides[] = {{square.GetNeighborBottom(true, false), 90},
               {square.GetNeighborTop(true, false), -90},
               {square.GetNeighborLeft(true, false), 0},
               {square.GetNeighborRight(true, false), 180}};
  for (const auto& side : sides) {
    if (side.neighbour && !side.neighbour->IsNone()) continue;
    if (engine::GameObject* piece = Copy(BORDER_TEMPLATE, square))
      piece->transform()->localRotation = engine::Quat::Euler(0, 0, side.angle);
  }
}

void CreateArrow(SquareM3& square, bool enterPoint) {
  engine::GameObject* arrow = Copy(ARROW_TEMPLATE, square);
  if (!arrow) return;
  const float angle = ArrowAngle(square.direction);
  arrow->transform()->localPosition = Turned(0, enterPoint ? 2.f : -0.5f, angle);
  arrow->transform()->localRotation = engine::Quat::Euler(0, 0, angle);
}

void CreateTeleports(SquareM3& square) {
  if (!square.teleportDestination && !square.teleportOrigin) return;
  engine::GameObject* effect = Copy(TELEPORT_EFFECT_TEMPLATE, square);
  if (!effect) return;
  square.teleport = effect->GetComponent<TeleportDirectorM3>();
  // A square with both a destination and an origin is treated like one with only an origin, here
  // and in the angle and arrow below.
  if (square.teleport) square.teleport->SetTeleport(square.teleportDestination && !square.teleportOrigin);
  const float angle = ArrowAngle(square.direction) + (square.teleportOrigin ? 180.f : 0.f);
  // With downward flow and an origin the angle is 180, which puts the effect at the top, (0,
  // 0.92).
  effect->transform()->localPosition = Turned(0, -0.92f, angle);
  effect->transform()->localRotation = engine::Quat::Euler(0, 0, angle);
  CreateArrow(square, static_cast<bool>(square.teleportOrigin));
}

void CreateSquareArrows(SquareM3& square, bool ingredientGoal) {
  const bool down = square.direction == engine::Vector2{0, -1};
  if ((!ingredientGoal && down) || !square.enterSquare || square.IsNone()) return;
  // A downward enter point further up its chain gets no arrow, even with an ingredient goal; at
  // the chain's end one arrow serves for both.
  if (square.orderInSequence == 0)
    CreateArrow(square, square.isEnterPoint);
  else if (square.isEnterPoint && !down)
    CreateArrow(square, true);
}
