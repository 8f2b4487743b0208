/*
 * Runs once a frame before Update and turns the frame's touches into down, drag, up and click
 * calls on interface components, while also holding the one selected object. Process matches each
 * touch by finger id to a Pointer in pointers_, which lives from Press through Move to Release and
 * remembers which components took the press and the drag. Raycast finds the object under a point,
 * FindHandler climbs from it to a component, and Send makes the call. Targets are held as weak
 * references, because a callback may destroy objects that later steps still refer to.
 */
#include "engine/ui/event_system.h"

#include <algorithm>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"

namespace engine {
namespace {

// The first enabled pointer handler on `from` or above; with `drag`, the first that drags.
Component* FindHandler(GameObject* from, bool drag) {
  // Climbs from the hit object towards the root, so a press on a button's label reaches the
  // button. A disabled handler is passed over and the search goes on above it; a null start gives
  // null.
  for (GameObject* g = from; g; g = g->parent()) {
    for (auto& c : g->components()) {
      auto* h = dynamic_cast<IPointerHandler*>(c.get());
      if (!h || (drag && !h->HandlesDrag())) continue;
      auto* b = dynamic_cast<Behaviour*>(c.get());
      if (b && !b->isActiveAndEnabled()) continue;
      return c.get();
    }
  }
  return nullptr;
}

GameObject* FindSelectableObject(GameObject* from) {
  for (GameObject* g = from; g; g = g->parent())
    for (auto* s : g->GetComponents<Selectable>())
      if (s->isActiveAndEnabled()) return g;
  return nullptr;
}

}  // namespace

EventSystem::EventSystem(Runtime& runtime) : runtime_(runtime) {
  hook_ = runtime.AddHook(Phase::PreUpdate, [this] { Process(); });
}


EventSystem& EventSystem::current() { return Runtime::Current()->GetService<EventSystem>(); }

// Both loops run backwards because later canvases and later items lie on top, so the first hit is
// the topmost one. Clipping is tested before the graphic's own shape, which keeps parts cut away
// from taking the pointer.
GameObject* EventSystem::Raycast(Vector2 point) const {
  std::vector<Canvas*> canvases = Canvas::RootCanvases();
  for (auto c = canvases.rbegin(); c != canvases.rend(); ++c) {
    std::vector<CanvasItem> items = (*c)->CollectItems();
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
      if (!it->graphic->raycastTarget || !it->blocksRaycasts) continue;
      if (it->clipped && !it->clipRect.Contains(point)) continue;
      if (it->graphic->HitTest(point)) return it->graphic->gameObject();
    }
  }
  return nullptr;
}

// Casts once and keeps the answer for the frame. Process resets over_frame_, so an answer given
// earlier in the frame is not reused after it.
bool EventSystem::MouseOverAnything() {
  if (over_frame_ != Time::frameCount()) {
    over_frame_ = Time::frameCount();
    over_ = Raycast(Input::mousePosition()) != nullptr;
  }
  return over_;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) {
  EventSystem& es = current();
  if (pointerId < 0) return es.MouseOverAnything();
  for (int i = 0; i < Input::touchCount(); ++i) {
    Touch t = Input::GetTouch(i);
    if (t.fingerId == pointerId) return es.Raycast(t.position) != nullptr;
  }
  return false;
}

GameObject* EventSystem::currentSelectedGameObject() { return current().selected_.get(); }

// selected_ changes before the callbacks run, so a control asking for the selection from
// OnDeselect already sees the new object. While they run, selecting_ makes a request for yet
// another object a logged no-op instead of a nested change.
void EventSystem::SetSelectedGameObject(GameObject* object) {
  EventSystem& es = current();
  if (es.selected_.get() == object) return;
  if (es.selecting_) {
    Log::Warning("SetSelectedGameObject: the selection is already changing; ignored");
    return;
  }
  es.selecting_ = true;
  WeakRef<GameObject> previous = es.selected_;
  es.selected_ = object;
  if (GameObject* p = previous.get()) {
    // The controls are listed weakly first, since a callback may remove components while the loop
    // is running.
    std::vector<WeakRef<Selectable>> list;
    for (auto* s : p->GetComponents<Selectable>()) list.emplace_back(s);
    for (auto& s : list)
      if (s) s->OnDeselect();
  }
  if (object) {
    WeakRef<GameObject> now(object);
    std::vector<WeakRef<Selectable>> list;
    for (auto* s : object->GetComponents<Selectable>()) list.emplace_back(s);
    for (auto& s : list)
      if (s && now) s->OnSelect();
  }
  es.selecting_ = false;
}

// A target that has died or been disabled since it was chosen gets no call. The target must come
// from FindHandler, because the cast to IPointerHandler is not checked for null.
void EventSystem::Send(const WeakRef<Component>& target, Pointer& p, Callback callback) {
  Component* c = target.get();
  if (!c) return;
  if (auto* b = dynamic_cast<Behaviour*>(c); b && !b->isActiveAndEnabled()) return;
  auto* h = dynamic_cast<IPointerHandler*>(c);
  p.data.pointerCurrentRaycast = p.hit.get();
  p.data.pointerPress = p.press ? p.press->gameObject() : nullptr;
  p.data.dragging = p.dragging;
  // Handlers get a copy, so what they write into it does not reach the pointer's own state.
  PointerEventData data = p.data;
  Runtime::CallbackScope scope(runtime_, c->gameObject());
  switch (callback) {
    case Callback::Down: h->OnPointerDown(data); break;
    case Callback::Up: h->OnPointerUp(data); break;
    case Callback::Click: h->OnPointerClick(data); break;
    case Callback::BeginDrag: h->OnBeginDrag(data); break;
    case Callback::Drag: h->OnDrag(data); break;
    case Callback::EndDrag: h->OnEndDrag(data); break;
  }
}

void EventSystem::Process() {
  // "Is the pointer over the interface" is answered when asked.
  over_frame_ = -1;
  if (Input::touchCount() == 0 && pointers_.empty() && ignored_.empty()) return;
  Canvas::ForceUpdateCanvases();
  std::vector<Touch> touches;
  for (int i = 0; i < Input::touchCount(); ++i) touches.push_back(Input::GetTouch(i));
  std::vector<int> seen;
  for (const Touch& t : touches) {
    seen.push_back(t.fingerId);
    auto it = pointers_.find(t.fingerId);
    bool ending = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    if (it == pointers_.end()) {
      // A touch first seen mid-way (it began before anything watched) is no press, nor
      // is its end; one that began and ended within this frame is a tap.
      auto found = std::find(ignored_.begin(), ignored_.end(), t.fingerId);
      bool ignored = found != ignored_.end();
      // A finger first seen as Moved goes into ignored_, and its later Ended is no press. One
      // first seen as Ended is pressed and released in this same pass.
      bool press = t.phase == TouchPhase::Began || (t.phase == TouchPhase::Ended && !ignored);
      if (ignored && (press || ending)) ignored_.erase(found);
      if (!press) {
        if (!ignored && !ending) ignored_.push_back(t.fingerId);
        continue;
      }
      Press(t.fingerId, t.position);
      it = pointers_.find(t.fingerId);
    } else {
      Move(it->second, t.position);
    }
    if (ending) {
      Release(it->second, t.position, t.phase == TouchPhase::Canceled);
      pointers_.erase(t.fingerId);
    }
  }
  // Ids that stopped touching are forgotten, so a new finger reusing the number can press again.
  std::erase_if(ignored_, [&](int id) { return std::find(seen.begin(), seen.end(), id) == seen.end(); });
  // Pointers whose touch went away unseen end without a click.
  for (auto it = pointers_.begin(); it != pointers_.end();) {
    if (std::find(seen.begin(), seen.end(), it->first) == seen.end()) {
      Release(it->second, it->second.data.position, true);
      it = pointers_.erase(it);
    } else {
      ++it;
    }
  }
}

void EventSystem::Press(int id, Vector2 position) {
  Pointer& p = pointers_[id];
  p = Pointer{};
  p.data.pointerId = id;
  p.data.position = p.data.pressPosition = position;
  GameObject* hit = Raycast(position);
  p.hit = hit;
  // A press anywhere but on the selected control takes the selection away from it.
  GameObject* selectable = FindSelectableObject(hit);
  if (selectable != selected_.get()) SetSelectedGameObject(nullptr);
  // Read again through the weak reference, because OnDeselect may have destroyed the object that
  // was hit.
  hit = p.hit.get();
  // The two may differ: over a button inside a scrolling list, the button can take the press and
  // the list the drag.
  p.press = FindHandler(hit, false);
  p.drag = FindHandler(hit, true);
  Send(p.press, p, Callback::Down);
  auto* dragHandler = dynamic_cast<IPointerHandler*>(p.drag.get());
  if (dragHandler && !dragHandler->DragNeedsThreshold()) BeginDrag(p);
}

void EventSystem::BeginDrag(Pointer& p) {
  // A drag taken by another handler ends the press without a click.
  if (p.press.get() != p.drag.get()) {
    // Up goes out while p.press is still set, so the data still names the pressed object. Once it
    // is reset, Release has no target for a second Up.
    Send(p.press, p, Callback::Up);
    p.eligibleForClick = false;
    p.press.reset();
  }
  p.dragging = true;
  Send(p.drag, p, Callback::BeginDrag);
}

void EventSystem::Move(Pointer& p, Vector2 position) {
  p.data.delta = position - p.data.position;
  p.data.position = position;
  // Distance is measured from the press, so slow movement adds up. With a threshold of 10, a press
  // at (100, 100) starts dragging at (106, 108), exactly 10 away.
  if (!p.dragging && p.drag && glm::length(position - p.data.pressPosition) >= pixelDragThreshold) BeginDrag(p);
  if (p.dragging && p.data.delta != Vector2{0, 0}) {
    p.hit = Raycast(position);
    Send(p.drag, p, Callback::Drag);
  }
}

void EventSystem::Release(Pointer& p, Vector2 position, bool canceled) {
  // The callers pass the pointer's latest position, so the delta becomes zero and no extra Drag is
  // sent.
  Move(p, position);
  p.hit = Raycast(position);
  WeakRef<Component> press = p.press;
  Send(press, p, Callback::Up);
  // A click needs the release to lead up to the same handler as the press, so moving between two
  // children of one button still clicks.
  if (!canceled && p.eligibleForClick && press && FindHandler(p.hit.get(), false) == press.get())
    Send(press, p, Callback::Click);
  if (p.dragging) Send(p.drag, p, Callback::EndDrag);
}

}  // namespace engine
