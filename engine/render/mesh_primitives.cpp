// The primitive meshes. Every builder keeps the winding rule of mesh.h: corners run
// clockwise seen from the front, so cross(v1 - v0, v2 - v0) points along the normal.
#include <cmath>

#include "engine/render/mesh.h"
#include "engine/time/mathf.h"

namespace engine {
namespace {
constexpr int SEGMENTS = 24;  // slices around the Y axis of round primitives

// A flat grid facing `normal`; `up` lies in its plane and `right` = cross(normal, up).
void AddGrid(Mesh& m, Vector3 center, Vector3 normal, Vector3 up, float size, int divisions) {
  const Vector3 right = glm::cross(normal, up);
  const int base = m.vertexCount();
  for (int i = 0; i <= divisions; ++i) {
    for (int j = 0; j <= divisions; ++j) {
      float u = static_cast<float>(i) / divisions, v = static_cast<float>(j) / divisions;
      m.vertices.push_back(center + right * ((u - 0.5f) * size) + up * ((v - 0.5f) * size));
      m.normals.push_back(normal);
      m.uv.push_back({u, v});
    }
  }
  auto at = [&](int i, int j) { return base + i * (divisions + 1) + j; };
  for (int i = 0; i < divisions; ++i) {
    for (int j = 0; j < divisions; ++j) {
      m.triangles.insert(m.triangles.end(), {at(i, j), at(i, j + 1), at(i + 1, j + 1)});
      m.triangles.insert(m.triangles.end(), {at(i, j), at(i + 1, j + 1), at(i + 1, j)});
    }
  }
}

// A point of a profile turned about Y: its radius and height, and its normal's radial and
// vertical parts.
struct ProfilePoint {
  float radius, y, normalRadial, normalY;
};

// Turns a profile (listed top to bottom) about the Y axis; the seam column is doubled for the UVs.
void AddLathe(Mesh& m, const std::vector<ProfilePoint>& profile) {
  const int base = m.vertexCount();
  const int rows = static_cast<int>(profile.size());
  for (int i = 0; i < rows; ++i) {
    const ProfilePoint& p = profile[i];
    for (int j = 0; j <= SEGMENTS; ++j) {
      float a = 2 * Mathf::PI * j / SEGMENTS;
      float c = std::cos(a), s = std::sin(a);
      m.vertices.push_back({p.radius * c, p.y, p.radius * s});
      m.normals.push_back(glm::normalize(Vector3{p.normalRadial * c, p.normalY, p.normalRadial * s}));
      m.uv.push_back({static_cast<float>(j) / SEGMENTS, 1.0f - static_cast<float>(i) / (rows - 1)});
    }
  }
  auto at = [&](int i, int j) { return base + i * (SEGMENTS + 1) + j; };
  for (int i = 0; i + 1 < rows; ++i) {
    for (int j = 0; j < SEGMENTS; ++j) {
      // Rows of radius 0 (the poles) would give triangles without area.
      if (profile[i].radius > 0) m.triangles.insert(m.triangles.end(), {at(i, j), at(i, j + 1), at(i + 1, j)});
      if (profile[i + 1].radius > 0)
        m.triangles.insert(m.triangles.end(), {at(i, j + 1), at(i + 1, j + 1), at(i + 1, j)});
    }
  }
}

// A disc of radius r at height y facing up (+1) or down (-1).
void AddDisc(Mesh& m, float r, float y, float facing) {
  const int center = m.vertexCount();
  m.vertices.push_back({0, y, 0});
  m.normals.push_back({0, facing, 0});
  m.uv.push_back({0.5f, 0.5f});
  for (int j = 0; j <= SEGMENTS; ++j) {
    float a = 2 * Mathf::PI * j / SEGMENTS;
    m.vertices.push_back({r * std::cos(a), y, r * std::sin(a)});
    m.normals.push_back({0, facing, 0});
    m.uv.push_back({0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)});
  }
  for (int j = 0; j < SEGMENTS; ++j) {
    int a = center + 1 + j, b = center + 2 + j;
    if (facing > 0)
      m.triangles.insert(m.triangles.end(), {center, b, a});
    else
      m.triangles.insert(m.triangles.end(), {center, a, b});
  }
}

// Half a sphere of radius r centred at height y; the top half runs from the pole down to
// the equator, the bottom half from the equator down to the pole.
void AppendHemisphere(std::vector<ProfilePoint>& profile, float r, float y, bool top, int rings) {
  for (int k = 0; k <= rings; ++k) {
    float phi = (top ? 0.0f : Mathf::PI / 2) + (Mathf::PI / 2) * k / rings;
    float s = k == (top ? 0 : rings) ? 0.0f : std::sin(phi);  // exact 0 at the pole
    profile.push_back({r * s, y + r * std::cos(phi), s, std::cos(phi)});
  }
}

std::shared_ptr<Mesh> Named(const char* name) {
  auto m = std::make_shared<Mesh>();
  m->name = name;
  return m;
}
}  // namespace

std::shared_ptr<Mesh> Mesh::Cube() {
  auto m = Named("Cube");
  const Vector3 faces[6][2] = {{Vec3::right, Vec3::up},   {Vec3::left, Vec3::up},    {Vec3::up, Vec3::forward},
                               {Vec3::down, Vec3::forward}, {Vec3::forward, Vec3::up}, {Vec3::back, Vec3::up}};
  for (auto& f : faces) AddGrid(*m, f[0] * 0.5f, f[0], f[1], 1, 1);
  return m;
}

std::shared_ptr<Mesh> Mesh::Sphere() {
  auto m = Named("Sphere");
  std::vector<ProfilePoint> profile;
  AppendHemisphere(profile, 0.5f, 0, true, 8);
  profile.pop_back();  // the equator is the first row of the lower half
  AppendHemisphere(profile, 0.5f, 0, false, 8);
  AddLathe(*m, profile);
  return m;
}

std::shared_ptr<Mesh> Mesh::Cylinder() {
  auto m = Named("Cylinder");
  AddLathe(*m, {{0.5f, 1, 1, 0}, {0.5f, -1, 1, 0}});
  AddDisc(*m, 0.5f, 1, 1);
  AddDisc(*m, 0.5f, -1, -1);
  return m;
}

std::shared_ptr<Mesh> Mesh::Capsule() {
  auto m = Named("Capsule");
  std::vector<ProfilePoint> profile;
  AppendHemisphere(profile, 0.5f, 0.5f, true, 8);
  AppendHemisphere(profile, 0.5f, -0.5f, false, 8);  // the row pair between the halves is the side
  AddLathe(*m, profile);
  return m;
}

std::shared_ptr<Mesh> Mesh::Plane() {
  auto m = Named("Plane");
  AddGrid(*m, Vec3::zero, Vec3::up, Vec3::forward, 10, 10);
  return m;
}

std::shared_ptr<Mesh> Mesh::Quad() {
  auto m = Named("Quad");
  AddGrid(*m, Vec3::zero, Vec3::back, Vec3::up, 1, 1);
  return m;
}

}  // namespace engine
