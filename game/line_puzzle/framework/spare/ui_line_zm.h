#pragma once
// A line through a list of points with round caps and round outer bends, as triangles in
// the element's space. Only the mesh is built: the engine's interface draws no custom
// meshes yet, so nothing shows it. Used by nothing in the app.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace game {

struct UILineMeshZM {
  struct Vertex {
    engine::Vector2 position;
    engine::Color color;
  };
  std::vector<Vertex> vertices;
  std::vector<int> triangles;  // three vertex indices each
};

class UILineZM : public engine::Behaviour {
 public:
  float thickness = 1;    // half the line's width
  int lineRoundness = 4;  // triangles per cap or bend
  engine::Color color = engine::Color::White();

  // The point list, made empty on first use.
  std::vector<engine::Vector2>& LinePoints() { return linePoints; }
  // Copies the points, dropping each that repeats the one before it.
  void SetPoints(const std::vector<engine::Vector2>& newPoints);
  // After the caller changed LinePoints in place.
  void LinePointsUpdated() { dirty_ = true; }
  // The mesh, rebuilt when the points changed.
  const UILineMeshZM& Mesh();

 private:
  void Rebuild();
  void AddFan(engine::Vector2 centre, engine::Vector2 towards, float degrees);
  void AddQuad(engine::Vector2 a, engine::Vector2 b, engine::Vector2 c, engine::Vector2 d);

  std::vector<engine::Vector2> linePoints;
  UILineMeshZM mesh_;
  bool dirty_ = true;
};

}  // namespace game
