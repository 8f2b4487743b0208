#pragma once
// What the event system tells an interface component about a pointer (mouse or finger).
#include "engine/core/math.h"

namespace engine {

class GameObject;

struct PointerEventData {
  // The finger's id; the mouse (primary pointer) is 0.
  int pointerId = 0;
  // Screen pixels, origin bottom left.
  Vector2 position{0, 0};
  Vector2 delta{0, 0};
  Vector2 pressPosition{0, 0};
  // The topmost raycast target under the pointer when the event was raised.
  GameObject* pointerCurrentRaycast = nullptr;
  // The object that received the press; null once a drag elsewhere took it over.
  GameObject* pointerPress = nullptr;
  bool dragging = false;
};

// Pointer callbacks, implemented by controls and by game components on interface
// objects. Events go to the first enabled implementer found from the topmost raycast
// target upward; drags go to the first one that HandlesDrag().
class IPointerHandler {
 public:
  virtual ~IPointerHandler() = default;
  virtual void OnPointerDown(PointerEventData&) {}
  virtual void OnPointerUp(PointerEventData&) {}
  // A press and a release on the same handler, with no drag handed elsewhere between.
  virtual void OnPointerClick(PointerEventData&) {}
  virtual void OnBeginDrag(PointerEventData&) {}
  virtual void OnDrag(PointerEventData&) {}
  virtual void OnEndDrag(PointerEventData&) {}
  virtual bool HandlesDrag() const { return false; }
  // False: the drag begins at the press, not after the pointer moved a few pixels.
  virtual bool DragNeedsThreshold() const { return true; }
};

}  // namespace engine
