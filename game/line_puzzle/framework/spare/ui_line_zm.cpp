/*
 * Builds a mesh from one quad per segment, a half-circle fan at each end and a fan in the outer
 * gap of each bend. Mesh rebuilds it only when marked stale, which SetPoints and LinePointsUpdated
 * do; a new thickness, roundness or colour alone does not.
 */
#include "game/line_puzzle/framework/spare/ui_line_zm.h"

#include <cmath>

#include "game/line_puzzle/framework/utilities_zm.h"

namespace game {
namespace {

constexpr float MIN_LENGTH = 0.00001f;

engine::Vector2 Direction(engine::Vector2 from, engine::Vector2 to) {
  const engine::Vector2 d = to - from;
  const float length = std::sqrt(d.x * d.x + d.y * d.y);
  // Points closer than MIN_LENGTH give a zero vector, which avoids dividing by a length near zero.
  return length > MIN_LENGTH ? d / length : engine::Vector2{0, 0};
}

}  // namespace

void UILineZM::SetPoints(const std::vector<engine::Vector2>& newPoints) {
  linePoints.clear();
  for (const engine::Vector2& p : newPoints)
    if (linePoints.empty() || linePoints.back() != p) linePoints.push_back(p);
  dirty_ = true;
}

const UILineMeshZM& UILineZM::Mesh() {
  if (dirty_) Rebuild();
  return mesh_;
}

// Spreads the fan evenly to both sides of towards, a unit vector. For 180 degrees and a roundness
// of 4 the rim points lie at 90, 45, 0, -45 and -90 degrees from it: six vertices with the centre,
// four triangles.
void UILineZM::AddFan(engine::Vector2 centre, engine::Vector2 towards, float degrees) {
  if (lineRoundness <= 0) return;
  const int c = static_cast<int>(mesh_.vertices.size());
  mesh_.vertices.push_back({centre, color});
  const engine::Vector2 start = UtilitiesZM::Rotate(towards, degrees / 2);
  for (int k = 0; k <= lineRoundness; ++k) {
    const engine::Vector2 edge = UtilitiesZM::Rotate(start, -degrees * static_cast<float>(k) / lineRoundness);
    mesh_.vertices.push_back({centre + edge * thickness, color});
  }
  for (int k = 0; k < lineRoundness; ++k) mesh_.triangles.insert(mesh_.triangles.end(), {c, c + 1 + k, c + 2 + k});
}

void UILineZM::AddQuad(engine::Vector2 a, engine::Vector2 b, engine::Vector2 c, engine::Vector2 d) {
  const int first = static_cast<int>(mesh_.vertices.size());
  for (const engine::Vector2& p : {a, b, c, d}) mesh_.vertices.push_back({p, color});
  mesh_.triangles.insert(mesh_.triangles.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
}

void UILineZM::Rebuild() {
  dirty_ = false;
  mesh_ = {};
  const std::vector<engine::Vector2>& p = linePoints;
  if (p.size() < 2) return;
  AddFan(p[0], Direction(p[1], p[0]), 180);
  bool hasPrevious = false;
  engine::Vector2 previousDirection{0, 0};
  engine::Vector2 previousOffset{0, 0};
  for (std::size_t i = 1; i < p.size(); ++i) {
    // Points edited in place may repeat, unlike those from SetPoints. Skipping them keeps the
    // previous direction that of the last real segment.
    if (p[i] == p[i - 1]) continue;
    const engine::Vector2 d = Direction(p[i - 1], p[i]);
    const engine::Vector2 o = UtilitiesZM::Rotate(d, -90) * thickness;
    AddQuad(p[i - 1] - o, p[i] - o, p[i] + o, p[i - 1] + o);
    if (hasPrevious) {
      const float cross = previousDirection.x * d.y - previousDirection.y * d.x;
      const float dot = previousDirection.x * d.x + previousDirection.y * d.y;
      const float angle = std::atan2(cross, dot) * 180.0f / 3.14159265358979f;
      if (angle != 0) {
        // The offset points right of the way: a left turn opens the gap on that side.
        const float side = angle > 0 ? 1.0f : -1.0f;
        // Going right and then up is a turn of +90. With thickness 1 the offsets are (0, -1) and
        // (1, 0), so the middle lies (0.5, -0.5) from the bend and the fan fills the lower right
        // corner.
        const engine::Vector2 middle = (p[i - 1] + previousOffset * side + p[i - 1] + o * side) / 2.0f;
        AddFan(p[i - 1], Direction(p[i - 1], middle), std::fabs(angle));
      }
    }
    hasPrevious = true;
    previousDirection = d;
    previousOffset = o;
  }
  AddFan(p.back(), Direction(p[p.size() - 2], p.back()), 180);
}

}  // namespace game
