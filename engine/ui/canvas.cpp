/*
 * Fits root canvases to the screen, sorts them and flattens the tree below a canvas into a drawing
 * list. Enabled canvases register in a per-runtime service, whose hook runs the layout pass before
 * drawing: sort the roots, fit them, then place the elements if something changed. Results that
 * depend on parentage are cached against GameObject::hierarchyVersion, so a change they rest on
 * has to move that version, as enabling and disabling do here. CollectItems goes down from parent
 * to child, handing group and clipping state along by value.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/screen.h"
#include "engine/log/log.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

// The runtime's enabled canvases, and the layout pass before drawing.
struct CanvasRegistry : Service {
  explicit CanvasRegistry(Runtime& rt) {
    hook = rt.AddHook(Phase::PreRender, [] { Canvas::ForceUpdateCanvases(); });
  }

  Subscription hook;
  std::vector<WeakRef<Canvas>> canvases;
  // RootCanvases as of a hierarchy version, and the sorting orders they were sorted by.
  std::vector<Canvas*> roots;
  std::vector<int> rootOrders;
  std::uint64_t rootsVersion = 0;
  // The layout and hierarchy versions every element was last placed at.
  std::uint64_t placedLayout = 0, placedHierarchy = 0;
};

CanvasRegistry& Registry() { return Runtime::Current()->GetService<CanvasRegistry>(); }

// Scene order, then sibling indices from the root: sorts objects in hierarchy order.
std::vector<int> HierarchyPath(const GameObject* g) {
  // Collected from the object upwards, then reversed: the third child of the first root in scene 1
  // gives {1, 0, 2}. Comparing such vectors puts a parent before its children, as a prefix sorts
  // first.
  std::vector<int> path;
  for (const GameObject* o = g; o; o = o->parent()) path.push_back(o->GetSiblingIndex());
  Runtime& rt = *Runtime::Current();
  // An object whose scene is not in the list gets an index past the end and sorts after the
  // others.
  int scene = static_cast<int>(rt.scenes().size());
  for (std::size_t i = 0; i < rt.scenes().size(); ++i)
    if (rt.scenes()[i].get() == g->scene()) scene = static_cast<int>(i);
  path.push_back(scene);
  std::reverse(path.begin(), path.end());
  return path;
}

Rect Intersect(const Rect& a, const Rect& b) {
  float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
  float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
  // Rectangles that do not meet give size 0, not a negative one: x spans 0 to 10 and 20 to 30 give
  // x0 = 20 and max(0, -10) = 0.
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

struct WalkState {
  float alpha = 1;
  bool blocksRaycasts = true;
  bool clipped = false;
  Rect clipRect;
};

// An element's interface components: remembered by its RectTransform, looked up for a
// plain transform.
const ElementParts& PartsOf(const GameObject& g, ElementParts& scratch) {
  if (const RectTransform* rt = AsRectTransform(g.transform())) return rt->parts();
  scratch = FindElementParts(g);
  return scratch;
}

// The state is a copy, so what an object's groups and masks change reaches its children but not
// its siblings.
void Walk(const GameObject& g, WalkState state, std::vector<CanvasItem>& out) {
  if (!g.activeInHierarchy()) return;
  ElementParts scratch;
  const ElementParts& parts = PartsOf(g, scratch);
  for (CanvasGroup* group : parts.groups) {
    if (!group->enabled()) continue;
    // Alpha and raycasts start over but clipping stays: under a parent alpha of 0.5, a group with
    // alpha 0.8 gives 0.4, or 0.8 when it ignores its parents, and is cut off by an outer mask
    // either way.
    if (group->ignoreParentGroups) state = {1, true, state.clipped, state.clipRect};
    state.alpha *= group->alpha;
    state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
  }
  const Mask* mask = parts.mask;
  bool shown = !(mask && mask->enabled() && !mask->showMaskGraphic);
  // Added before this object's own mask is applied, so a mask clips its children while its own
  // graphic is cut only by masks further up.
  for (Graphic* graphic : parts.graphics)
    if (graphic->enabled())
      out.push_back({graphic, shown, state.alpha, state.blocksRaycasts, state.clipped, state.clipRect});
  const bool clips = (mask && mask->enabled()) || (parts.rectMask && parts.rectMask->enabled());
  if (clips) {
    if (auto* rt = AsRectTransform(g.transform())) {
      Rect r = rt->ScreenRect();
      state.clipRect = state.clipped ? Intersect(state.clipRect, r) : r;
      state.clipped = true;
    }
  }
  for (int i = 0, n = g.childCount(); i < n; ++i) {
    const GameObject& child = *g.GetChild(i);
    ElementParts childScratch;
    const Canvas* nested = AsRectTransform(child.transform()) ? PartsOf(child, childScratch).canvas
                                                               : child.GetComponent<Canvas>();
    // A disabled nested canvas hides its whole branch. An enabled one is drawn in place within
    // this list, so its sortingOrder plays no part.
    if (nested && !nested->enabled()) continue;
    Walk(child, state, out);
  }
}

// Brings the positions of the active elements up to date, parents before children.
void Place(const GameObject& g) {
  if (!g.activeInHierarchy()) return;
  if (auto* rt = AsRectTransform(g.transform())) rt->SyncLayout();
  for (int i = 0, n = g.childCount(); i < n; ++i) Place(*g.GetChild(i));
}

}  // namespace

bool Canvas::isRootCanvas() const {
  if (root_version_ != GameObject::hierarchyVersion()) {
    root_version_ = GameObject::hierarchyVersion();
    is_root_ = true;
    // The walk ends at the first canvas above, enabled or not, so switching off an outer canvas
    // does not make this one a root.
    for (GameObject* p = gameObject()->parent(); p && is_root_; p = p->parent())
      if (p->GetComponent<Canvas>()) is_root_ = false;
  }
  return is_root_;
}

Canvas* Canvas::rootCanvas() {
  // Goes all the way up and keeps the last canvas found, the topmost; without one above, that is
  // this canvas.
  Canvas* root = this;
  for (GameObject* p = gameObject()->parent(); p; p = p->parent())
    if (auto* c = p->GetComponent<Canvas>()) root = c;
  return root;
}

RectTransform* Canvas::rectTransform() const { return AsRectTransform(transform()); }

void Canvas::Awake() {
  if (!rectTransform())
    Log::Warning("Canvas on '" + name() + "' needs a RectTransform (make the object with CreateUIObject)");
  // Pointer events reach canvases through the event system.
  Runtime::Current()->GetService<EventSystem>();
  FitToScreen();
}

void Canvas::OnEnable() {
  // RootCanvases trusts its cached list until the version moves, so without this the newly enabled
  // canvas would be missing from it.
  GameObject::HierarchyChanged();
  auto& list = Registry().canvases;
  // Removing its own entry along with dead ones keeps a canvas from being listed twice.
  std::erase_if(list, [this](const WeakRef<Canvas>& c) { return !c || c.get() == this; });
  list.emplace_back(this);
}

void Canvas::OnDisable() {
  GameObject::HierarchyChanged();
  std::erase_if(Registry().canvases, [this](const WeakRef<Canvas>& c) { return !c || c.get() == this; });
}

void Canvas::FitToScreen() {
  if (!isRootCanvas()) return;
  if (scaler_version_ != GameObject::hierarchyVersion()) {
    scaler_version_ = GameObject::hierarchyVersion();
    scaler_ = GetComponent<CanvasScaler>();
  }
  // Read at each fit, so a change to the scaler's settings or the screen size takes effect without
  // a hierarchy change. Without an enabled scaler the factor keeps its present value.
  if (CanvasScaler* scaler = scaler_; scaler && scaler->enabled())
    scaleFactor = scaler->ComputeScaleFactor({static_cast<float>(Screen::width()), static_cast<float>(Screen::height())});
  // Written as a negation so that NaN is caught along with zero and negatives, before the
  // divisions below.
  if (!(scaleFactor > 0)) scaleFactor = 1;
  float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  Transform* t = transform();
  if (auto* rt = rectTransform()) {
    rt->anchorMin = rt->anchorMax = rt->pivot = {0.5f, 0.5f};
    // A 1920 by 1080 screen at factor 2 becomes 960 by 540 units, which the local scale of 2
    // stretches back over the screen. With the pivot in the middle, the position is half the
    // screen size.
    rt->sizeDelta = {w / scaleFactor, h / scaleFactor};
  }
  t->SetRotation(Quat::identity);
  t->localScale = {scaleFactor, scaleFactor, scaleFactor};
  t->SetPosition({w / 2, h / 2, 0});
}

std::vector<CanvasItem> Canvas::CollectItems() const {
  std::vector<CanvasItem> out;
  // The walk starts from a fresh state, so groups and masks above a nested canvas do not count
  // when it is asked directly. An inactive or disabled canvas gives an empty list.
  if (isActiveAndEnabled()) Walk(*gameObject(), {}, out);
  return out;
}

std::vector<Canvas*> Canvas::RootCanvases() {
  CanvasRegistry& registry = Registry();
  // The version is compared first, so the cached raw pointers are not followed once it has moved.
  // The orders need their own check because sortingOrder is a plain field that moves no version.
  bool fresh = registry.rootsVersion == GameObject::hierarchyVersion();
  for (std::size_t i = 0; fresh && i < registry.roots.size(); ++i)
    fresh = registry.roots[i]->sortingOrder == registry.rootOrders[i];
  if (fresh) return registry.roots;
  std::vector<std::pair<Canvas*, std::vector<int>>> found;
  for (auto& ref : registry.canvases) {
    Canvas* c = ref.get();
    if (c && c->isActiveAndEnabled() && c->isRootCanvas()) found.emplace_back(c, HierarchyPath(c->gameObject()));
  }
  std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
    if (a.first->sortingOrder != b.first->sortingOrder) return a.first->sortingOrder < b.first->sortingOrder;
    return a.second < b.second;
  });
  std::vector<Canvas*> out;
  registry.rootOrders.clear();
  for (auto& f : found) {
    out.push_back(f.first);
    registry.rootOrders.push_back(f.first->sortingOrder);
  }
  registry.roots = out;
  registry.rootsVersion = GameObject::hierarchyVersion();
  return out;
}

void Canvas::ForceUpdateCanvases() {
  CanvasRegistry& registry = Registry();
  const std::vector<Canvas*> roots = RootCanvases();
  // Fitting comes before the version check, so that a new screen size, written into the root
  // rectangles here, is noticed by it.
  for (Canvas* c : roots) c->FitToScreen();
  // Nothing a position depends on changed since the elements were last placed.
  if (registry.placedLayout == RectTransform::layoutVersion() &&
      registry.placedHierarchy == GameObject::hierarchyVersion())
    return;
  // Hidden elements catch up when they are read or shown.
  for (Canvas* c : roots) Place(*c->gameObject());
  // Read after placing, so version steps made while placing do not force another pass next time.
  registry.placedLayout = RectTransform::layoutVersion();
  registry.placedHierarchy = GameObject::hierarchyVersion();
}

}  // namespace engine
