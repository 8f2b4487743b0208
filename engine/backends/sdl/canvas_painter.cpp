/*
 * Turns the graphics of the root canvases into textured quads for a QuadBatch. Collect takes a
 * snapshot of the items in collected_, UncoveredRows measures from it how much of the screen
 * opaque images hide, and Queue goes through it in order, sending labels to DrawText, images to
 * DrawImage and raw images straight to the batch. Queue empties the snapshot, so UncoveredRows has
 * to be asked between the two. Texture coordinates run down from the top of the texture while
 * screen positions run up, which is why v is turned round in several places.
 */
#include "engine/backends/sdl/canvas_painter.h"

#include <algorithm>
#include <cmath>

#include "engine/backends/sdl/text_painter.h"
#include "engine/ui/canvas.h"
#include "engine/ui/font.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine::sdl {
namespace {

// Texture coordinates of a sprite's rect (sprite rects count from the texture's bottom).
Rect SpriteUv(const Sprite* sp) {
  if (!sp || !sp->texture) return {0, 0, 1, 1};
  float tw = static_cast<float>(sp->texture->width()), th = static_cast<float>(sp->texture->height());
  // y becomes the rect's top edge measured from the texture's top: in a texture 100 high, a rect
  // at y 20 with height 30 gives 1 - 50/100 = 0.5 and a height of 0.3.
  return {sp->rect.x / tw, 1 - sp->rect.yMax() / th, sp->rect.width / tw, sp->rect.height / th};
}

Vector2 Lerp2(const Vector2& a, const Vector2& b, float t) { return a + (b - a) * t; }

}  // namespace

void CanvasPainter::DrawImage(QuadBatch& batch, const Image& image, const Vector2 corners[4], const Color& color) {
  const Sprite* sp = image.sprite.get();
  Vector2 c[4] = {corners[0], corners[1], corners[2], corners[3]};
  if (image.preserveAspect && sp && sp->rect.width > 0 && sp->rect.height > 0 && image.type == Image::Type::Simple) {
    // The sprite's shape, as large as fits, centred in the rectangle.
    const Vector2 across = c[3] - c[0], up = c[1] - c[0];
    const float w = glm::length(across), h = glm::length(up);
    if (w > 0 && h > 0) {
      const float aspect = sp->rect.width / sp->rect.height;
      // One of the two factors stays 1 and the other shrinks: a square sprite in a 200 by 100
      // rectangle gets sx 0.5 and sy 1, so it is drawn 100 by 100.
      const float sx = std::min(1.0f, h * aspect / w), sy = std::min(1.0f, w / aspect / h);
      const Vector2 origin = c[0] + across * ((1 - sx) / 2) + up * ((1 - sy) / 2);
      c[0] = origin;
      c[1] = origin + up * sy;
      c[2] = origin + up * sy + across * sx;
      c[3] = origin + across * sx;
    }
  }
  GLuint tex = textures_.Get(sp ? sp->texture : nullptr);
  Rect uv = SpriteUv(sp);
  // Corners: bottom-left, top-left, top-right, bottom-right. A point at (s, t) of the rect:
  auto at = [&](float s, float t) { return Lerp2(Lerp2(c[0], c[3], s), Lerp2(c[1], c[2], s), t); };
  // t rises up the rectangle while v falls, so t = 0 takes the bottom edge, uv.yMax().
  auto uvAt = [&](float s, float t) { return Vector2{uv.x + uv.width * s, uv.yMax() - uv.height * t}; };
  auto quad = [&](float s0, float t0, float s1, float t1, float us0, float ut0, float us1, float ut1) {
    const Vector2 q[4] = {at(s0, t0), at(s1, t0), at(s1, t1), at(s0, t1)};
    const Vector2 u[4] = {uvAt(us0, ut0), uvAt(us1, ut0), uvAt(us1, ut1), uvAt(us0, ut1)};
    // One colour under the quad (a card's middle and edges): no texture to sample.
    if (sp && sp->texture) {
      // The area asked about starts at the quad's top-left, u[0].x and u[2].y, because v is
      // smaller at the top; this keeps its height positive.
      if (auto plain = textures_.UniformColor(sp->texture, {u[0].x, u[2].y, u[2].x - u[0].x, u[0].y - u[2].y})) {
        batch.Quad(textures_.white(), q, u, color * *plain);
        return;
      }
    }
    batch.Quad(tex, q, u, color);
  };
  const float fill = image.shownFillAmount();
  switch (image.type) {
    case Image::Type::Sliced: {
      float w = glm::length(c[3] - c[0]), h = glm::length(c[1] - c[0]);
      // An image that cannot be cut into nine leaves the switch and is drawn as one plain quad.
      if (!sp || w <= 0 || h <= 0 || sp->rect.width <= 0 || sp->rect.height <= 0) break;
      // Borders keep their pixel size; the middle stretches.
      float bs[4] = {sp->border.x / w, sp->border.y / h, sp->border.z / w, sp->border.w / h};
      float us[4] = {sp->border.x / sp->rect.width, sp->border.y / sp->rect.height, sp->border.z / sp->rect.width,
                     sp->border.w / sp->rect.height};
      // Capping at half keeps opposite borders from crossing: 30-pixel borders in a 40-pixel width
      // would be 0.75 each, so both end at 0.5 and the middle column has no width.
      float xs[4] = {0, std::min(bs[0], 0.5f), 1 - std::min(bs[2], 0.5f), 1};
      float ys[4] = {0, std::min(bs[1], 0.5f), 1 - std::min(bs[3], 0.5f), 1};
      // The cuts in the picture are not capped, so a border short of room is squeezed rather than
      // cropped.
      float uxs[4] = {0, us[0], 1 - us[2], 1};
      float uys[4] = {0, us[1], 1 - us[3], 1};
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) quad(xs[i], ys[j], xs[i + 1], ys[j + 1], uxs[i], uys[j], uxs[i + 1], uys[j + 1]);
      return;
    }
    case Image::Type::Filled: {
      if (fill <= 0) return;
      // Positions and texture coordinates get the same fractions in the straight fills, so the
      // picture is revealed bit by bit and not squashed.
      if (image.fillMethod == Image::FillMethod::Horizontal) {
        if (image.fillOrigin == 0)
          quad(0, 0, fill, 1, 0, 0, fill, 1);
        else
          quad(1 - fill, 0, 1, 1, 1 - fill, 0, 1, 1);
        return;
      }
      if (image.fillMethod == Image::FillMethod::Vertical) {
        if (image.fillOrigin == 0)
          quad(0, 0, 1, fill, 0, 0, 1, fill);
        else
          quad(0, 1 - fill, 1, 1, 0, 1 - fill, 1, 1);
        return;
      }
      // Radial: a fan from the centre, starting at the origin side, turning clockwise or not.
      const float sweep = (image.fillMethod == Image::FillMethod::Radial90    ? 90.0f
                           : image.fillMethod == Image::FillMethod::Radial180 ? 180.0f
                                                                              : 360.0f) * fill;
      const float start = 90.0f - 90.0f * ((image.fillOrigin + 2) % 4);  // bottom, right, top, left
      // Steps are about 6 degrees wide and at least one is made: a sweep of 45 gives 7 steps of
      // roughly 6.4 degrees.
      const int segments = std::max(1, static_cast<int>(sweep / 6));
      auto edge = [&](float deg) {
        float r = glm::radians(deg);
        float dx = std::cos(r), dy = std::sin(r);
        // Dividing by the larger component lands on the border: 0 degrees gives (1, 0.5), and 45
        // degrees gives k of about 0.707 and the corner (1, 1).
        float k = 0.5f / std::max(std::fabs(dx), std::fabs(dy));  // out to the rect's border
        return Vector2{0.5f + dx * k, 0.5f + dy * k};
      };
      for (int i = 0; i < segments; ++i) {
        // Angles grow anticlockwise with y up, so a clockwise fill counts down from the start.
        float a0 = start + (image.fillClockwise ? -1 : 1) * sweep * i / segments;
        float a1 = start + (image.fillClockwise ? -1 : 1) * sweep * (i + 1) / segments;
        Vector2 p0 = edge(a0), p1 = edge(a1);
        // The batch takes four corners, so the centre is given twice and the quad collapses to a
        // triangle.
        const Vector2 q[4] = {at(0.5f, 0.5f), at(p0.x, p0.y), at(p1.x, p1.y), at(0.5f, 0.5f)};
        const Vector2 u[4] = {uvAt(0.5f, 0.5f), uvAt(p0.x, p0.y), uvAt(p1.x, p1.y), uvAt(0.5f, 0.5f)};
        batch.Quad(tex, q, u, color);
      }
      return;
    }
    default: break;
  }
  quad(0, 0, 1, 1, 0, 0, 1, 1);
}

void CanvasPainter::Collect() {
  // Layout has to be settled before the items and their clip rectangles are gathered.
  Canvas::ForceUpdateCanvases();
  collected_.clear();
  for (Canvas* canvas : Canvas::RootCanvases()) collected_.push_back({canvas, canvas->CollectItems()});
}

Rect CanvasPainter::UncoveredRows(int width, int height) const {
  // Opaque rectangles across the whole width: unclipped, unrotated images that fill
  // their rectangle with an opaque colour and an opaque picture.
  std::vector<Rect> bands;
  for (const CanvasItems& c : collected_) {
    for (const CanvasItem& item : c.items) {
      auto* image = dynamic_cast<Image*>(item.graphic);
      if (!image || !item.shown || item.clipped || !image->isActiveAndEnabled() || image->type == Image::Type::Filled)
        continue;
      // The tint and the inherited alpha count too: an opaque colour under an item alpha of 0.5
      // still lets the scene show through.
      if ((image->color * image->transitionTint).a * item.alpha < 1) continue;
      if (image->sprite && (!image->sprite->texture || image->sprite->texture->hasTranslucentPixels())) continue;
      RectTransform* rt = image->rectTransform();
      if (!rt) continue;
      auto w = rt->GetWorldCorners();
      const float x0 = w[0].x, y0 = w[0].y, x1 = w[2].x, y1 = w[2].y;
      // The exact comparison rejects rotated images, whose corners do not share coordinates; the
      // min and max below accept mirrored ones.
      const bool straight = w[1].x == x0 && w[1].y == y1 && w[3].x == x1 && w[3].y == y0;
      if (straight && std::min(x0, x1) <= 0 && std::max(x0, x1) >= static_cast<float>(width))
        bands.push_back({0, std::min(y0, y1), static_cast<float>(width), std::fabs(y1 - y0)});
    }
  }
  // Grow the covered edges band by band.
  float bottom = 0, top = static_cast<float>(height);
  // Bands come in drawing order, not by height, so the passes repeat until nothing moves. With
  // bands 20-40 and then 0-20, the first pass raises bottom to 20, the second to 40 and the third
  // ends the loop.
  for (bool grew = true; grew;) {
    grew = false;
    for (const Rect& b : bands) {
      if (b.yMin() <= bottom && b.yMax() > bottom) bottom = b.yMax(), grew = true;
      if (b.yMax() >= top && b.yMin() < top) top = b.yMin(), grew = true;
    }
  }
  // Rows the bands only partly cover stay uncovered.
  const float y0 = std::floor(bottom), y1 = std::ceil(top);
  // Bands covering the whole screen push bottom past top, and the clamp turns that into no rows at
  // all.
  return {0, y0, static_cast<float>(width), std::max(0.0f, y1 - y0)};
}

void CanvasPainter::Queue(QuadBatch& batch, int width, int height) {
  Fonts& fonts = Fonts::Current();
  batch.Begin(width, height);
  for (const CanvasItems& c : collected_) {
    Canvas* canvas = c.canvas;
    for (const CanvasItem& item : c.items) {
      Graphic* g = item.graphic;
      if (!item.shown || !g || !g->isActiveAndEnabled()) continue;
      // Set anew for each item that is drawn, so a masked item's clip does not carry over to the
      // next one.
      batch.SetClip(item.clipped ? std::optional<Rect>(item.clipRect) : std::nullopt);
      RectTransform* rt = g->rectTransform();
      if (!rt) continue;
      auto w = rt->GetWorldCorners();
      const Vector2 corners[4] = {Vector2(w[0]), Vector2(w[1]), Vector2(w[2]), Vector2(w[3])};
      Color color = g->color * g->transitionTint;
      color.a *= item.alpha;
      if (auto* text = dynamic_cast<Text*>(g)) {
        Rect local = rt->rect();
        Rect screen = rt->ScreenRect();
        // A label laid out 50 high and shown 100 high gets scale 2. Without a height to compare,
        // the canvas's own factor stands in.
        float scale = local.height > 0 ? screen.height / local.height : canvas->scaleFactor;
        DrawText(fonts, textures_, batch, *text, screen, scale, item.alpha);
      } else if (auto* image = dynamic_cast<Image*>(g)) {
        DrawImage(batch, *image, corners, color);
      } else if (auto* raw = dynamic_cast<RawImage*>(g)) {
        const Rect& uv = raw->uvRect;
        // World corners go round from bottom-left by way of top-left; the batch is given them by
        // way of bottom-right, matching the order of u.
        const Vector2 q[4] = {corners[0], corners[3], corners[2], corners[1]};
        const Vector2 u[4] = {{uv.x, 1 - uv.y}, {uv.xMax(), 1 - uv.y}, {uv.xMax(), 1 - uv.yMax()}, {uv.x, 1 - uv.yMax()}};
        batch.Quad(textures_.Get(raw->texture), q, u, color);
      }
    }
  }
  batch.SetClip(std::nullopt);
  // The items hold plain pointers to graphics, so they are not kept for a later frame.
  collected_.clear();
}

}  // namespace engine::sdl
