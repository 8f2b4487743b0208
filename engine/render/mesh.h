#pragma once
// Triangle meshes in local space, with blend shapes (named per-vertex offsets that a
// skinned mesh renderer mixes by weight). A triangle's front is the side from which its
// corners run clockwise: cross(v1 - v0, v2 - v0) points out of the front. Only fronts
// are drawn (the window culls back faces), so a solid's triangles all face outward.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/bounds.h"

namespace engine {

struct BlendShape {
  std::string name;
  // One offset per vertex at full weight (100).
  std::vector<Vector3> deltaVertices;
  // Empty, or one per vertex.
  std::vector<Vector3> deltaNormals;
};

class Mesh {
 public:
  std::string name;
  std::vector<Vector3> vertices;
  std::vector<Vector3> normals;
  std::vector<Vector2> uv;
  // Three vertex indices per triangle.
  std::vector<int> triangles;

  int vertexCount() const { return static_cast<int>(vertices.size()); }
  // The box around the vertices, in local space.
  Bounds bounds() const;
  // Normals from the triangles, each vertex's the area-weighted mean of its faces'.
  void RecalculateNormals();

  // False (logged) when the offsets do not match the vertices.
  bool AddBlendShape(const std::string& shapeName, std::vector<Vector3> deltaVertices,
                     std::vector<Vector3> deltaNormals = {});
  int blendShapeCount() const { return static_cast<int>(blend_shapes_.size()); }
  const std::vector<BlendShape>& blendShapes() const { return blend_shapes_; }
  // The vertices with shape i offset by weights[i] percent; missing weights count as 0.
  std::vector<Vector3> BlendedVertices(const std::vector<float>& weights) const;

  // Primitives in the usual unit sizes, centred on the origin: a cube of side 1;
  // a sphere of diameter 1; a cylinder and a capsule of diameter 1 and height 2 along Y;
  // a plane of 10 x 10 facing up (+Y); a quad of 1 x 1 facing the default camera (-Z).
  static std::shared_ptr<Mesh> Cube();
  static std::shared_ptr<Mesh> Sphere();
  static std::shared_ptr<Mesh> Cylinder();
  static std::shared_ptr<Mesh> Capsule();
  static std::shared_ptr<Mesh> Plane();
  static std::shared_ptr<Mesh> Quad();

 private:
  std::vector<BlendShape> blend_shapes_;
};

}  // namespace engine
