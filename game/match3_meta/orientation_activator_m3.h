#pragma once
// Switches the level panel's layouts with the announced orientation: the portrait
// layout, or a landscape one (plain, or wide from a ratio of 1.6), and records the
// panels of the layout switched on last for the game camera to fit the board between.
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/reset_on_copy.h"
#include "engine/core/runtime_value.h"
#include "engine/ui/rect_transform.h"
#include "game/match3_meta/orientation_listener_m3.h"

// On a layout object: its panels (top and bottom in portrait, left and right in
// landscape; first and last) and where the moves counter sits in it.
class OrientationPanels : public engine::Behaviour {
 public:
  std::vector<engine::WeakRef<engine::RectTransform>> panels;
  engine::WeakRef<engine::GameObject> movesTransform;
};

class OrientationActivatorM3 : public engine::Behaviour {
 public:
  static constexpr float WIDE_RATIO = 1.6f;
  // The layout switched on last; new interface pieces of the board go under it.
  static inline engine::RuntimeRef<engine::GameObject> ActiveOrientationCanvas;

  std::vector<engine::WeakRef<engine::GameObject>> horrizontalObjects, horrizontalObjectsHD, verticalObjects;
  std::vector<engine::WeakRef<engine::RectTransform>> currentPanels;

  const std::vector<engine::WeakRef<engine::RectTransform>>& GetCurrentPanels() const { return currentPanels; }
  // w / h rounded to 2 decimals, halves to even.
  static float RoundedRatio(int w, int h);
  virtual void OnOrientationChanged(OrientationM3 orientation);

  void OnEnable() override;
  void OnDisable() override;

 private:
  void SetActiveList(const std::vector<engine::WeakRef<engine::GameObject>>& list, bool on);
  engine::ResetOnCopy<engine::Subscription> changed_;
};

// Instead of switching layouts, makes the canvas scaler on its own object follow the
// screen's width in landscape and its height in portrait.
class CanvasActivator : public OrientationActivatorM3 {
 public:
  void OnOrientationChanged(OrientationM3 orientation) override;
};
