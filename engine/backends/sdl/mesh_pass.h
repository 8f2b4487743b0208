#pragma once
// The 3D pass: triangle meshes lit by directional and point lights, the three-colour
// ambient (sky, equator, ground) and exponential-squared fog.
#include <cstdint>
#include <map>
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
};

class MeshPass {
 public:
  MeshPass();
  ~MeshPass();
  void Begin(const PassFrame& frame);
  void Draw(const MeshView& mesh, const Matrix4x4& model, const Color& color, unsigned texture, bool unlit = false);
  // Drops meshes not drawn since the previous sweep.
  void Sweep();

 private:
  struct Gpu {
    unsigned vao = 0, vbo = 0, ebo = 0;
    std::uint64_t version = 0;
    int count = 0;
    bool used = false;
  };
  Gpu& Upload(const MeshView& mesh);
  GlProgram program_;
  std::map<const void*, Gpu> meshes_;
};

}  // namespace engine::sdl
