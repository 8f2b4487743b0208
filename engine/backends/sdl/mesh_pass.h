#pragma once
// The 3D pass: triangle meshes lit by directional and point lights, the three-colour
// ambient (sky, equator, ground) and exponential-squared fog.
//
// Meshes are queued between Begin and End. End draws the opaque ones first, front to
// back, writing depth and without blending (hidden surfaces cost no shading), then the
// transparent ones back to front, blended, testing depth without writing it. Back faces
// are culled: a triangle's front is the side from which cross(v1 - v0, v2 - v0) points
// (mesh.h), which the engine's left-handed camera shows clockwise on the screen; a
// mirroring transform turns that round. Each draw uses a shader made for what it needs:
// only the scene's lights and fog, no texture fetch without a texture, no lighting when
// unlit, no bend unless curved. The ambient and the directional lights are worked out at the corners and
// blended across each triangle, which on the primitives' smooth normals looks as lighting
// every pixel did; point lights and fog, which change within a triangle, are per pixel.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/backends/sdl/gl_program.h"
#include "engine/core/math.h"

namespace engine::sdl {

// Borrowed mesh data; `key` and `version` decide when it is uploaded again.
struct MeshView {
  const void* key = nullptr;
  std::uint64_t version = 0;
  const std::vector<Vector3>* positions = nullptr;
  const std::vector<Vector3>* normals = nullptr;
  const std::vector<Vector2>* uvs = nullptr;
  const std::vector<int>* indices = nullptr;
};

struct SceneLight {
  bool directional = true;
  Vector3 direction{0, -1, 0};  // the way the light travels
  Vector3 position{0, 0, 0};
  Color color = Color::White();
  float intensity = 1;
  float range = 10;
};

struct PassFrame {
  Matrix4x4 view{1};
  Matrix4x4 projection{1};
  Vector3 cameraPosition{0, 0, 0};
  Color ambientSky{0.5f, 0.5f, 0.5f, 1};
  Color ambientEquator{0.4f, 0.4f, 0.4f, 1};
  Color ambientGround{0.3f, 0.3f, 0.3f, 1};
  bool fog = false;
  Color fogColor = Color::Gray();
  float fogDensity = 0.01f;
  std::vector<SceneLight> lights;
  // Screen pixels (from the bottom left) outside which nothing is drawn; unset: the
  // whole viewport.
  std::optional<Rect> scissor;
};

// One mesh to draw.
struct MeshDraw {
  MeshView mesh;
  Matrix4x4 model{1};
  Color color = Color::White();
  // GL texture name; 0 draws the plain colour.
  unsigned texture = 0;
  bool unlit = false;
  bool transparent = false;
  // The material's render queue: lower queues draw first.
  int queue = 2000;
  // Not 0: the world bends down away from the camera, y - curvature * (z - camera z)^2,
  // as a road over the brow of a hill (the "CurvedWorld" shader).
  float curvature = 0;
};

class MeshPass {
 public:
  // The most lights a draw takes; the first ones of the frame's list count.
  static constexpr int MAX_LIGHTS = 4;

  MeshPass();
  ~MeshPass();
  void Begin(const PassFrame& frame);
  // Uploads the mesh when it is new or changed; its arrays need not outlive the call.
  void Add(const MeshDraw& draw);
  // Draws what was added since Begin, in the pass's order; leaves culling and depth
  // writes as the 2D drawing expects them (off and on).
  void End();
  // Drops meshes not drawn since the previous sweep.
  void Sweep();

 private:
  struct Gpu {
    unsigned vao = 0, vbo = 0, ebo = 0;
    std::uint64_t version = 0;
    int count = 0;
    Vector3 center{0, 0, 0};  // of the vertices' box, in local space
    bool used = false;
  };
  struct Queued {
    Gpu* gpu;
    MeshDraw draw;
    float depth;  // of the box centre along the camera's view
  };
  struct Program;
  Gpu& Upload(const MeshView& mesh);
  Program& ProgramFor(unsigned key);
  void DrawOne(const Queued& q, bool& frontIsClockwise);

  PassFrame frame_;
  Matrix4x4 view_projection_{1};
  bool projection_mirrors_ = false;
  int directional_ = 0, points_ = 0;
  std::vector<Queued> queued_;
  std::map<unsigned, std::unique_ptr<Program>> programs_;
  Program* current_ = nullptr;
  std::uint64_t pass_ = 0;
  std::map<const void*, Gpu> meshes_;
};

}  // namespace engine::sdl
