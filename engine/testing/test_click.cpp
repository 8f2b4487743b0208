/*
 * Turns an interface object into the screen point a tap should hit, and taps it. CentreOf makes
 * the checks and logs which one failed; the public methods differ only in whether they start from
 * a name or an object, and whether they tap.
 */
#include "engine/core/screen.h"
#include "engine/testing/test_runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

std::optional<Vector2> CentreOf(GameObject* object, const std::string& what) {
  if (!object || !object->activeInHierarchy()) {
    Log::Warning("Click: no active object " + what);
    return std::nullopt;
  }
  auto* rt = AsRectTransform(object->transform());
  if (!rt) {
    Log::Warning("Click: '" + object->name + "' is not an interface element (it has no RectTransform)");
    return std::nullopt;
  }
  if (!object->GetComponentInParent<Canvas>()) {
    Log::Warning("Click: '" + object->name + "' is not under a canvas");
    return std::nullopt;
  }
  // Has to come before ScreenRect is read, since a layout change still pending could otherwise
  // give an old position.
  Canvas::ForceUpdateCanvases();
  Vector2 centre = rt->ScreenRect().center();
  Rect screen{0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
  if (!screen.Contains(centre)) {
    Log::Warning("Click: the centre of '" + object->name + "' is off screen at (" + std::to_string(centre.x) + ", " +
                 std::to_string(centre.y) + ")");
    return std::nullopt;
  }
  return centre;
}

}  // namespace

std::optional<Vector2> TestRuntime::ScreenPointOf(const std::string& name) {
  return CentreOf(Find(name), "named '" + name + "'");
}

bool TestRuntime::ClickObject(GameObject* object) {
  // The name is read only from a real object; CentreOf itself then reports the null one.
  auto point = CentreOf(object, object ? "'" + object->name + "'" : "(null)");
  if (!point) return false;
  Tap(*point);
  return true;
}

bool TestRuntime::Click(const std::string& name) {
  auto point = ScreenPointOf(name);
  if (!point) return false;
  Tap(*point);
  return true;
}

}  // namespace engine
