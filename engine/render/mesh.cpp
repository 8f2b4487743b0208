/*
 * Computes vertex normals and mixes blend shapes into the vertices. Shapes are checked against the
 * vertex count when added and again when blended, as the public vertices can change in between;
 * blending returns a new list and leaves the mesh as it was.
 */
#include "engine/render/mesh.h"

#include "engine/log/log.h"

namespace engine {

Bounds Mesh::bounds() const { return Bounds::Of(vertices); }

void Mesh::RecalculateNormals() {
  normals.assign(vertices.size(), Vector3{0, 0, 0});
  const int n = vertexCount();
  // Leftover indices that do not fill a triangle are ignored, and so is a triangle with an index
  // outside the vertices.
  for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
    int a = triangles[t], b = triangles[t + 1], c = triangles[t + 2];
    if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) continue;
    // Not normalised: longer for larger faces, which weights them by area.
    Vector3 face = glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
    normals[a] += face;
    normals[b] += face;
    normals[c] += face;
  }
  for (Vector3& v : normals) {
    float len = glm::length(v);
    // Vertices in no usable triangle, or whose faces cancel out, have no direction to normalise
    // and get straight up.
    v = len > 1e-12f ? v / len : Vector3{0, 1, 0};
  }
}

bool Mesh::AddBlendShape(const std::string& shapeName, std::vector<Vector3> deltaVertices,
                         std::vector<Vector3> deltaNormals) {
  if (deltaVertices.size() != vertices.size() || (!deltaNormals.empty() && deltaNormals.size() != vertices.size())) {
    Log::Error("Mesh '" + name + "': blend shape '" + shapeName + "' does not have one offset per vertex");
    return false;
  }
  blend_shapes_.push_back({shapeName, std::move(deltaVertices), std::move(deltaNormals)});
  return true;
}

std::vector<Vector3> Mesh::BlendedVertices(const std::vector<float>& weights) const {
  std::vector<Vector3> out = vertices;
  for (std::size_t s = 0; s < blend_shapes_.size() && s < weights.size(); ++s) {
    // Weights are percentages: 50 adds half of each offset.
    const float w = weights[s] / 100.0f;
    if (w == 0) continue;
    const auto& d = blend_shapes_[s].deltaVertices;
    // A shape added before the vertices changed is skipped rather than read past its end.
    if (d.size() != out.size()) continue;
    for (std::size_t v = 0; v < out.size(); ++v) out[v] += d[v] * w;
  }
  return out;
}

}  // namespace engine
