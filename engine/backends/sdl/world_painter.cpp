/*
 * Draws what each camera sees, in two steps, so that a frame can be redrawn only where it changed.
 * Collect gathers a pass per camera, queues its flat items (sprites, lines, trails, particles,
 * labels) in a batch of its own, and compares everything with the frame before, adding the
 * differences to `changed_`. Paint then replays the same passes for each clip rectangle: clear,
 * meshes, flat items on top. Passes hold raw pointers to cameras and meshes, so Paint must follow
 * while those still exist.
 */
#include "engine/backends/sdl/world_painter.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include <glm/gtc/type_ptr.hpp>

#include "engine/backends/sdl/text_painter.h"
#include "engine/core/bounds.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_settings.h"
#include "engine/render/render_world.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/render/trail_renderer.h"

namespace engine::sdl {
namespace {

// The layer picks a bit of the mask: layer 5 tests the value 32. Masking it with 31 keeps the
// shift within the integer's bits.
bool Visible(const Camera& camera, const Behaviour& b) {
  return b.isActiveAndEnabled() && (camera.cullingMask & (1 << (b.gameObject()->layer & 31)));
}

// What a renderer's first material asks of the 3D pass: its colour, texture, queue and
// whether it is transparent. No material draws plain white.
MeshDraw MaterialDraw(const Renderer& r, TextureCache& textures) {
  MeshDraw d;
  auto m = r.sharedMaterial();
  if (!m) return d;
  d.color = m->color;
  d.texture = m->mainTexture ? textures.Get(m->mainTexture) : 0;
  d.transparent = m->isTransparent();
  d.queue = m->renderQueue;
  if (m->shader == Material::CURVED_WORLD_SHADER)
    d.curvature = m->HasProperty("_Curvature") ? m->GetFloat("_Curvature") : Material::DEFAULT_CURVATURE;
  return d;
}

// A soft round dot for particles.
std::shared_ptr<Texture2D> MakeDot() {
  auto t = std::make_shared<Texture2D>(32, 32, "particle");
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      // Texel centres are mapped to -1..1, so x = 0 gives -0.969 and x = 15 gives -0.031. The
      // alpha is 1 at the centre and 0 from radius 1 outwards, with a smooth curve between that
      // leaves no visible rim.
      float dx = (x + 0.5f) / 16 - 1, dy = (y + 0.5f) / 16 - 1;
      float a = std::clamp(1.0f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
      t->SetPixel(x, y, {1, 1, 1, a * a * (3 - 2 * a)});
    }
  return t;
}

// Tells vertex lists apart by what they hold.
std::uint64_t ContentHash(const std::vector<Vector3>& v) {
  // Every byte is mixed in, so the cost grows with the vertex count. Equal lists give equal
  // values, which lets a skinned mesh in an unchanged pose keep its version.
  std::uint64_t h = 1469598103934665603ull;
  const auto* p = reinterpret_cast<const unsigned char*>(v.data());
  for (std::size_t i = 0; i < v.size() * sizeof(Vector3); ++i) h = (h ^ p[i]) * 1099511628211ull;
  return h ^ v.size();
}

// One flat item waiting to be sorted. Drawing is put off in `draw` because the order is known only
// once the items of all kinds are gathered.
struct Flat {
  int layer;
  int order;
  float depth;
  std::function<void()> draw;
};

}  // namespace

WorldPainter::WorldPainter(TextureCache& textures) : textures_(textures), dot_(MakeDot()) {}

bool WorldPainter::Collect(int width, int height, const Rect& shown) {
  passes_.clear();
  RenderWorld* world = RenderWorld::Current();
  auto cameras = world ? world->CamerasByDepth() : std::vector<Camera*>{};
  for (Camera* camera : cameras) passes_.push_back(Collect(*camera, shown));
  // Set before the flat items are queued, since QueueFlat begins its batch with this size.
  width_ = width;
  height_ = height;

  changed_ = ScreenArea{};
  // Sprites, lines, trails, particles and labels, queued now to be compared as they are.
  while (flat_.size() < passes_.size()) {
    flat_.push_back(std::make_unique<QuadBatch>());
    flat_.back()->SetPlainTexture(textures_.white());
  }
  for (std::size_t i = 0; i < passes_.size(); ++i) {
    QueueFlat(*passes_[i].camera, *flat_[i]);
    changed_.Add(flat_[i]->ChangedSinceLast());
  }
  // Must come before the signature and the records: a pose held here makes both equal to the last
  // frame's. The flat items above are projected by the camera itself and do not use the held pose.
  HoldDrift();
  std::vector<std::uint32_t> signature = Signature(passes_);
  std::vector<DrawRecord> draws;
  for (const CameraPass& pass : passes_)
    for (const MeshDraw& d : pass.draws) draws.push_back(Record(pass, d));
  // A difference that concerns a whole pass, such as a light, the fog or the camera's pose, or
  // another number of meshes, redraws everything. Only when all of that is equal are the meshes
  // compared one by one, by their place in the list.
  if (passes_.empty()) {
    // Nothing drawn: the frame painter clears the screen, the same each frame.
  } else if (!StartsAfresh(width, height) || width != last_width_ || height != last_height_ ||
             signature != last_signature_ || draws.size() != last_draws_.size()) {
    changed_.AddAll();
  } else {
    for (std::size_t i = 0; i < draws.size(); ++i) {
      if (draws[i].signature == last_draws_[i].signature) continue;
      // Without a box it is unknown which pixels the mesh covers, so the whole screen counts as
      // changed.
      if (!draws[i].box || !last_draws_[i].box) {
        changed_.AddAll();
        break;
      }
      // Both boxes are needed: a mesh that moves from x 100..150 to 120..170 must also be wiped
      // from where it was.
      changed_.Add(*draws[i].box);
      changed_.Add(*last_draws_[i].box);
    }
  }
  // These describe the frame as it will be drawn, with any held pose, and not the live camera.
  last_width_ = width;
  last_height_ = height;
  last_signature_ = std::move(signature);
  last_draws_ = std::move(draws);
  return !passes_.empty();
}

void WorldPainter::HoldDrift() {
  constexpr float MOST_PIXELS = 0.25f;
  // Notes the poses now in the passes as the drawn ones. It runs only when the live poses are
  // used; a held pose leaves `drawn_poses_` as it is.
  const auto keep = [&] {
    drawn_poses_.clear();
    for (const CameraPass& pass : passes_) drawn_poses_.push_back({pass.frame.view, pass.frame.cameraPosition});
  };
  if (drawn_poses_.size() != passes_.size()) return keep();
  std::vector<Pose> live;
  // The old poses are put in first, so that the signature test below sees every difference except
  // the camera's movement.
  for (std::size_t i = 0; i < passes_.size(); ++i) {
    PassFrame& f = passes_[i].frame;
    live.push_back({f.view, f.cameraPosition});
    f.view = drawn_poses_[i].view;
    f.cameraPosition = drawn_poses_[i].position;
  }
  const auto restore = [&] {
    for (std::size_t i = 0; i < passes_.size(); ++i) {
      passes_[i].frame.view = live[i].view;
      passes_[i].frame.cameraPosition = live[i].position;
    }
    keep();
  };
  // Something else changed and the whole screen is redrawn anyway, so there is nothing to gain
  // from holding the pose.
  if (Signature(passes_) != last_signature_) return restore();
  // How far any corner of any mesh's bounding box moves on screen between the two poses.
  for (std::size_t i = 0; i < passes_.size(); ++i) {
    const CameraPass& pass = passes_[i];
    if (live[i].view == pass.frame.view) continue;
    for (const MeshDraw& d : pass.draws) {
      // Bounding box corners do not tell where bent vertices land, and an empty mesh has no box.
      if (d.curvature != 0 || d.mesh.positions->empty()) return restore();
      const Bounds local = Bounds::Of(*d.mesh.positions);
      const Vector3 lo = local.min(), hi = local.max();
      const Matrix4x4 drawn = pass.frame.projection * pass.frame.view * d.model;
      const Matrix4x4 now = pass.frame.projection * live[i].view * d.model;
      for (int k = 0; k < 8; ++k) {
        const glm::vec4 corner(k & 1 ? hi.x : lo.x, k & 2 ? hi.y : lo.y, k & 4 ? hi.z : lo.z, 1);
        const glm::vec4 a = drawn * corner, b = now * corner;
        // A corner level with the camera or behind it has no usable screen position after the
        // division by w.
        if (a.w <= 1e-6f || b.w <= 1e-6f) return restore();
        // After the division the screen spans -1 to 1, hence the half: a difference of 0.001 on a
        // view 720 wide is 0.36 pixels, over the limit.
        const float dx = (a.x / a.w - b.x / b.w) * 0.5f * pass.pixels.width;
        const float dy = (a.y / a.w - b.y / b.w) * 0.5f * pass.pixels.height;
        if (dx * dx + dy * dy >= MOST_PIXELS * MOST_PIXELS) return restore();
      }
    }
  }
}

// A picture that starts from what the screen held changes with it: only one whose first
// camera clears the whole screen can be compared.
bool WorldPainter::StartsAfresh(int width, int height) const {
  // `passes_` must not be empty here; Collect tests that before it calls.
  const Camera& first = *passes_.front().camera;
  const Rect& all = passes_.front().pixels;
  const bool clears =
      first.clearFlags == CameraClearFlags::SolidColor || first.clearFlags == CameraClearFlags::Skybox;
  // A first camera that leaves even a strip of the screen uncovered would show old pixels there.
  return clears && all.x <= 0 && all.y <= 0 && all.xMax() >= static_cast<float>(width) &&
         all.yMax() >= static_cast<float>(height);
}

void WorldPainter::Paint(const std::vector<Rect>& clips) {
  for (const Rect& clip : clips) {
    for (std::size_t i = 0; i < passes_.size(); ++i) {
      const CameraPass& pass = passes_[i];
      const Camera& camera = *pass.camera;
      const Rect px = Intersect(pass.pixels, clip);
      // The viewport stays the camera's full rectangle and only the scissor shrinks to the clip. A
      // viewport cut to the clip would squeeze the picture into it instead of showing a part of
      // it.
      glViewport(static_cast<GLint>(pass.pixels.x), static_cast<GLint>(pass.pixels.y),
                 static_cast<GLsizei>(pass.pixels.width), static_cast<GLsizei>(pass.pixels.height));
      if (px.width > 0 && px.height > 0) {
        // glClear heeds the scissor but not the viewport; without it the clear would wipe the
        // pixels outside the clip.
        Scissor(px);
        const Color bg = camera.backgroundColor;
        switch (camera.clearFlags) {
          case CameraClearFlags::Skybox:
          case CameraClearFlags::SolidColor:
            glClearColor(bg.r, bg.g, bg.b, 1);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
          case CameraClearFlags::Depth: glClear(GL_DEPTH_BUFFER_BIT); break;
          case CameraClearFlags::Nothing: break;
        }
        glDisable(GL_SCISSOR_TEST);
        // A copy, because the scissor is narrowed anew for every clip while the pass must stay as
        // collected.
        PassFrame frame = pass.frame;
        frame.scissor = Intersect(frame.scissor.value_or(pass.pixels), clip);
        meshes_.Begin(frame);
        for (const MeshDraw& d : pass.draws) meshes_.Add(d);
        meshes_.End();
      }
      // Flat quads are queued in pixels of the whole screen, not of the camera's rectangle.
      glViewport(0, 0, width_, height_);
      flat_[i]->Draw(clip);
    }
  }
  // Only after the last clip, since each clip draws the same queued quads again. It also empties
  // the batches when there were no clips.
  for (std::size_t i = 0; i < passes_.size(); ++i) flat_[i]->Discard();
  // A frame that drew nothing used no mesh: that frees none.
  if (!clips.empty()) meshes_.Sweep();
  passes_.clear();
}

WorldPainter::CameraPass WorldPainter::Collect(const Camera& camera, const Rect& shown) {
  // Not null here: the cameras passed in come from the current world.
  RenderWorld& world = *RenderWorld::Current();
  CameraPass pass;
  pass.camera = &camera;
  pass.pixels = camera.pixelRect();
  const Rect& px = pass.pixels;
  const float x0 = std::max(px.x, shown.x), y0 = std::max(px.y, shown.y);
  const float x1 = std::min(px.xMax(), shown.xMax()), y1 = std::min(px.yMax(), shown.yMax());
  PassFrame& f = pass.frame;
  // The camera's rectangle cut to the shown area. Where the two do not meet, the size is held at 0
  // instead of going negative.
  f.scissor = Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
  f.view = camera.worldToCameraMatrix();
  f.projection = camera.projectionMatrix();
  f.cameraPosition = camera.transform()->position();
  const auto& rs = RenderSettings::values();
  f.ambientSky = rs.ambientSkyColor;
  f.ambientEquator = rs.ambientEquatorColor;
  f.ambientGround = rs.ambientGroundColor;
  f.fog = rs.fog;
  f.fogColor = rs.fogColor;
  f.fogDensity = rs.fogDensity;
  for (Light* l : world.List<Light>()) {
    if (!l->isActiveAndEnabled()) continue;
    SceneLight s;
    s.directional = l->type == LightType::Directional;
    s.direction = l->transform()->forward();
    s.position = l->transform()->position();
    s.color = l->color;
    s.intensity = l->intensity;
    s.range = l->range;
    f.lights.push_back(s);
  }
  for (MeshRenderer* r : world.List<MeshRenderer>()) {
    if (!Visible(camera, *r)) continue;
    auto* filter = r->GetComponent<MeshFilter>();
    if (!filter || !filter->sharedMesh) continue;
    const Mesh& m = *filter->sharedMesh;
    MeshDraw d = MaterialDraw(*r, textures_);
    // The version is made from the vertex buffer's address and the two counts without reading the
    // vertices, which keeps it cheap for meshes that stay as they are.
    d.mesh = {&m, reinterpret_cast<std::uintptr_t>(m.vertices.data()) ^ m.vertices.size() ^ (m.triangles.size() << 20),
              &m.vertices, &m.normals, &m.uv, &m.triangles};
    d.model = r->transform()->localToWorldMatrix();
    pass.draws.push_back(d);
  }
  for (SkinnedMeshRenderer* r : world.List<SkinnedMeshRenderer>()) {
    if (!Visible(camera, *r) || !r->sharedMesh) continue;
    const Mesh& m = *r->sharedMesh;
    // The pass keeps the baked positions because the draw only points at them and is used as late
    // as Paint.
    pass.baked.push_back(r->BakedVertices());
    MeshDraw d = MaterialDraw(*r, textures_);
    // The key is the renderer, not the mesh: two renderers may share a mesh and stand in different
    // poses.
    d.mesh = {r, ContentHash(pass.baked.back()), &pass.baked.back(), &m.normals, &m.uv, &m.triangles};
    d.model = r->transform()->localToWorldMatrix();
    pass.draws.push_back(d);
  }
  return pass;
}

// Compared bit for bit.
class Bits {
 public:
  // Comparing bits makes a NaN equal to itself, so it does not force a redraw each frame; 0 and -0
  // count as different.
  void Floats(const float* p, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) s.push_back(std::bit_cast<std::uint32_t>(p[i]));
  }
  void Add(std::initializer_list<float> values) { Floats(values.begin(), values.size()); }
  // Pointers and versions go in as two whole halves, since a float would drop their lower digits.
  void Word(std::uint64_t v) {
    s.push_back(static_cast<std::uint32_t>(v));
    s.push_back(static_cast<std::uint32_t>(v >> 32));
  }
  void Matrix(const Matrix4x4& m) { Floats(glm::value_ptr(m), 16); }
  void Colour(const Color& c) { Add({c.r, c.g, c.b, c.a}); }
  std::vector<std::uint32_t> s;
};

// Lists everything that affects a whole pass: area, clearing, camera, ambient light, fog and
// lights. A new setting that alters the picture has to be added here, or a change to it would not
// be noticed. Meshes are left to Record.
std::vector<std::uint32_t> WorldPainter::Signature(const std::vector<CameraPass>& passes) const {
  Bits b;
  for (const CameraPass& pass : passes) {
    const Camera& c = *pass.camera;
    const PassFrame& f = pass.frame;
    b.Add({pass.pixels.x, pass.pixels.y, pass.pixels.width, pass.pixels.height, static_cast<float>(c.clearFlags)});
    b.Colour(c.backgroundColor);
    // The scissor must be set, as Collect does for every pass.
    b.Add({f.scissor->x, f.scissor->y, f.scissor->width, f.scissor->height});
    b.Matrix(f.view);
    b.Matrix(f.projection);
    b.Add({f.cameraPosition.x, f.cameraPosition.y, f.cameraPosition.z, f.fog ? 1.0f : 0.0f, f.fogDensity});
    b.Colour(f.ambientSky);
    b.Colour(f.ambientEquator);
    b.Colour(f.ambientGround);
    b.Colour(f.fogColor);
    for (const SceneLight& l : f.lights) {
      b.Add({l.directional ? 1.0f : 0.0f, l.direction.x, l.direction.y, l.direction.z, l.position.x, l.position.y,
             l.position.z, l.intensity, l.range});
      b.Colour(l.color);
    }
    // The count per pass shows a mesh that goes from one camera to another: 2 and 1 becoming 1 and
    // 2 leaves the total at 3.
    b.Add({static_cast<float>(pass.draws.size())});
  }
  // `b.s` is a member, which a plain return would copy.
  return std::move(b.s);
}

// Describes one mesh draw for the comparison with the next frame, along with the screen box it
// covers. The texture goes in by its GL name only, so a new picture under the same name does not
// show here; the cache's upload count tells of that.
WorldPainter::DrawRecord WorldPainter::Record(const CameraPass& pass, const MeshDraw& d) const {
  Bits b;
  b.Word(reinterpret_cast<std::uintptr_t>(d.mesh.key));
  b.Word(d.mesh.version);
  b.Matrix(d.model);
  b.Colour(d.color);
  b.Add({static_cast<float>(d.texture), d.unlit ? 1.0f : 0.0f, d.transparent ? 1.0f : 0.0f,
         static_cast<float>(d.queue), d.curvature});
  DrawRecord r{std::move(b.s), std::nullopt};
  if (d.curvature != 0 || d.mesh.positions->empty()) return r;
  // The screen box of the mesh's bounding box.
  const Bounds local = Bounds::Of(*d.mesh.positions);
  const Vector3 lo = local.min(), hi = local.max();
  const Matrix4x4 toClip = pass.frame.projection * pass.frame.view * d.model;
  // Starting inside out lets the first corner set all four sides.
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (int i = 0; i < 8; ++i) {
    const glm::vec4 c = toClip * glm::vec4(i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z, 1);
    if (c.w <= 1e-6f) return r;
    // Maps -1..1 to the camera's pixels: 0.5 in a rectangle at x 100, 400 wide, gives 100 + 0.75 *
    // 400 = 400.
    const float sx = pass.pixels.x + (c.x / c.w * 0.5f + 0.5f) * pass.pixels.width;
    const float sy = pass.pixels.y + (c.y / c.w * 0.5f + 0.5f) * pass.pixels.height;
    x0 = std::min(x0, sx), x1 = std::max(x1, sx), y0 = std::min(y0, sy), y1 = std::max(y1, sy);
  }
  r.box = Rect{x0, y0, x1 - x0, y1 - y0};
  return r;
}

void WorldPainter::QueueFlat(const Camera& camera, QuadBatch& batch) {
  RenderWorld& world = *RenderWorld::Current();
  // The items' closures refer to this function's helpers and to the batch, so they must all run
  // before it returns.
  std::vector<Flat> items;
  auto toScreen = [&](const Vector3& w) {
    Vector3 s = camera.WorldToScreenPoint(w);
    return std::pair<Vector2, float>{{s.x, s.y}, s.z};
  };
  // Pixels per world unit at a point, from the projection of a step along the camera's up.
  auto pixelsPerUnit = [&](const Vector3& w) {
    // In a perspective view the result shrinks with distance, so it is taken again at each point
    // where a width or size is needed.
    Vector3 a = camera.WorldToScreenPoint(w);
    Vector3 b = camera.WorldToScreenPoint(w + camera.transform()->up());
    return glm::length(Vector2(b.x - a.x, b.y - a.y));
  };
  for (SpriteRenderer* r : world.List<SpriteRenderer>()) {
    if (!Visible(camera, *r) || !r->sprite) continue;
    Rect lr = r->localRect();
    Transform* t = r->transform();
    Vector3 corners[4] = {t->TransformPoint({lr.xMin(), lr.yMin(), 0}), t->TransformPoint({lr.xMax(), lr.yMin(), 0}),
                          t->TransformPoint({lr.xMax(), lr.yMax(), 0}), t->TransformPoint({lr.xMin(), lr.yMax(), 0})};
    // The sprite's position alone decides its depth and whether it is behind the camera, not its
    // corners.
    float depth = camera.WorldToScreenPoint(t->position()).z;
    if (depth < 0) continue;
    items.push_back({r->sortingLayerID, r->sortingOrder, depth, [=, &batch, this] {
                       const Sprite& sp = *r->sprite;
                       float tw = sp.texture ? static_cast<float>(sp.texture->width()) : 1;
                       float th = sp.texture ? static_cast<float>(sp.texture->height()) : 1;
                       float u0 = sp.rect.x / tw, u1 = sp.rect.xMax() / tw;
                       // Sprite rects count from the bottom of the texture; rows are stored from the top.
                       float v0 = 1 - sp.rect.y / th, v1 = 1 - sp.rect.yMax() / th;
                       // Swapping the texture coordinates mirrors the picture and leaves the
                       // corners where they are.
                       if (r->flipX) std::swap(u0, u1);
                       if (r->flipY) std::swap(v0, v1);
                       Vector2 sc[4];
                       for (int i = 0; i < 4; ++i) sc[i] = toScreen(corners[i]).first;
                       const Vector2 uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
                       batch.Quad(textures_.Get(sp.texture), sc, uv, r->color);
                     }});
  }
  // Draws a quad per pair of neighbouring points, with width and colour running from start to end.
  // With 5 points and widths 1 to 0, the second segment narrows from 0.75 to 0.5 and takes one
  // colour, the blend at 0.375.
  auto strip = [&](const std::vector<Vector3>& pts, float w0, float w1, Color c0, Color c1) {
    const std::size_t n = pts.size();
    for (std::size_t i = 0; i + 1 < n; ++i) {
      float t0 = n > 1 ? static_cast<float>(i) / (n - 1) : 0, t1 = static_cast<float>(i + 1) / (n - 1);
      auto [a, za] = toScreen(pts[i]);
      auto [b, zb] = toScreen(pts[i + 1]);
      // A segment with an end behind the camera is left out whole.
      if (za < 0 || zb < 0) continue;
      Vector2 d = b - a;
      float len = glm::length(d);
      // Points that fall on the same spot give no direction, and the division below would fail.
      if (len < 1e-3f) continue;
      // The segment's direction turned by a quarter; half the width goes to each side of the line.
      Vector2 nrm{-d.y / len, d.x / len};
      float wa = (w0 + (w1 - w0) * t0) * pixelsPerUnit(pts[i]) / 2;
      float wb = (w0 + (w1 - w0) * t1) * pixelsPerUnit(pts[i + 1]) / 2;
      const Vector2 q[4] = {a - nrm * wa, b - nrm * wb, b + nrm * wb, a + nrm * wa};
      const Vector2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
      batch.Quad(textures_.white(), q, uv, Color::Lerp(c0, c1, (t0 + t1) / 2));
    }
  };
  for (LineRenderer* r : world.List<LineRenderer>()) {
    if (!Visible(camera, *r) || r->positions.size() < 2) continue;
    auto pts = r->WorldPositions();
    if (r->loop) pts.push_back(pts.front());
    // Depth 0 sorts last within the same layer and order, so lines, trails and particles lie over
    // sprites and labels farther off.
    items.push_back({r->sortingLayerID, r->sortingOrder, 0,
                     [=] { strip(pts, r->startWidth, r->endWidth, r->startColor, r->endColor); }});
  }
  for (TrailRenderer* r : world.List<TrailRenderer>()) {
    if (!Visible(camera, *r) || r->points().size() < 2) continue;
    std::vector<Vector3> pts;
    for (auto& p : r->points()) pts.push_back(p.position);
    std::reverse(pts.begin(), pts.end());  // newest first: the start width is at the object
    items.push_back({r->sortingLayerID, r->sortingOrder, 0,
                     [=] { strip(pts, r->startWidth, r->endWidth, r->startColor, r->endColor); }});
  }
  for (ParticleSystem* ps : world.List<ParticleSystem>()) {
    if (!Visible(camera, *ps) || ps->particles().empty()) continue;
    items.push_back({ps->renderer.sortingLayerID, ps->renderer.sortingOrder, 0, [=, &batch, this] {
                       // Local particles move with their system and need its transform; the others
                       // already hold world positions.
                       bool local = ps->main.simulationSpace == ParticleSystemSimulationSpace::Local;
                       Color tint = ps->renderer.material ? ps->renderer.material->color : Color::White();
                       for (const Particle& p : ps->particles()) {
                         Vector3 w = local ? ps->transform()->TransformPoint(p.position) : p.position;
                         auto [c, z] = toScreen(w);
                         if (z < 0) continue;
                         float half = p.size * pixelsPerUnit(w) / 2;
                         batch.Rect(textures_.Get(dot_), {c.x - half, c.y - half, half * 2, half * 2}, {0, 0, 1, 1},
                                    p.color * tint);
                       }
                     }});
  }
  for (TextMesh* r : world.List<TextMesh>()) {
    if (!Visible(camera, *r) || r->text.empty()) continue;
    Vector3 at = r->transform()->position();
    auto [point, depth] = toScreen(at);
    // Whole pixel sizes, so that the glyph atlas keeps one size per label.
    int px = static_cast<int>(std::lround(r->characterSize * std::fabs(r->transform()->lossyScale().y) * pixelsPerUnit(at)));
    // A label that rounds to less than one pixel is skipped: size 0.01 at 40 pixels per unit is
    // 0.4 and gives 0.
    if (depth < 0 || px < 1) continue;
    items.push_back({r->sortingLayerID, r->sortingOrder, depth, [=, &batch, this] {
                       // The size is already in pixels, hence scale 1. The rectangle has no size,
                       // so the anchor alone places the text around the point.
                       TextBlock block{{TextRun{r->text, TextStyle{r->color, px}}}, r->anchor, false, false};
                       DrawText(Fonts::Current(), textures_, batch, block, {point.x, point.y, 0, 0}, 1, 1);
                     }});
  }
  // Layer counts before order, and order before depth: order 5 on layer 0 lies under order 0 on
  // layer 1. The stable sort keeps equal items in the sequence they were gathered, so they do not
  // swap places between frames.
  std::stable_sort(items.begin(), items.end(), [](const Flat& a, const Flat& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    return a.depth > b.depth;  // farther first
  });
  batch.Begin(width_, height_);
  for (auto& i : items) i.draw();
}

}  // namespace engine::sdl
