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
};

CanvasRegistry& Registry() { return Runtime::Current()->GetService<CanvasRegistry>(); }

// Scene order, then sibling indices from the root: sorts objects in hierarchy order.
std::vector<int> HierarchyPath(const GameObject* g) {
  std::vector<int> path;
  for (const GameObject* o = g; o; o = o->parent()) path.push_back(o->GetSiblingIndex());
  Runtime& rt = *Runtime::Current();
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
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

bool Clips(const GameObject& g) {
  auto* mask = g.GetComponent<Mask>();
  if (mask && mask->enabled()) return true;
  auto* rectMask = g.GetComponent<RectMask2D>();
  return rectMask && rectMask->enabled();
}

struct WalkState {
  float alpha = 1;
  bool blocksRaycasts = true;
  bool clipped = false;
  Rect clipRect;
};

void Walk(const GameObject& g, WalkState state, std::vector<CanvasItem>& out) {
  if (!g.activeInHierarchy()) return;
  for (auto* group : g.GetComponents<CanvasGroup>()) {
    if (!group->enabled()) continue;
    if (group->ignoreParentGroups) state = {1, true, state.clipped, state.clipRect};
    state.alpha *= group->alpha;
    state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
  }
  auto* mask = g.GetComponent<Mask>();
  bool shown = !(mask && mask->enabled() && !mask->showMaskGraphic);
  for (auto* graphic : g.GetComponents<Graphic>())
    if (graphic->enabled())
      out.push_back({graphic, shown, state.alpha, state.blocksRaycasts, state.clipped, state.clipRect});
  if (Clips(g)) {
    if (auto* rt = dynamic_cast<RectTransform*>(g.transform())) {
      Rect r = rt->ScreenRect();
      state.clipRect = state.clipped ? Intersect(state.clipRect, r) : r;
      state.clipped = true;
    }
  }
  for (GameObject* child : g.children()) {
    auto* nested = child->GetComponent<Canvas>();
    if (nested && !nested->enabled()) continue;
    Walk(*child, state, out);
  }
}

}  // namespace

bool Canvas::isRootCanvas() const {
  for (GameObject* p = gameObject()->parent(); p; p = p->parent())
    if (p->GetComponent<Canvas>()) return false;
  return true;
}

Canvas* Canvas::rootCanvas() {
  Canvas* root = this;
  for (GameObject* p = gameObject()->parent(); p; p = p->parent())
    if (auto* c = p->GetComponent<Canvas>()) root = c;
  return root;
}

RectTransform* Canvas::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

void Canvas::Awake() {
  if (!rectTransform())
    Log::Warning("Canvas on '" + name() + "' needs a RectTransform (make the object with CreateUIObject)");
  // Pointer events reach canvases through the event system.
  Runtime::Current()->GetService<EventSystem>();
  FitToScreen();
}

void Canvas::OnEnable() {
  auto& list = Registry().canvases;
  std::erase_if(list, [this](const WeakRef<Canvas>& c) { return !c || c.get() == this; });
  list.emplace_back(this);
}

void Canvas::OnDisable() {
  std::erase_if(Registry().canvases, [this](const WeakRef<Canvas>& c) { return !c || c.get() == this; });
}

void Canvas::FitToScreen() {
  if (!isRootCanvas()) return;
  if (auto* scaler = GetComponent<CanvasScaler>(); scaler && scaler->enabled())
    scaleFactor = scaler->ComputeScaleFactor({static_cast<float>(Screen::width()), static_cast<float>(Screen::height())});
  if (!(scaleFactor > 0)) scaleFactor = 1;
  float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  Transform* t = transform();
  if (auto* rt = rectTransform()) {
    rt->anchorMin = rt->anchorMax = rt->pivot = {0.5f, 0.5f};
    rt->sizeDelta = {w / scaleFactor, h / scaleFactor};
  }
  t->SetRotation(Quat::identity);
  t->localScale = {scaleFactor, scaleFactor, scaleFactor};
  t->SetPosition({w / 2, h / 2, 0});
}

std::vector<CanvasItem> Canvas::CollectItems() const {
  std::vector<CanvasItem> out;
  if (isActiveAndEnabled()) Walk(*gameObject(), {}, out);
  return out;
}

std::vector<Canvas*> Canvas::RootCanvases() {
  std::vector<std::pair<Canvas*, std::vector<int>>> found;
  for (auto& ref : Registry().canvases) {
    Canvas* c = ref.get();
    if (c && c->isActiveAndEnabled() && c->isRootCanvas()) found.emplace_back(c, HierarchyPath(c->gameObject()));
  }
  std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
    if (a.first->sortingOrder != b.first->sortingOrder) return a.first->sortingOrder < b.first->sortingOrder;
    return a.second < b.second;
  });
  std::vector<Canvas*> out;
  for (auto& f : found) out.push_back(f.first);
  return out;
}

void Canvas::ForceUpdateCanvases() {
  for (Canvas* c : RootCanvases()) {
    c->FitToScreen();
    // Hidden elements catch up when they are read or shown.
    c->gameObject()->VisitSelfAndDescendants(false, [](const GameObject& g) {
      if (auto* rt = dynamic_cast<RectTransform*>(g.transform())) rt->SyncLayout();
      return true;
    });
  }
}

}  // namespace engine
