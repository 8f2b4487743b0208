#pragma once
// A screen-space overlay canvas: the root of interface elements drawn over the scene.
// A root canvas's rectangle covers the screen; its units are screen pixels divided by
// its scale factor, so its own space (where position() reads) is screen pixels.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class CanvasScaler;
class Graphic;
class RectTransform;

// One graphic of a canvas in drawing order, with what its ancestors do to it.
struct CanvasItem {
  Graphic* graphic = nullptr;
  // False for a Mask's own graphic that is set not to show (it still takes the pointer).
  bool shown = true;
  // Product of the canvas groups' alphas.
  float alpha = 1;
  // False under a canvas group that lets the pointer through.
  bool blocksRaycasts = true;
  // Under a Mask or RectMask2D: only this screen rectangle shows and takes the pointer.
  bool clipped = false;
  Rect clipRect;
};

class Canvas : public Behaviour {
 public:
  // Root canvases draw, and take the pointer, in this order: higher ones on top.
  int sortingOrder = 0;
  // Screen pixels per canvas unit; an enabled CanvasScaler on the object sets it.
  float scaleFactor = 1;

  // No canvas above this one: it fits the screen and sorts by its sortingOrder.
  bool isRootCanvas() const;
  Canvas* rootCanvas();
  RectTransform* rectTransform() const;

  // Fits a root canvas to the screen; nested canvases are laid out like any element.
  void FitToScreen();
  // The graphics below this canvas in drawing order, later ones on top.
  std::vector<CanvasItem> CollectItems() const;

  // The enabled root canvases of the current runtime, the bottom one first (ties keep
  // hierarchy order).
  static std::vector<Canvas*> RootCanvases();
  // Fits every root canvas to the screen and brings every element's position up to
  // date with its parent's rectangle. Runs before pointer events and before drawing;
  // the elements are placed again only when a rectangle's values (LayoutVector), the
  // screen or a hierarchy changed since the last time.
  static void ForceUpdateCanvases();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  std::unique_ptr<Component> Clone() const override { return std::make_unique<Canvas>(*this); }

 private:
  // isRootCanvas and the scaler, as of a hierarchy version.
  mutable std::uint64_t root_version_ = 0;
  mutable bool is_root_ = true;
  std::uint64_t scaler_version_ = 0;
  CanvasScaler* scaler_ = nullptr;
};

}  // namespace engine
