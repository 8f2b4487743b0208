/*
 * Draws the lit, textured, fogged or curved meshes of a camera pass. Begin stores the camera and
 * filters the lights, Add uploads a mesh if needed and queues it, and End sorts the queue and
 * draws it through DrawOne. Each combination of features and light counts gets its own shader
 * program, built on first use and kept in programs_. Mesh buffers stay in meshes_ by key, and
 * Sweep frees those not added since the Sweep before. Begin must come before Add, because the
 * sorting depth is computed with that pass's view.
 */
#include "engine/backends/sdl/mesh_pass.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/gtc/type_ptr.hpp>

namespace engine::sdl {
namespace {

// A shader variant's key: what its draws need.
constexpr unsigned LIT = 1, TEXTURED = 2, FOG = 4, CURVED = 8;
// Each count has its own bit field, read back with & 7, so a count must not exceed 7. A lit,
// textured draw with one directional and two point lights has the key 1 + 2 + 16 + 512 = 531.
constexpr unsigned DIRECTIONAL_SHIFT = 4, POINT_SHIFT = 8;  // light counts, 0 to MAX_LIGHTS

// Ambient and directional light are summed at the corners and interpolated, while point lights are
// left to the fragment shader and need the normal there. Curving lowers a vertex by the square of
// its z distance from the camera: with a curvature of 0.01, a point 10 units along sinks by 1. The
// world position is taken after that, so fog and point lights see the curved shape.
const char* kVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProj;
#if CURVED
uniform float uCurvature;
uniform vec3 uCurveFrom;  // the camera: what is near it stays flat
#endif
#if NEEDS_WORLD
out vec3 vWorld;
#endif
#if LIT
uniform vec3 uSky, uEquator, uGround;
#if DIRECTIONAL_LIGHTS > 0
uniform vec3 uDirToLight[DIRECTIONAL_LIGHTS];  // unit vectors towards the lights
uniform vec3 uDirColor[DIRECTIONAL_LIGHTS];
#endif
out vec3 vLight;  // the ambient and directional light at the corner
#if POINT_LIGHTS > 0
out vec3 vNormal;
#endif
#endif
#if TEXTURED
out vec2 vUv;
#endif
void main() {
  vec4 w = uModel * vec4(aPos, 1.0);
#if CURVED
  float along = w.z - uCurveFrom.z;
  w.y -= uCurvature * along * along;
#endif
#if NEEDS_WORLD
  vWorld = w.xyz;
#endif
#if LIT
  vec3 n = normalize(uNormalMatrix * aNormal);
  vec3 sum = n.y >= 0.0 ? mix(uEquator, uSky, n.y) : mix(uEquator, uGround, -n.y);
#if DIRECTIONAL_LIGHTS > 0
  for (int i = 0; i < DIRECTIONAL_LIGHTS; ++i) sum += uDirColor[i] * max(dot(n, uDirToLight[i]), 0.0);
#endif
  vLight = sum;
#if POINT_LIGHTS > 0
  vNormal = n;
#endif
#endif
#if TEXTURED
  vUv = aUv;
#endif
  gl_Position = uViewProj * w;
})";

// The light and fog formulas of the pass; a variant keeps only the terms it needs.
const char* kFragment = R"(
#if NEEDS_WORLD
in vec3 vWorld;
#endif
#if LIT
in vec3 vLight;
#if POINT_LIGHTS > 0
in vec3 vNormal;
#endif
#endif
#if TEXTURED
in vec2 vUv;
uniform sampler2D uTex;
#endif
uniform vec4 uColor;
#if LIT && POINT_LIGHTS > 0
uniform vec3 uPointPosition[POINT_LIGHTS];
uniform vec3 uPointColor[POINT_LIGHTS];
uniform float uPointRange[POINT_LIGHTS];
#endif
#if FOG
uniform vec3 uFogColor;
uniform float uFogDensity;
uniform vec3 uCamera;
#endif
out vec4 outColor;
void main() {
  vec4 base = uColor;
#if TEXTURED
  base = texture(uTex, vUv) * base;
#endif
  vec3 lit = base.rgb;
#if LIT
  vec3 sum = vLight;
#if POINT_LIGHTS > 0
  vec3 n = normalize(vNormal);
  for (int i = 0; i < POINT_LIGHTS; ++i) {
    vec3 d = uPointPosition[i] - vWorld;
    float dist = length(d);
    float fall = clamp(1.0 - dist / uPointRange[i], 0.0, 1.0);
    sum += uPointColor[i] * max(dot(n, d / max(dist, 1e-4)), 0.0) * (fall * fall);
  }
#endif
  lit = base.rgb * sum;
#endif
#if FOG
  float f = length(vWorld - uCamera) * uFogDensity;
  lit = mix(uFogColor, lit, clamp(exp(-f * f), 0.0, 1.0));
#endif
  outColor = vec4(lit, base.a);
})";

std::string Defines(unsigned key) {
  const unsigned directional = (key >> DIRECTIONAL_SHIFT) & 7, points = (key >> POINT_SHIFT) & 7;
  const bool lit = key & LIT, fog = key & FOG;
  // GLSL wants the version line ahead of everything but comments and blank space, so these lines
  // go in front of the shader text.
  std::string d = "#version 330 core\n";
  d += "#define LIT " + std::to_string(lit ? 1 : 0) + "\n";
  d += "#define TEXTURED " + std::to_string((key & TEXTURED) ? 1 : 0) + "\n";
  d += "#define FOG " + std::to_string(fog ? 1 : 0) + "\n";
  d += "#define CURVED " + std::to_string((key & CURVED) ? 1 : 0) + "\n";
  d += "#define DIRECTIONAL_LIGHTS " + std::to_string(directional) + "\n";
  d += "#define POINT_LIGHTS " + std::to_string(points) + "\n";
  // The world position is passed on just for fog and point lights, the two terms that measure
  // distances per fragment.
  d += "#define NEEDS_WORLD " + std::to_string(fog || (lit && points > 0) ? 1 : 0) + "\n";
  return d;
}

// A negative result means the matrix mirrors, which reverses the winding of triangles.
float Det3(const Matrix4x4& m) { return glm::determinant(glm::mat3(m)); }

}  // namespace

// One shader variant with its uniform locations, looked up once when it is built.
struct MeshPass::Program {
  explicit Program(unsigned key) : gl((Defines(key) + kVertex).c_str(), (Defines(key) + kFragment).c_str()) {
    // DrawOne leaves a program that is not ok before touching its locations, so the light arrays
    // may stay unset here.
    if (!gl.ok()) return;
    model = gl.Uniform("uModel");
    normalMatrix = gl.Uniform("uNormalMatrix");
    viewProj = gl.Uniform("uViewProj");
    color = gl.Uniform("uColor");
    sky = gl.Uniform("uSky");
    equator = gl.Uniform("uEquator");
    ground = gl.Uniform("uGround");
    for (int i = 0; i < MAX_LIGHTS; ++i) {
      const std::string at = "[" + std::to_string(i) + "]";
      dirToLight[i] = gl.Uniform(("uDirToLight" + at).c_str());
      dirColor[i] = gl.Uniform(("uDirColor" + at).c_str());
      pointPosition[i] = gl.Uniform(("uPointPosition" + at).c_str());
      pointColor[i] = gl.Uniform(("uPointColor" + at).c_str());
      pointRange[i] = gl.Uniform(("uPointRange" + at).c_str());
    }
    fogColor = gl.Uniform("uFogColor");
    fogDensity = gl.Uniform("uFogDensity");
    camera = gl.Uniform("uCamera");
    curvature = gl.Uniform("uCurvature");
    curveFrom = gl.Uniform("uCurveFrom");
    // glUniform1i acts on the program in use, so it has to be bound before the sampler is pointed
    // at texture unit 0.
    gl.Use();
    glUniform1i(gl.Uniform("uTex"), 0);
  }
  GlProgram gl;
  // Uniform locations; -1 for those the variant left out (GL ignores those).
  GLint model = -1, normalMatrix = -1, viewProj = -1, color = -1, sky = -1, equator = -1, ground = -1;
  GLint dirToLight[MAX_LIGHTS], dirColor[MAX_LIGHTS], pointPosition[MAX_LIGHTS], pointColor[MAX_LIGHTS],
      pointRange[MAX_LIGHTS];
  GLint fogColor = -1, fogDensity = -1, camera = -1, curvature = -1, curveFrom = -1;
  // The pass whose shared values (camera, lights, fog) it holds.
  std::uint64_t pass = 0;
};

MeshPass::MeshPass() = default;

// Deletes GL objects, so the context must still be current.
MeshPass::~MeshPass() {
  for (auto& [k, g] : meshes_) {
    glDeleteBuffers(1, &g.vbo);
    glDeleteBuffers(1, &g.ebo);
    glDeleteVertexArrays(1, &g.vao);
  }
}

void MeshPass::Begin(const PassFrame& f) {
  frame_ = f;
  view_projection_ = f.projection * f.view;
  // A projection that turns x or y round shows fronts the other way round.
  projection_mirrors_ = f.projection[0][0] * f.projection[1][1] - f.projection[0][1] * f.projection[1][0] < 0;
  directional_ = points_ = 0;
  std::vector<SceneLight> lights;
  for (const SceneLight& l : f.lights) {
    // Lights beyond the limit are dropped in the order the scene lists them; those skipped below
    // take no place.
    if (static_cast<int>(lights.size()) == MAX_LIGHTS) break;
    // A light that adds nothing would cost every corner all the same.
    if (l.intensity == 0 || (l.color.r == 0 && l.color.g == 0 && l.color.b == 0)) continue;
    lights.push_back(l);
    // These counts go into the shader key and must match the lights kept, since they size the
    // shader's arrays.
    ++(l.directional ? directional_ : points_);
  }
  // Directional lights first: the shader's arrays hold each kind apart.
  std::stable_partition(lights.begin(), lights.end(), [](const SceneLight& l) { return l.directional; });
  frame_.lights = std::move(lights);
  queued_.clear();
}

void MeshPass::Add(const MeshDraw& d) {
  const MeshView& m = d.mesh;
  if (!m.positions || !m.indices || m.indices->empty()) return;
  Gpu& g = Upload(m);
  // Depth is taken at the centre of the mesh's bounding box, one value for the whole draw, so
  // large meshes that overlap are sorted roughly.
  const Vector4 c = frame_.view * (d.model * Vector4(g.center, 1.0f));
  // NaN compares false with everything, which would break the ordering that stable_sort relies on,
  // so it counts as 0.
  queued_.push_back({&g, d, std::isnan(c.z) ? 0.0f : c.z});
}

// Returns the buffers for a mesh key, filling them again when the version differs. Whoever changes
// the arrays must change the version too, or the old shape keeps being drawn.
MeshPass::Gpu& MeshPass::Upload(const MeshView& m) {
  Gpu& g = meshes_[m.key];
  g.used = true;
  if (g.vao && g.version == m.version) return g;
  if (!g.vao) {
    glGenVertexArrays(1, &g.vao);
    glGenBuffers(1, &g.vbo);
    glGenBuffers(1, &g.ebo);
  }
  const std::size_t n = m.positions->size();
  // Eight floats per vertex: position, normal, texture coordinates. Normals or coordinates that
  // are missing or too few stay 0.
  std::vector<float> data(n * 8, 0.0f);
  Vector3 lo{0, 0, 0}, hi{0, 0, 0};
  for (std::size_t i = 0; i < n; ++i) {
    float* v = &data[i * 8];
    const Vector3& p = (*m.positions)[i];
    // The first vertex sets both bounds, so a mesh far from the origin does not get the origin
    // into its box.
    lo = i ? glm::min(lo, p) : p;
    hi = i ? glm::max(hi, p) : p;
    v[0] = p.x, v[1] = p.y, v[2] = p.z;
    if (m.normals && i < m.normals->size()) {
      const Vector3& nn = (*m.normals)[i];
      v[3] = nn.x, v[4] = nn.y, v[5] = nn.z;
    }
    if (m.uvs && i < m.uvs->size()) {
      v[6] = (*m.uvs)[i].x;
      v[7] = 1.0f - (*m.uvs)[i].y;  // texture rows are stored from the top
    }
  }
  g.center = (lo + hi) * 0.5f;
  // The vertex array records the index buffer and the attribute layout bound while it is active,
  // so DrawOne needs to bind nothing else.
  glBindVertexArray(g.vao);
  glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(), GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ebo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(m.indices->size() * sizeof(int)),
               m.indices->data(), GL_STATIC_DRAW);
  for (int a = 0; a < 3; ++a) glEnableVertexAttribArray(a);
  // The stride is 32 bytes, with the normal at byte 12 and the texture coordinates at byte 24; the
  // locations match those in the vertex shader.
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 8 * sizeof(float), reinterpret_cast<void*>(0));
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 8 * sizeof(float), reinterpret_cast<void*>(3 * sizeof(float)));
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, 8 * sizeof(float), reinterpret_cast<void*>(6 * sizeof(float)));
  glBindVertexArray(0);
  g.version = m.version;
  g.count = static_cast<int>(m.indices->size());
  return g;
}

// A variant that fails to build stays in its slot, so it is not compiled and logged again at each
// draw.
MeshPass::Program& MeshPass::ProgramFor(unsigned key) {
  auto& slot = programs_[key];
  if (!slot) slot = std::make_unique<Program>(key);
  return *slot;
}

// Picks the shader variant, sends the values that changed and draws one mesh. frontIsClockwise
// mirrors GL's front-face setting across calls, so it has to start out equal to it.
void MeshPass::DrawOne(const Queued& q, bool& frontIsClockwise) {
  const MeshDraw& d = q.draw;
  unsigned key = d.texture ? TEXTURED : 0;
  // Unlit draws leave the light counts out of the key and so share a variant however many lights
  // there are.
  if (!d.unlit) {
    key |= LIT | static_cast<unsigned>(directional_) << DIRECTIONAL_SHIFT;
    key |= static_cast<unsigned>(points_) << POINT_SHIFT;
  }
  if (frame_.fog) key |= FOG;
  if (d.curvature != 0) key |= CURVED;
  Program& p = ProgramFor(key);
  if (!p.gl.ok()) return;
  if (&p != current_) {
    current_ = &p;
    p.gl.Use();
  }
  // Camera, lights and fog are the same for the whole pass, and a program keeps its uniforms, so
  // they are sent once per program and pass.
  if (p.pass != pass_) {
    p.pass = pass_;
    const PassFrame& f = frame_;
    glUniformMatrix4fv(p.viewProj, 1, GL_FALSE, glm::value_ptr(view_projection_));
    if (key & LIT) {
      glUniform3f(p.sky, f.ambientSky.r, f.ambientSky.g, f.ambientSky.b);
      glUniform3f(p.equator, f.ambientEquator.r, f.ambientEquator.g, f.ambientEquator.b);
      glUniform3f(p.ground, f.ambientGround.r, f.ambientGround.g, f.ambientGround.b);
      int di = 0, pi = 0;
      for (const SceneLight& l : f.lights) {
        const Vector3 c{l.color.r * l.intensity, l.color.g * l.intensity, l.color.b * l.intensity};
        if (l.directional) {
          // The light's direction is the way it shines, while the shader wants the unit vector
          // back towards it.
          const Vector3 to = -glm::normalize(l.direction);
          glUniform3f(p.dirToLight[di], to.x, to.y, to.z);
          glUniform3f(p.dirColor[di++], c.x, c.y, c.z);
        } else {
          glUniform3f(p.pointPosition[pi], l.position.x, l.position.y, l.position.z);
          glUniform3f(p.pointColor[pi], c.x, c.y, c.z);
          // The shader divides by the range, so zero or less becomes 1. The falloff is squared: at
          // half the range a light gives (1 - 0.5) squared, a quarter of its strength.
          glUniform1f(p.pointRange[pi++], l.range > 0 ? l.range : 1);
        }
      }
    }
    if (key & FOG) {
      glUniform3f(p.fogColor, f.fogColor.r, f.fogColor.g, f.fogColor.b);
      // Fog follows exp(-(distance * density) squared): with a density of 0.01, about 37% of the
      // surface's colour is left at 100 units.
      glUniform1f(p.fogDensity, f.fogDensity);
      glUniform3f(p.camera, f.cameraPosition.x, f.cameraPosition.y, f.cameraPosition.z);
    }
    if (key & CURVED) glUniform3f(p.curveFrom, f.cameraPosition.x, f.cameraPosition.y, f.cameraPosition.z);
  }
  // Curvature belongs to the draw, not the pass, so it is sent each time.
  if (key & CURVED) glUniform1f(p.curvature, d.curvature);
  glUniformMatrix4fv(p.model, 1, GL_FALSE, glm::value_ptr(d.model));
  if (key & LIT) {
    // The inverse transpose keeps normals perpendicular under uneven scale: stretching x by 2
    // halves the normal's x. The shader normalizes the result.
    const glm::mat3 normal = glm::transpose(glm::inverse(glm::mat3(d.model)));
    glUniformMatrix3fv(p.normalMatrix, 1, GL_FALSE, glm::value_ptr(normal));
  }
  glUniform4f(p.color, d.color.r, d.color.g, d.color.b, d.color.a);
  if (key & TEXTURED) {
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, d.texture);
  }
  // Mirrored: the front shows the other way round.
  const bool clockwise = (Det3(frame_.view * d.model) < 0) == projection_mirrors_;
  // Fronts are clockwise when nothing mirrors. A model scaled by -1 on one axis makes the
  // determinant negative and turns them anticlockwise, and a mirroring projection turns them back.
  if (clockwise != frontIsClockwise) {
    frontIsClockwise = clockwise;
    glFrontFace(clockwise ? GL_CW : GL_CCW);
  }
  glBindVertexArray(q.gpu->vao);
  glDrawElements(GL_TRIANGLES, q.gpu->count, GL_UNSIGNED_INT, nullptr);
}

void MeshPass::End() {
  const std::optional<Rect>& box = frame_.scissor;
  // With nothing to draw or an empty scissor box, GL's state is left untouched.
  if (queued_.empty() || (box && (box->width <= 0 || box->height <= 0))) {
    queued_.clear();
    return;
  }
  // Opaque first, nearest first; then transparent, farthest first; lower queues before.
  std::stable_sort(queued_.begin(), queued_.end(), [](const Queued& a, const Queued& b) {
    // If just one of the two is transparent, a goes first exactly when b is that one. Draws equal
    // in every test keep the order they were added in.
    if (a.draw.transparent != b.draw.transparent) return b.draw.transparent;
    if (a.draw.queue != b.draw.queue) return a.draw.queue < b.draw.queue;
    return a.draw.transparent ? a.depth > b.depth : a.depth < b.depth;
  });
  ++pass_;
  // Other painters may have bound their own programs since the last pass, so the first draw has to
  // bind again.
  current_ = nullptr;
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  // Must agree with the glFrontFace call below, as DrawOne tells GL just about changes.
  bool frontIsClockwise = true;
  glFrontFace(GL_CW);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  if (box) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(static_cast<GLint>(box->x), static_cast<GLint>(box->y), static_cast<GLsizei>(box->width),
              static_cast<GLsizei>(box->height));
  }
  bool blending = false;
  for (const Queued& q : queued_) {
    // The sort puts transparent draws last, so one switch is enough. They still test against the
    // depth of opaque meshes but write none, so they do not hide one another.
    if (q.draw.transparent && !blending) {
      blending = true;
      glEnable(GL_BLEND);
      glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
      glDepthMask(GL_FALSE);
    }
    DrawOne(q, frontIsClockwise);
  }
  glBindVertexArray(0);
  glDisable(GL_SCISSOR_TEST);
  // Clearing the depth buffer obeys this mask, so leaving it off would make a later clear do
  // nothing to depth. Blending is left on and culling off, whatever they were before.
  glDepthMask(GL_TRUE);
  glDisable(GL_CULL_FACE);
  glFrontFace(GL_CCW);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  queued_.clear();
}

// Frees the buffers of meshes that Upload has not touched since the last call, then resets the
// marks of the others. A mesh that returns later is uploaded afresh.
void MeshPass::Sweep() {
  for (auto it = meshes_.begin(); it != meshes_.end();) {
    if (!it->second.used) {
      glDeleteBuffers(1, &it->second.vbo);
      glDeleteBuffers(1, &it->second.ebo);
      glDeleteVertexArrays(1, &it->second.vao);
      it = meshes_.erase(it);
    } else {
      it->second.used = false;
      ++it;
    }
  }
}

}  // namespace engine::sdl
