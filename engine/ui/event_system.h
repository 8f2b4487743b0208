#pragma once
// Routes the pointer to the interface: each frame (before Update) a press goes to the
// topmost raycast target under it (root canvases by sortingOrder, then hierarchy
// order, later siblings on top), and from there up to the first pointer handler; moves
// past a small threshold become drags; a release on the pressed handler is a click.
// Every finger is a pointer of its own.
#include <map>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/ui/pointer_handler.h"

namespace engine {

class Component;
class GameObject;

class EventSystem : public Service {
 public:
  explicit EventSystem(Runtime& runtime);

  // The current runtime's event system, made on first use.
  static EventSystem& current();
  // Whether a raycast target is under the pointer this frame. -1: the mouse (primary
  // pointer) position; otherwise the finger with that id, while it touches.
  static bool IsPointerOverGameObject(int pointerId = -1);
  static GameObject* currentSelectedGameObject();
  // Moves the selection, telling the controls that lose and gain it.
  static void SetSelectedGameObject(GameObject* object);

  // Screen pixels a pointer moves from its press before a drag begins.
  float pixelDragThreshold = 10;

  // The topmost raycast target at a screen point, or null.
  GameObject* Raycast(Vector2 screenPoint) const;

 private:
  struct Pointer {
    PointerEventData data;
    WeakRef<GameObject> hit;
    WeakRef<Component> press;
    WeakRef<Component> drag;
    bool eligibleForClick = true;
    bool dragging = false;
  };
  enum class Callback { Down, Up, Click, BeginDrag, Drag, EndDrag };

  void Process();
  void Press(int id, Vector2 position);
  void Move(Pointer& p, Vector2 position);
  void Release(Pointer& p, Vector2 position, bool canceled);
  void BeginDrag(Pointer& p);
  void Send(const WeakRef<Component>& target, Pointer& p, Callback callback);
  bool MouseOverAnything();

  Runtime& runtime_;
  Subscription hook_;
  std::map<int, Pointer> pointers_;
  // Touches that began before the event system saw them; they never press.
  std::vector<int> ignored_;
  WeakRef<GameObject> selected_;
  bool selecting_ = false;
  long over_frame_ = -1;
  bool over_ = false;
};

}  // namespace engine
